// The packed values of the coupled Installer Menu items, against the decoding the loader
// uses to show them.
#include "installer/CoupledValues.h"
#include "installer/ItemDecoding.h"
#include "installer/ItemRules.h"

#include <gtest/gtest.h>

using namespace tavro;

// The start-channel text becomes a kind plus a low and a high part. For numbered channels the
// table follows low = (n − 1) mod 250 + 1 and high = 64 × ((n − 1) div 250). For example, 300
// gives 299 mod 250 + 1 = 50 with high 64, and 999 gives 249 with high 192. The named choices
// carry the fixed lows 255, 0 and 253.
TEST(CoupledValues, StartChannelSplitsIntoLowAndHighPart)
{
    struct Case {
        const char* text;
        StartKind kind;
        int low;
        int high;
    };
    const Case cases[] = {
        {"Last Channel", StartKind::LastChannel, 255, 0}, {"Aux Input", StartKind::AuxInput, 0, 0},
        {"IP Channel", StartKind::IPChannel, 253, 0},     {"1", StartKind::Channel, 1, 0},
        {"250", StartKind::Channel, 250, 0},              {"251", StartKind::Channel, 1, 64},
        {"300", StartKind::Channel, 50, 64},              {"500", StartKind::Channel, 250, 64},
        {"501", StartKind::Channel, 1, 128},              {"750", StartKind::Channel, 250, 128},
        {"751", StartKind::Channel, 1, 192},              {"999", StartKind::Channel, 249, 192},
    };
    for (const Case& c : cases) {
        const std::optional<StartChoice> got = Start_Channel_Choice(QString::fromLatin1(c.text));
        ASSERT_TRUE(got) << c.text;
        EXPECT_EQ(got->kind, c.kind) << c.text;
        EXPECT_EQ(got->low, c.low) << c.text;
        EXPECT_EQ(got->high, c.high) << c.text;
    }
    // Empty text, 0, anything above 999, negatives and a partial name such as "Aux" give no choice
    // at all.
    for (const char* none : {"", "0", "1000", "-5", "Aux"})
        EXPECT_FALSE(Start_Channel_Choice(QString::fromLatin1(none))) << none;
}

// Every start channel and minor number stored reads back as itself, the two sharing #6.
TEST(CoupledValues, StartChannelAndMinorReadBackThroughItemSix)
{
    // All 999 channels are crossed with minor numbers both below and above 256. The assertions
    // prove three things: the shared #6 value always fits in a byte, the channel comes back from
    // its low part plus #6, and the minor number comes back from its own low part plus #6.
    for (int channel = 1; channel <= 999; ++channel) {
        const StartChoice c = *Start_Channel_Choice(QString::number(channel));
        for (int minor : {0, 1, 255, 256, 300, 513, 999}) {
            const int v6 = Start_Carrier_Value(minor, c.high);
            ASSERT_GE(v6, 0);
            ASSERT_LE(v6, 255);
            ASSERT_EQ(Start_Channel_Number(c.low, v6), channel) << minor;
            ASSERT_EQ(Start_Minor_Number(Start_Minor_Low(minor), v6), minor) << channel;
        }
    }
    // Minor 300 with start channel 7: #104 44, #6 1, #4 7.
    EXPECT_EQ(Start_Minor_Low(300), 44);
    // Channel 7 has high part 0, so #6 carries only the minor's high part: 300 is 256 + 44, which
    // gives a low of 44 and a #6 value of 1.
    EXPECT_EQ(Start_Carrier_Value(300, Start_Channel_Choice("7")->high), 1);
}

// With the aux item off no member is offered. Auto cam takes members 2 and 255, and the remote
// jack pack takes 1, 3, 4 and 255. Members 0 and 5 to 8 stay while aux is on.
TEST(CoupledValues, AuxSourcesTakenOverByAutoCamAndRemoteJackPack)
{
    struct Case {
        bool aux, cam, rjp;
        std::vector<int> available;
    };
    const Case cases[] = {
        {false, false, false, {}},
        {true, false, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 255}},
        {true, true, false, {0, 1, 3, 4, 5, 6, 7, 8}},
        {true, false, true, {0, 2, 5, 6, 7, 8}},
        {true, true, true, {0, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (int m : {0, 1, 2, 3, 4, 5, 6, 7, 8, 255})
            if (Aux_Source_Available(m, c.aux, c.cam, c.rjp))
                got.push_back(m);
        EXPECT_EQ(got, c.available) << c.aux << c.cam << c.rjp;
    }
}

TEST(CoupledValues, IrControlAndHospitalModeRoundTrip)
{
    // These two cases read as mode × 16 + bed: 1 × 16 + 4 = 20 and 2 × 16 = 32.
    EXPECT_EQ(IR_Control_Value({1, 4, 0}), 20); // Multi-code 1, bed 5, TV speaker
    EXPECT_EQ(IR_Control_Value({2, 0, 0}), 32);
    EXPECT_EQ(Hospital_Mode_Value({2, 1, 2}), 146); // Bed #2, 5v Philips, both speakers
    // All 54 combinations of mode, bed and speaker must unpack to the same parts they were packed
    // from.
    for (int mode = 0; mode <= 2; ++mode)
        for (int bed = 0; bed <= 8; ++bed)
            for (int speaker = 0; speaker <= 1; ++speaker) {
                const IrControl back = IR_Control_Parts(IR_Control_Value({mode, bed, speaker}));
                EXPECT_EQ(back.mode, mode);
                EXPECT_EQ(back.bed, bed);
                EXPECT_EQ(back.speaker, speaker);
            }
    // Each of the 27 hospital combinations must fit in one byte and unpack unchanged.
    for (int mode = 0; mode <= 2; ++mode)
        for (int voltage = 0; voltage <= 2; ++voltage)
            for (int speaker = 0; speaker <= 2; ++speaker) {
                const int v = Hospital_Mode_Value({mode, voltage, speaker});
                const HospitalMode back = Hospital_Mode_Parts(v);
                EXPECT_LE(v, 255);
                EXPECT_EQ(back.mode, mode);
                EXPECT_EQ(back.voltage, voltage);
                EXPECT_EQ(back.speaker, speaker);
            }
}

// Each value is the option plus the box's own bit when the box is checked. #35 and #93 use 4 (2 +
// 4 = 6, 1 + 4 = 5), #87 uses 16 (2 + 16 = 18) and #113 uses 128 (4 + 128 = 132). Option_Member
// strips the bit again, and Sub_Option_Check_State reads it as 0 or 1.
TEST(CoupledValues, SubOptionBoxesSitInTheirSpareBits)
{
    struct Case {
        int item, option;
        bool checked;
        int value;
    };
    const Case cases[] = {{35, 2, true, 6},  {35, 1, false, 1},   {87, 2, true, 18}, {87, 1, false, 1},
                          {93, 1, true, 5},  {93, 2, false, 2},   {113, 4, true, 132}, {113, 0, false, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Sub_Option_Value(c.item, c.option, c.checked), c.value) << c.item;
        EXPECT_EQ(Option_Member(c.item, c.value), c.option) << c.item;
        EXPECT_EQ(Sub_Option_Check_State(c.item, c.value), c.checked ? 1 : 0) << c.item;
    }
    // #87 and #93 read two bits: a value the window never stores shows grey.
    EXPECT_EQ(Sub_Option_Check_State(87, 33), 2);
    EXPECT_EQ(Sub_Option_Check_State(93, 9), 2);
}

TEST(CoupledValues, SmallerPackedValues)
{
    // 0 reads as none, 255 as all, and 255 with bit 8 cleared (247) as the mixed state 2.
    EXPECT_EQ(All_Inputs_State(0), 0);
    EXPECT_EQ(All_Inputs_State(255), 1);
    EXPECT_EQ(All_Inputs_State(255 - 8), 2);
    // Every position 0 to 4 must survive packing together with the disabled flag, both on and off.
    for (int pos = 0; pos <= 4; ++pos)
        for (bool off : {false, true}) {
            const int v = Audio_Menu_Value(off, pos);
            EXPECT_EQ(Audio_Menu_Disabled(v), off);
            EXPECT_EQ(Audio_Mode_Position(v), pos);
        }
    EXPECT_EQ(Audio_Menu_Value(true, 4), 9);
    // OFF stores 128, and the hours 0 to 23 store themselves. 24 and empty text give no value.
    EXPECT_EQ(Wake_Hour_Value("OFF"), 128);
    EXPECT_EQ(Wake_Hour_Value("0"), 0);
    EXPECT_EQ(Wake_Hour_Value("23"), 23);
    EXPECT_FALSE(Wake_Hour_Value("24"));
    EXPECT_FALSE(Wake_Hour_Value(""));
}

TEST(CoupledValues, BackLightLevelsAndTheNonePlaceholder)
{
    // The three automatic options store 201, 202 and 255, and 255 reads back as option 2.
    EXPECT_EQ(Backlight_Option_Value(0), 201);
    EXPECT_EQ(Backlight_Option_Value(1), 202);
    EXPECT_EQ(Backlight_Option_Value(2), 255);
    EXPECT_EQ(Option_Member(99, 255), 2);
    EXPECT_EQ(Backlight_Level_Caption(100), "Manual Static");
    EXPECT_EQ(Backlight_Level_Caption(101), "Manual Dynamic");
    EXPECT_EQ(Backlight_Level_Caption(150), "Manual Dynamic");

    struct Case {
        int entries;
        const char* imTemplate;
        bool optionRemoves;
        int dropDownRemoves;
    };
    // "None", 0..200 holds 202 entries; 0..200 201; 1..200 200; the short list 0..4 five.
    const Case cases[] = {{202, "IMS_C094", true, 2}, {202, "Default", true, 1}, {201, "IMS_C094", true, 1},
                          {201, "Default", false, 0}, {200, "IMS_C094", false, 0}, {6, "IMS_C042_12", false, 0},
                          {5, "IMS_C042_12", false, 0}};
    // Whether the option group drops its first member depends on both the list's length and the
    // template. Only the 202-entry list under IMS_C094 loses two drop-down entries, while the 202
    // Default and 201 IMS_C094 lists lose one. Lists of 200 entries or fewer lose nothing.
    for (const Case& c : cases) {
        EXPECT_EQ(Backlight_Option_Removes_First(c.entries, c.imTemplate), c.optionRemoves) << c.entries << c.imTemplate;
        EXPECT_EQ(Backlight_Drop_Down_Removals(c.entries, c.imTemplate), c.dropDownRemoves) << c.entries << c.imTemplate;
    }
}

TEST(CoupledValues, DataChannelValueAndRfFlag)
{
    struct Case {
        const char* text;
        DataChannelKind kind;
        int value;
        int rf;
    };
    // RF channels and both non-IP choices set the RF flag to 1. Both IP choices store 253 with the
    // flag 0, and Auto Search stores 255.
    const Case cases[] = {{"Disabled", DataChannelKind::Disabled, 0, 1},
                          {"Auto Search", DataChannelKind::RF, 255, 1},
                          {"IP Address", DataChannelKind::IPAddress, 253, 0},
                          {"IP Domain Name", DataChannelKind::IPDomainName, 253, 0},
                          {"1", DataChannelKind::RF, 1, 1},
                          {"135", DataChannelKind::RF, 135, 1}};
    for (const Case& c : cases) {
        const std::optional<DataChannel> d = Data_Channel_Choice(QString::fromLatin1(c.text));
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(d->kind, c.kind) << c.text;
        EXPECT_EQ(d->value, c.value) << c.text;
        EXPECT_EQ(d->rfFlag, c.rf) << c.text;
    }
    // 136 lies one past the highest channel offered, 135.
    EXPECT_FALSE(Data_Channel_Choice("136"));
    EXPECT_FALSE(Data_Channel_Choice(""));
}
