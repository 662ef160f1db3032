// Comparing menu-item values with their defaults, and how packed values read.
#include "installer/DefaultMarks.h"
#include "installer/ItemDecoding.h"
#include "installer/ItemRules.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tavro;

namespace {

// Builds an active row of the given item with the given value (which may be Null) and the given
// default.
MenuRow row(int item, std::optional<int> value, int def)
{
    MenuRow r;
    r.MenuNum = item;
    r.InsVal = value;
    r.InsDefault = def;
    r.Iactive = true;
    return r;
}

} // namespace

// For #104 the compared value adds 256 for each unit in #6's low bits: 10 + 256 × 1 = 266. A #6
// value of 65 still adds only 256, because 64 is item #4's bit. A Null #6 uses its default (1), so
// the result is again 266, and a Null #104 takes its default 10 before the add. Other items ignore
// #6.
TEST(DefaultMarksTest, ComparisonValueCountsTheMinorNumbersHighPart)
{
    struct Case {
        MenuRow item;
        std::optional<MenuRow> six;
        int compared;
        bool differs;
    };
    const Case cases[] = {
        {row(104, 10, 266), row(6, 1, 0), 266, false},
        {row(104, 10, 266), row(6, 0, 0), 10, true},
        {row(104, 10, 10), row(6, 64 + 1, 0), 266, true}, // bits 6..7 belong to item #4
        {row(104, std::nullopt, 10), row(6, 1, 0), 266, false},
        {row(104, 10, 266), row(6, std::nullopt, 1), 266, false},
        {row(4, 7, 7), row(6, 64, 0), 7, false},           // only #104 reads #6
        {row(3, std::nullopt, 2), std::nullopt, 2, false}, // a Null value travels as the default
        {row(3, 0, 2), std::nullopt, 0, true},
    };
    for (const Case& c : cases) {
        // Cases without a #6 row pass a null pointer.
        const MenuRow* six = c.six ? &*c.six : nullptr;
        EXPECT_EQ(Comparison_Value(c.item, six), c.compared) << c.item.MenuNum;
        EXPECT_EQ(Differs_From_Default(c.item, six), c.differs) << c.item.MenuNum;
    }
}

TEST(ItemDecodingTest, PackedValuesReadAsTheWindowShowsThem)
{
    // #20's 0x57 reads as mode 1 and #27's 0xD2 as option 2. For #99, 201 and 255 map to options 0
    // and 2, while the manual level 120 maps to no option (−1). #46 returns its value unchanged.
    EXPECT_EQ(Option_Member(20, 0x57), 1);
    EXPECT_EQ(Option_Member(27, 0xD2), 2);
    EXPECT_EQ(Option_Member(113, 130), 2);
    EXPECT_EQ(Option_Member(99, 201), 0);
    EXPECT_EQ(Option_Member(99, 255), 2);
    EXPECT_EQ(Option_Member(99, 120), -1);
    EXPECT_EQ(Option_Member(46, 255), 255);
    EXPECT_EQ(IR_Bed_Count(0), 2);
    EXPECT_EQ(IR_Bed_Count(3), 0);
    // The high part counts 250 channels per unit of 64: 7 + 250 = 257, and 250 + 3 × 250 = 1000.
    // The minor's high part ignores bit 6, so 2 and 66 both give 2 × 256 + 1 = 513.
    EXPECT_EQ(Start_Channel_Number(7, 64), 257);
    EXPECT_EQ(Start_Channel_Number(250, 192), 1000);
    EXPECT_EQ(Start_Minor_Number(1, 2), 513);
    EXPECT_EQ(Start_Minor_Number(1, 64 + 2), 513);
    // Position 40, for example, shows 40 × 100 / 63 ≈ 63.49, which rounds to 63.
    for (int pos = 0; pos <= 63; ++pos)
        EXPECT_EQ(Displayed_Volume(pos), static_cast<int>(std::lround(pos * 100.0 / 63))) << pos;
}
