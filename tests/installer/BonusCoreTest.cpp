// Bonus frame comparisons, the Wi-Fi zone table of the working profile and the rule of its keys.
#include "installer/BonusMarks.h"
#include "installer/ProfileText.h"
#include "installer/WiFiZones.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::scalar;

namespace {

// Builds an active, valid bonus row; FrameNum is set to the frame only when own is true and
// otherwise keeps BonusRow's default.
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
    // Positions 1 to 13 of category 3 all sit in frame 8 with value and default 0; only position 1
    // gets FrameNum.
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
        // Positions count from 1, hence the index changedPosition - 1; the value 7 moves the row
        // off its default 0.
        if (c.changedPosition)
            rows[static_cast<std::size_t>(c.changedPosition - 1)].CateVal = 7;
        // From row 0, position 10 is compared only from chassis 94 on, while positions 4, 8 and 9
        // differ at 93 and position 13 at 94.
        EXPECT_EQ(Bonus_Frame_Differs(rows, 0, c.chassis), c.differs) << c.what;
    }
}

TEST(BonusFrameDiffers, ServerAddressPortAndDomainName)
{
    // Frame 6 takes four rows: the port's high byte after them belongs to frame 7.
    std::vector<BonusRow> rows = {row(2, 2, 6, 0, 0, true), row(2, 3, 6, 0, 0), row(2, 4, 6, 0, 0),
                                  row(2, 5, 6, 0, 0),       row(2, 6, 7, 31, 0, true), row(2, 7, 7, 0, 0)};
    // From row 0 only frame 6's four rows count, all at default; from row 4 frame 7 starts, whose
    // value 31 differs from 0.
    EXPECT_FALSE(Bonus_Frame_Differs(rows, 0, 94));
    EXPECT_TRUE(Bonus_Frame_Differs(rows, 4, 94));
    rows[4].CateVal = 0;
    rows[5].CateVal = 144; // the low byte counts for the port
    // With the high byte back at 0 the frame still differs through its second row.
    EXPECT_TRUE(Bonus_Frame_Differs(rows, 4, 94));

    // The domain name differs whenever it is not the empty box's text, whatever its default.
    BonusRow name = row(8, 3, 13, 0, 5, true);
    // A null text or the placeholder Type_DNS_Entry counts as unchanged although CateVal 0 differs
    // from CateDefault 5; any other text differs.
    for (const auto& [text, differs] : std::vector<std::pair<std::optional<QString>, bool>>{
             {std::nullopt, false}, {QStringLiteral("Type_DNS_Entry"), false}, {QStringLiteral("tv.example"), true}}) {
        name.CateTxt = text;
        EXPECT_EQ(Bonus_Frame_Differs({name}, 0, 94), differs) << text.value_or("Null").toStdString();
    }
}

TEST(BonusFrameDiffers, RowsWithoutValueOrDefaultNeverDiffer)
{
    // A missing value or a missing default makes a row never differ; -12 against default 0 does.
    EXPECT_FALSE(Bonus_Row_Differs(row(1, 2, 2, std::nullopt, 3, true)));
    EXPECT_FALSE(Bonus_Row_Differs(row(3, 10, 8, 5, std::nullopt)));
    EXPECT_TRUE(Bonus_Row_Differs(row(1, 2, 2, -12, 0, true)));
}

TEST(BonusFrameDiffers, AppsChangedCountsActiveAppRows)
{
    std::vector<BonusRow> rows = {row(6, 1, 11, 1, 0, true), row(6, 2, 11, 0, 0, true), row(6, 3, 11, 1, 0, true),
                                  row(5, 1, 1, 3, 0, true)};
    // Only active category-6 rows away from their default count: rows 0 and 2 give 2, the
    // category-5 row is ignored, and deactivating row 2 leaves 1.
    EXPECT_EQ(Apps_Changed(rows), 2);
    rows[2].CateActive = false;
    EXPECT_EQ(Apps_Changed(rows), 1);
}

TEST(WiFiZoneTable, StoreFindListAndDelete)
{
    AppFolder app;
    Session& s = app.session();
    // Project_Current is set first so the test can see that a store clears it and sets
    // WiFi_Present.
    s.project.Project_Current = true;

    EXPECT_EQ(Store_WiFi_Zone(s, {5, "Guest", 4, "secret"}), QString());
    EXPECT_EQ(Store_WiFi_Zone(s, {3, "Lobby", 0, ""}), QString());
    EXPECT_TRUE(s.store.WiFi_Present);
    EXPECT_FALSE(s.project.Project_Current);
    // Storing a zone again updates its row.
    EXPECT_EQ(Store_WiFi_Zone(s, {5, "Guest 2", 1, "k"}), QString());
    // Storing zone 5 again replaced its row, so the table holds two rows, not three.
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM WiFi"), 2);

    const std::vector<WiFiZoneRow> rows = Read_WiFi_Zones(s);
    ASSERT_EQ(rows.size(), 2u);
    // Zone 3 comes before zone 5 although zone 5 was stored first.
    EXPECT_EQ(rows[0].WiFiZone, 3);
    EXPECT_EQ(rows[1].SSID, "Guest 2");
    EXPECT_EQ(rows[1].Security, 1);
    EXPECT_EQ(rows[1].Key, "k");

    ASSERT_TRUE(Find_WiFi_Zone(s, 3).has_value());
    EXPECT_FALSE(Find_WiFi_Zone(s, 4).has_value());
    // Deleting an absent zone or zone 0 returns false and removes nothing; deleting zone 3 leaves
    // one row.
    EXPECT_FALSE(Delete_WiFi_Zone(s, 4));
    EXPECT_FALSE(Delete_WiFi_Zone(s, 0));
    EXPECT_TRUE(Delete_WiFi_Zone(s, 3));
    EXPECT_EQ(Read_WiFi_Zones(s).size(), 1u);
}

TEST(WiFiZoneTable, RefusesEntriesATvCannotCarry)
{
    AppFolder app;
    Session& s = app.session();
    // With 252 characters an open entry needs 252 + 3 = 255 bytes, the most one length byte holds;
    // the WEP case with key k needs 256 (k would also fail the WEP key rule).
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
    // A refusal is a non-empty reason and stores nothing, so only zones 7 and 9 remain for the
    // count below.
    for (const Case& c : cases)
        EXPECT_EQ(!Store_WiFi_Zone(s, c.row).isEmpty(), c.refused) << c.what;
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM WiFi"), 2);
}

// A secured zone is stored only with its key: without one the row keeps its last complete
// state. A key that does not fit its type is stored as typed.
TEST(WiFiZoneTable, SecuredZoneKeepsItsLastCompleteStateUntilItHasAKey)
{
    AppFolder app;
    Session& s = app.session();
    // The two later stores without a key return a reason, leave zone 4 as it was and create no
    // zone 6.
    ASSERT_EQ(Store_WiFi_Zone(s, {4, "Guest", 4, "passphrase"}), QString());
    EXPECT_NE(Store_WiFi_Zone(s, {4, "Guest Wing", 1, ""}), QString());
    EXPECT_NE(Store_WiFi_Zone(s, {6, "New", 2, ""}), QString());
    const std::vector<WiFiZoneRow> rows = Read_WiFi_Zones(s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].SSID, "Guest");
    EXPECT_EQ(rows[0].Security, 4);
    EXPECT_EQ(rows[0].Key, "passphrase");
    // "ab" does not fit the WEP rule tested below, yet a non-empty key is stored as typed.
    EXPECT_EQ(Store_WiFi_Zone(s, {4, "Guest", 1, "ab"}), QString());
    EXPECT_EQ(Find_WiFi_Zone(s, 4)->Key, "ab");
}

// Each security type with keys that fit and keys that do not; "None" takes any key (it is
// never carried).
TEST(WiFiKeyRule, EachSecurityTypeWithGoodAndBadKeys)
{
    // The valid keys are exactly 10, 26 and 64 hexadecimal digits; each not-hex twin has the same
    // length with one non-hex character.
    const QString hex10 = "0123456789", hex26 = "0123456789abcdefABCDEF0123", hex64(64, QLatin1Char('f'));
    const QString notHex10 = "012345678g", notHex26 = "0123456789abcdefABCDEF012x", notHex64 = QString(63, 'f') + "z";
    struct Case {
        int security;
        QString key;
        bool fits;
    };
    // Type 0 accepts any key; type 1 takes 5 or 13 characters or 10 or 26 hex digits, so 4, 6, 12
    // and 14 characters and 64 hex digits fail.
    std::vector<Case> cases = {
        {0, "", true}, {0, "anything", true},
        {1, "abcde", true}, {1, "abcdefghijklm", true}, {1, hex10, true}, {1, hex26, true},
        {1, "", false}, {1, "abcd", false}, {1, "abcdef", false}, {1, notHex10, false}, {1, notHex26, false},
        {1, "abcdefghijkl", false}, {1, "abcdefghijklmn", false}, {1, hex64, false},
    };
    // Types 2 to 6 share one rule: 8 to 63 characters, spaces allowed, or exactly 64 hex digits; 7
    // characters, 65 digits or 64 characters with one non-hex fail.
    for (int wpa = 2; wpa <= 6; ++wpa) {
        const std::vector<Case> more = {
            {wpa, "12345678", true}, {wpa, QString(63, 'p'), true}, {wpa, hex64, true}, {wpa, "pass phrase ok", true},
            {wpa, "", false}, {wpa, "1234567", false}, {wpa, notHex64, false}, {wpa, QString(65, 'f'), false},
        };
        cases.insert(cases.end(), more.begin(), more.end());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.security) + " key \"" + c.key.toStdString() + "\"");
        EXPECT_EQ(WiFi_Key_Fits(c.security, c.key), c.fits);
        // WiFi_Key_Problem must agree with WiFi_Key_Fits, name the zone and end with the sentence
        // WiFi_Key_Rule gives; type 0 has an empty rule.
        const QString problem = WiFi_Key_Problem(7, c.security, c.key);
        EXPECT_EQ(problem.isEmpty(), c.fits);
        if (!c.fits) {
            EXPECT_TRUE(problem.contains("Wi-Fi zone 7")) << problem.toStdString();
            EXPECT_TRUE(problem.endsWith(WiFi_Key_Rule(c.security))) << problem.toStdString();
        }
    }
    EXPECT_EQ(WiFi_Key_Problem(3, 1, "abc"), "The security key of Wi-Fi zone 3 does not fit its security type WEP. "
                                            "A WEP key is 5 or 13 characters, or 10 or 26 hexadecimal digits.");
    EXPECT_EQ(WiFi_Key_Problem(3, 5, "abc"), "The security key of Wi-Fi zone 3 does not fit its security type "
                                            "WPA2-PSK(TKIP). A WPA or WPA2 key is a pass phrase of 8 to 63 characters, "
                                            "or 64 hexadecimal digits.");
    EXPECT_EQ(WiFi_Key_Rule(0), QString());
}
