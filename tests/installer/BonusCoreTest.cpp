// Bonus frame comparisons and the Wi-Fi zone table of the working profile.
#include "installer/BonusMarks.h"
#include "installer/WiFiZones.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::scalar;

namespace {

BonusRow row(int category, int position, int frame, std::optional<int> value, std::optional<int> def, bool own = false)
{
    BonusRow r;
    r.CategoryID = category;
    r.CateNum = position;
    r.Frame = frame;
    if (own)
        r.FrameNum = frame;
    r.CateVal = value;
    r.CateDefault = def;
    r.CateActive = true;
    r.ValidCategory = true;
    return r;
}

// The start IP channel's thirteen rows at their defaults, then the server domain name.
std::vector<BonusRow> startChannelRows()
{
    std::vector<BonusRow> rows;
    for (int p = 1; p <= 13; ++p)
        rows.push_back(row(3, p, 8, 0, 0, p == 1));
    return rows;
}

} // namespace

TEST(BonusFrameDiffers, ComparesTheRowsOfItsFrame)
{
    struct Case {
        const char* what;
        int changedPosition; // row of category 3 whose value becomes 7 (0: none)
        int chassis;
        bool differs;
    };
    const Case cases[] = {
        {"all at default", 0, 94, false},
        {"the fourth address byte", 4, 93, true},
        {"the program number's low byte", 8, 93, true},
        {"the stream type, ninth row, below chassis 94", 9, 93, true},
        {"a source-address byte below chassis 94 is not compared", 10, 93, false},
        {"a source-address byte from chassis 94 on", 13, 94, true},
    };
    for (const Case& c : cases) {
        std::vector<BonusRow> rows = startChannelRows();
        if (c.changedPosition)
            rows[static_cast<std::size_t>(c.changedPosition - 1)].CateVal = 7;
        EXPECT_EQ(Bonus_Frame_Differs(rows, 0, c.chassis), c.differs) << c.what;
    }
}

TEST(BonusFrameDiffers, ServerAddressPortAndDomainName)
{
    // Frame 6 takes four rows: the port's high byte after them belongs to frame 7.
    std::vector<BonusRow> rows = {row(2, 2, 6, 0, 0, true), row(2, 3, 6, 0, 0), row(2, 4, 6, 0, 0),
                                  row(2, 5, 6, 0, 0),       row(2, 6, 7, 31, 0, true), row(2, 7, 7, 0, 0)};
    EXPECT_FALSE(Bonus_Frame_Differs(rows, 0, 94));
    EXPECT_TRUE(Bonus_Frame_Differs(rows, 4, 94));
    rows[4].CateVal = 0;
    rows[5].CateVal = 144; // the low byte counts for the port
    EXPECT_TRUE(Bonus_Frame_Differs(rows, 4, 94));

    // The domain name differs whenever it is not the empty box's text, whatever its default.
    BonusRow name = row(8, 3, 13, 0, 5, true);
    for (const auto& [text, differs] : std::vector<std::pair<std::optional<QString>, bool>>{
             {std::nullopt, false}, {QStringLiteral("Type_DNS_Entry"), false}, {QStringLiteral("tv.example"), true}}) {
        name.CateTxt = text;
        EXPECT_EQ(Bonus_Frame_Differs({name}, 0, 94), differs) << text.value_or("Null").toStdString();
    }
}

TEST(BonusFrameDiffers, RowsWithoutValueOrDefaultNeverDiffer)
{
    EXPECT_FALSE(Bonus_Row_Differs(row(1, 2, 2, std::nullopt, 3, true)));
    EXPECT_FALSE(Bonus_Row_Differs(row(3, 10, 8, 5, std::nullopt)));
    EXPECT_TRUE(Bonus_Row_Differs(row(1, 2, 2, -12, 0, true)));
}

TEST(BonusFrameDiffers, AppsChangedCountsActiveAppRows)
{
    std::vector<BonusRow> rows = {row(6, 1, 11, 1, 0, true), row(6, 2, 11, 0, 0, true), row(6, 3, 11, 1, 0, true),
                                  row(5, 1, 1, 3, 0, true)};
    EXPECT_EQ(Apps_Changed(rows), 2);
    rows[2].CateActive = false;
    EXPECT_EQ(Apps_Changed(rows), 1);
}

TEST(WiFiZoneTable, StoreFindListAndDelete)
{
    AppFolder app;
    Session& s = app.session();
    s.project.Project_Current = true;

    EXPECT_EQ(Store_WiFi_Zone(s, {5, "Guest", 4, "secret"}), QString());
    EXPECT_EQ(Store_WiFi_Zone(s, {3, "Lobby", 0, ""}), QString());
    EXPECT_TRUE(s.store.WiFi_Present);
    EXPECT_FALSE(s.project.Project_Current);
    // Storing a zone again updates its row.
    EXPECT_EQ(Store_WiFi_Zone(s, {5, "Guest 2", 1, "k"}), QString());
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM WiFi"), 2);

    const std::vector<WiFiZoneRow> rows = Read_WiFi_Zones(s);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].WiFiZone, 3);
    EXPECT_EQ(rows[1].SSID, "Guest 2");
    EXPECT_EQ(rows[1].Security, 1);
    EXPECT_EQ(rows[1].Key, "k");

    ASSERT_TRUE(Find_WiFi_Zone(s, 3).has_value());
    EXPECT_FALSE(Find_WiFi_Zone(s, 4).has_value());
    EXPECT_FALSE(Delete_WiFi_Zone(s, 4));
    EXPECT_FALSE(Delete_WiFi_Zone(s, 0));
    EXPECT_TRUE(Delete_WiFi_Zone(s, 3));
    EXPECT_EQ(Read_WiFi_Zones(s).size(), 1u);
}

TEST(WiFiZoneTable, RefusesEntriesATvCannotCarry)
{
    AppFolder app;
    Session& s = app.session();
    const QString longest(252, QLatin1Char('s'));
    struct Case {
        const char* what;
        WiFiZoneRow row;
        bool refused;
    };
    const Case cases[] = {
        {"zone 0", {0, "A", 0, ""}, true},
        {"zone 101", {101, "A", 0, ""}, true},
        {"SSID and key one beyond their entry", {7, longest, 1, "k"}, true},
        {"the longest SSID", {7, longest, 0, "ignored key of None"}, false},
        {"a character without a byte", {8, QStringLiteral("Caf\u20ac"), 0, ""}, true},
        {"a Latin-1 letter", {9, QStringLiteral("Caf\u00e9"), 0, ""}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!Store_WiFi_Zone(s, c.row).isEmpty(), c.refused) << c.what;
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM WiFi"), 2);
}
