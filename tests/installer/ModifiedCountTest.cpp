// The modified-value count of a profile, from its three sources: the working store, a
// configuration-list row and the bytes of TLX packets.
#include "installer/CountFixture.h"
#include "installer/ModifiedCount.h"
#include "support/TestSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

#include <functional>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::TestProfile;

namespace {

// One shared rule case: a change made to chassis 200's default profile, and the modified count
// that both the packet and the list row must report after it.
struct CountCase {
    const char* name;
    std::function<void(TestProfile&)> change;
    int expected;
};

// Rules shared by a list row and a packet.
const CountCase kPacketCases[] = {
    {"all defaults", [](TestProfile&) {}, 0},
    {"inactive item is not compared", [](TestProfile& p) { p.item(50) = 9; }, 0},
    {"104 equal to its default counts with item 6's low bits in state B",
     [](TestProfile& p) { p.item(4) = 5; p.item(6) = 1; }, 3},
    {"item 6's high bits leave 104 alone", [](TestProfile& p) { p.item(4) = 5; p.item(6) = 64; }, 2},
    {"104 is not compared outside state B", [](TestProfile& p) { p.item(6) = 1; p.item(104) = 11; }, 1},
    {"46 counts in state A", [](TestProfile& p) { p.item(4) = 0; p.item(46) = 1; }, 2},
    {"46 does not count in state B", [](TestProfile& p) { p.item(4) = 5; p.item(46) = 1; }, 1},
    {"98 counts while item 119 is not 0", [](TestProfile& p) { p.item(98) = 1; }, 1},
    {"98 does not count when item 119 is 0", [](TestProfile& p) { p.item(119) = 0; p.item(98) = 1; }, 1},
    {"121 and 122 count", [](TestProfile& p) { p.item(121) = 1; p.item(122) = 1; }, 2},
    {"121 of 128 or more hides 122", [](TestProfile& p) { p.item(121) = 128; p.item(122) = 1; }, 1},
    {"119 of 0 hides 121 and 122", [](TestProfile& p) { p.item(119) = 0; p.item(121) = 1; p.item(122) = 1; }, 1},
    {"category 1 counts each value, signed", [](TestProfile& p) { p.value(1, 1) = 17; p.value(1, 3) = -6; }, 2},
    {"category 2 address counts once", [](TestProfile& p) { p.value(2, 3) = 10; p.value(2, 4) = 1; }, 1},
    {"category 2 port is one number against value 7's default", [](TestProfile& p) { p.value(2, 6) = 1; }, 1},
    {"category 2 value 1 is not compared", [](TestProfile& p) { p.value(2, 1) = 0; }, 0},
    {"category 2 left out without the item-119 mark", [](TestProfile& p) { p.item(119) = 1; p.value(2, 3) = 10; }, 1},
    {"category 3 counts once for values and pairs",
     [](TestProfile& p) { p.value(3, 1) = 1; p.value(3, 9) = 1; p.value(3, 6) = 5; }, 1},
    {"category 3 program number pair", [](TestProfile& p) { p.value(3, 7) = 0; p.value(3, 8) = 2; }, 1},
    {"category 3 left out without the item-4 mark", [](TestProfile& p) { p.item(4) = 5; p.value(3, 1) = 1; }, 1},
    {"category 6 counts once", [](TestProfile& p) { p.value(6, 1) = 1; p.value(6, 3) = 1; }, 1},
    {"category 8 domain name", [](TestProfile& p) { p.domain = "vantix.hotel.example"; }, 1},
    {"category 8 port pair and domain name", [](TestProfile& p) { p.value(8, 2) = 81; p.domain = "a.b"; }, 2},
    {"category 8 left out without the item-119 mark", [](TestProfile& p) { p.item(119) = 1; p.domain = "a.b"; }, 1},
    {"category 4 is not compared", [](TestProfile& p) { p.value(4, 1) = 3; }, 0},
    {"category the template lacks is skipped", [](TestProfile& p) { p.bonus[5] = {1, 2, 3, 4, 5, 6}; }, 0},
};

// Each test gets its own AppFolder, and through it a session whose paths lead to the reference,
// list and working databases.
class CountTest : public ::testing::Test {
protected:
    // Runs before every test: it adds the count chassis to the reference database, because the
    // counts below ask for chassis 200 and 201 by number.
    void SetUp() override { tavro::test::addCountChassis(s().paths.reference); }
    Session& s() { return app.session(); }

    // Puts the profile into the configuration list as chassis 200 version 1 zone 0.
    void putInList(const TestProfile& p, bool withBonus = true)
    {
        // Both tables are emptied first. The loop in ListRowAndPacketFollowTheSameRules calls this
        // once per case, and a row left from the previous case must not mix with this one.
        exec(s().paths.list, "DELETE FROM Installer_Menu; DELETE FROM Bonus_Menu;");
        SQLite::Database list(s().paths.list.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement q(list, "INSERT INTO Installer_Menu VALUES (11, 200, 1, 0, 131, ?)");
        // The profile goes in as text (profileText), while the packet path is given profileBytes.
        // Both forms of the same profile must reach the same count.
        q.bind(1, p.profileText().toStdString());
        q.exec();
        // With withBonus false, Bonus_Menu stays empty, so the row carries no category values at
        // all.
        if (withBonus) {
            SQLite::Statement b(list, "INSERT INTO Bonus_Menu VALUES (7, 200, 1, 0, 0, ?)");
            b.bind(1, p.bonusText().toStdString());
            b.exec();
        }
    }

    AppFolder app;
};

} // namespace

// Every case runs twice, once as packet bytes and once as a list row, and both must give the same
// count and an empty error.
TEST_F(CountTest, ListRowAndPacketFollowTheSameRules)
{
    for (const CountCase& c : kPacketCases) {
        SCOPED_TRACE(c.name);
        TestProfile p = tavro::test::defaultCountProfile();
        c.change(p);

        // The bytes are kept in a named QByteArray because a QByteArrayView does not own its data.
        // A view of a temporary would dangle.
        const QByteArray bonus = p.bonusBytes();
        const ModifiedCount packet = Count_Modified_Packet(s(), 200, 1, p.profileBytes(), QByteArrayView(bonus));
        EXPECT_EQ(packet.count, c.expected) << "packet";
        EXPECT_EQ(packet.error, "");

        putInList(p);
        const ModifiedCount row = Count_Modified_List_Row(s(), 200, 1, 0);
        EXPECT_EQ(row.count, c.expected) << "list row: " << p.bonusText().toStdString();
        EXPECT_EQ(row.error, "");
    }
}

// Category values only take part when a bonus row or bonus bytes exist; otherwise only the items
// are compared.
TEST_F(CountTest, BonusValuesCountOnlyWithABonusRowOrPacket)
{
    TestProfile p = tavro::test::defaultCountProfile();
    p.value(1, 1) = 17;
    p.item(7) = 3;
    putInList(p, false);
    // value(1, 1) = 17 would count with a bonus row, but no Bonus_Menu row was written, so the 1
    // is item 7 alone. The packet without bonus bytes gives the same 1.
    EXPECT_EQ(Count_Modified_List_Row(s(), 200, 1, 0).count, 1);
    EXPECT_EQ(Count_Modified_Packet(s(), 200, 1, p.profileBytes()).count, 1);
    // Zone 5 has no row at all. The result is a count of 0, not an error.
    EXPECT_EQ(Count_Modified_List_Row(s(), 200, 1, 5).count, 0); // no row of that key

    // The byte form of a negative value (a row copied from a file) equals the "-" form.
    exec(s().paths.list, "INSERT INTO Bonus_Menu VALUES (7, 200, 1, 0, 9, '1 4 16 254 0 0')");
    // Still 1, from item 7 alone: the 254 in this row reads as its "-" form, so category 1 matches
    // its default and adds nothing.
    EXPECT_EQ(Count_Modified_List_Row(s(), 200, 1, 0).count, 1);
}

// The two sources treat item 27 of 254 differently. The packet leaves it out of the count and
// raises item27Was254 instead; the list row counts the stored value.
TEST_F(CountTest, PacketItem27Of254CountsAs2)
{
    TestProfile p = tavro::test::defaultCountProfile();
    p.item(27) = 254;
    const ModifiedCount packet = Count_Modified_Packet(s(), 200, 1, p.profileBytes());
    EXPECT_EQ(packet.count, 0);
    EXPECT_TRUE(packet.item27Was254);

    putInList(p, false); // a list row keeps what it holds
    // The list row compares 254 like any other value, so item 27 counts and gives 1.
    EXPECT_EQ(Count_Modified_List_Row(s(), 200, 1, 0).count, 1);

    p.item(27) = 3;
    // Any other value leaves the flag down.
    EXPECT_FALSE(Count_Modified_Packet(s(), 200, 1, p.profileBytes()).item27Was254);
}

TEST_F(CountTest, EveryCountStartsWithBothMarksSet)
{
    // Item 4 inactive (chassis 201): category 3 counts, whatever the count before left.
    TestProfile p = tavro::test::defaultCountProfile();
    p.item(4) = 5; // clears the item-4 mark while active
    p.value(3, 1) = 1;
    const QByteArray bonus = p.bonusBytes();
    // On chassis 200 the 1 is item 4 itself, and category 3 is left out. On chassis 201 item 4 is
    // not compared, so the 1 is category 3. That only holds if this second call sets the item-4
    // mark afresh.
    EXPECT_EQ(Count_Modified_Packet(s(), 200, 1, p.profileBytes(), QByteArrayView(bonus)).count, 1);
    EXPECT_EQ(Count_Modified_Packet(s(), 201, 1, p.profileBytes(), QByteArrayView(bonus)).count, 1);
}

TEST_F(CountTest, ShortOrUnlistedProfiles)
{
    // A short packet (type 6 of an old chassis) compares the items it has.
    TestProfile p = tavro::test::defaultCountProfile();
    p.item(3) = 1;
    p.item(100) = 1;
    // Only the first 50 bytes are passed. Item 3 is compared and item 100 lies beyond the end, so
    // the count is 1 rather than 2.
    EXPECT_EQ(Count_Modified_Packet(s(), 200, 1, p.profileBytes().left(50)).count, 1);

    // A model without an Installer Menu template counts none of its items.
    ModelTemplates none;
    none.bonusTemplate = "Bonus_T";
    // This ModelTemplates names only a bonus template. With no bonus bytes passed either, nothing
    // is compared and the count is 0.
    EXPECT_EQ(Count_Modified_Packet(s(), none, p.profileBytes()).count, 0);
}

TEST_F(CountTest, UnreadableListDataIsReportedNotReadPast)
{
    struct Case {
        const char* profile;
        const char* bonus;
        int count;
        const char* error;
    };
    const TestProfile base = tavro::test::defaultCountProfile();
    const std::string good = base.profileText().toStdString();
    // count is what was counted before the bad piece stopped the reading. In "0 0 0 x 0" the
    // fourth piece is item #3, reached with nothing changed, so 0. In "0 0 1 256" item #2 = 1
    // counts first, so 1. The double space in "0 0 1  0" yields an empty piece for item #3.
    const Case cases[] = {
        {"0 0 0 x 0", "", 0, "The Installer Menu data holds \"x\" for item #3, which is not a number from 0 to 255."},
        {"0 0 1 256", "", 1, "The Installer Menu data holds \"256\" for item #3, which is not a number from 0 to 255."},
        {"0 0 1  0", "", 1, "The Installer Menu data holds \"\" for item #3, which is not a number from 0 to 255."},
        {good.c_str(), "1 4 16 -2 0", 0, "The bonus data ends inside the record of category 1."},
        {good.c_str(), "1 4 17 -2 0 0 2", 1, "The bonus data ends inside the record of category 2."},
        {good.c_str(), "1 4 17 -2 0 0 3 x", 1,
         "The bonus data holds \"x\" as the value count of category 3; it is not a number from 0 to 255."},
        {good.c_str(), "1 4 16 -2 0 1.5", 0,
         "The bonus data holds \"1.5\" for value 4 of category 1, which is not a byte value (0 to 255, or -1 to -255)."},
        {good.c_str(), "8 5 0 80", 0, "The bonus data ends inside the record of category 8."},
        {good.c_str(), "-1 4", 0,
         "The bonus data holds \"-1\" where a category number belongs; it is not a number from 0 to 255."},
    };
    // Every case rewrites both tables and always inserts a Bonus_Menu row, even when the case's
    // bonus text is empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile).substr(0, 20) + " / " + c.bonus);
        exec(s().paths.list, "DELETE FROM Installer_Menu; DELETE FROM Bonus_Menu;");
        SQLite::Database list(s().paths.list.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Statement q(list, "INSERT INTO Installer_Menu VALUES (11, 200, 1, 0, 131, ?)");
        q.bind(1, c.profile);
        q.exec();
        SQLite::Statement b(list, "INSERT INTO Bonus_Menu VALUES (7, 200, 1, 0, 0, ?)");
        b.bind(1, c.bonus);
        b.exec();
        const ModifiedCount r = Count_Modified_List_Row(s(), 200, 1, 0);
        EXPECT_EQ(r.count, c.count);
        EXPECT_EQ(r.error, c.error);
    }

    // A packet record that runs past the end of its packet.
    const QByteArray bonus("\x01\x04\x11\xFE", 4);
    // These four bytes end before category 1's record does. The count stays 0 and the error names
    // category 1.
    const ModifiedCount r = Count_Modified_Packet(s(), 200, 1, base.profileBytes(), QByteArrayView(bonus));
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.error, "The bonus record of category 1 runs past the end of its packet.");
}

namespace {

// Fills the working profile with chassis 200's defaults as its values.
void loadWorkingDefaults(Session& s)
{
    // The defaults and active flags of chassis 200's IMS_T and Bonus_T rows are copied from the
    // attached reference database into the working Install and Bonus tables. Each value is set
    // equal to its default, so an untouched store counts 0.
    exec(s.paths.working, "ATTACH DATABASE '" + s.paths.reference.toStdString() + R"sql(' AS r;
UPDATE Install SET InsDefault = t.InsDefault, Iactive = t.Iactive, InsVal = t.InsDefault FROM r.IMS_T t
  WHERE t.MenuNum = Install.MenuNum;
UPDATE Bonus SET CateDefault = t.CateDefault, CateActive = t.CateActive, ValidCategory = t.ValidCategory,
  CateVal = t.CateDefault FROM r.Bonus_T t WHERE t.CategoryID = Bonus.CategoryID AND t.CateNum = Bonus.CateNum;
DETACH DATABASE r;)sql");
    // Both flags are set so that items and bonus values both take part. The end of
    // WorkingStoreRules shows that clearing Bonus_Loaded drops the bonus values from the count.
    s.profile.Install_Loaded = true;
    s.profile.Bonus_Loaded = true;
}

} // namespace

// Same idea as the packet cases, but read from the working store. Here Domain_Name_Mode decides
// whether the category 2 address or the category 8 domain name is compared.
TEST_F(CountTest, WorkingStoreRules)
{
    struct Case {
        const char* name;
        const char* sql;
        bool domainMode;
        int expected;
    };
    const Case cases[] = {
        {"all defaults", "", false, 0},
        {"items follow the same couplings", "UPDATE Install SET InsVal = 5 WHERE MenuNum = 4;"
                                            "UPDATE Install SET InsVal = 1 WHERE MenuNum = 6;", false, 3},
        {"category 2 other values count each", "UPDATE Bonus SET CateVal = 0 WHERE CategoryID = 2 AND CateNum = 1", false, 1},
        {"address counts as an address", "UPDATE Bonus SET CateVal = 10 WHERE CategoryID = 2 AND CateNum = 3", false, 1},
        {"address skipped in domain-name mode", "UPDATE Bonus SET CateVal = 10 WHERE CategoryID = 2 AND CateNum = 3", true, 0},
        {"domain name ignored outside domain-name mode", "UPDATE Bonus SET CateTxt = 'a.b' WHERE CategoryID = 8", false, 0},
        {"domain name counts in domain-name mode", "UPDATE Bonus SET CateTxt = 'a.b' WHERE CategoryID = 8", true, 1},
        {"category 8 port not compared", "UPDATE Bonus SET CateVal = 81 WHERE CategoryID = 8 AND CateNum = 2", true, 0},
        {"category 4 counts each value", "INSERT INTO Bonus (CategoryID, CateNum, CateVal, CateDefault, CateActive, "
                                         "ValidCategory) VALUES (4, 1, 3, 0, 1, 1), (4, 2, 0, 0, 1, 1)", false, 1},
        {"signed values compare as stored", "UPDATE Bonus SET CateVal = -6 WHERE CategoryID = 1 AND CateNum = 3", false, 1},
        {"invalid category skipped", "UPDATE Bonus SET ValidCategory = 0, CateVal = 1 WHERE CategoryID = 6", false, 0},
        {"validity is the first row's", "UPDATE Bonus SET CateVal = 1 WHERE CategoryID = 6;"
                                        "UPDATE Bonus SET ValidCategory = 0 WHERE CategoryID = 6 AND CateNum > 1", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh database with defaults loaded, so the SQL of one case
        // never carries into the next.
        app.freshWorkingDatabase();
        loadWorkingDefaults(s());
        // The "all defaults" case has empty SQL and runs nothing.
        if (*c.sql)
            exec(s().paths.working, c.sql);
        // Example: the same address change gives 1 with the mode off and 0 with it on, while a
        // domain name does the opposite.
        s().profile.Domain_Name_Mode = c.domainMode;
        EXPECT_EQ(Count_Modified_Working(s()).count, c.expected);
    }

    // Without bonus values only the items count.
    app.freshWorkingDatabase();
    loadWorkingDefaults(s());
    exec(s().paths.working, "UPDATE Bonus SET CateVal = 17 WHERE CategoryID = 1 AND CateNum = 1;"
                            "UPDATE Install SET InsVal = 1 WHERE MenuNum = 3;");
    // The category 1 value and item 3 each count, giving 2.
    EXPECT_EQ(Count_Modified_Working(s()).count, 2);
    s().profile.Bonus_Loaded = false;
    // With Bonus_Loaded false the category 1 change is no longer compared, leaving item 3 alone:
    // 1.
    EXPECT_EQ(Count_Modified_Working(s()).count, 1);
}

// 0 gets the "Default" wording, 1 the singular "Item" and anything more the plural "Items". Every
// text ends with a space.
TEST(CountText, NamesDefaultOneOrSeveral)
{
    EXPECT_EQ(Count_Text(0), "IMS (Items Default) ");
    EXPECT_EQ(Count_Text(1), "IMS (1 Item Mod) ");
    EXPECT_EQ(Count_Text(12), "IMS (12 Items Mod) ");
}
