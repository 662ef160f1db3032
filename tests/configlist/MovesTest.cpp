// Moving channel maps and profiles between the working store and the configuration list:
// the exact list-row forms, round trips back into the working store, and refused input.
#include "installer/ModifiedCount.h"
#include "configlist/Moves.h"
#include "installer/ChassisTemplates.h"
#include "installer/WorkingProfile.h"
#include "installer/WorkingStore.h"
#include "support/TestSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::scalar;
using tavro::test::tableDump;
using namespace std::string_literals;

namespace {

// What the File Manager's template Load does: the chassis' defaults become the profile.
void loadTemplate(Session& s, int chassis, int version)
{
    // Zone and domain mode are reset before the template is read, so every test starts from zone 0
    // with the server given by address.
    s.profile.ChassisID = chassis;
    s.profile.PTCNVRAMver = version;
    s.profile.Zone = 0;
    s.profile.Domain_Name_Mode = false;
    Get_Chassis_Template(s, chassis, version);
    Reset_Install_Values(s);
    Reset_Bonus_Values(s);
    Clear_WiFi_Zones(s);
    s.profile.Apply_Defaults = true;
    Load_IMS_Defaults(s);
    // Set again before the bonus defaults, so that load sees the flag true whatever
    // Load_IMS_Defaults leaves in it.
    s.profile.Apply_Defaults = true;
    Load_Bonus_Defaults(s);
}

// Builds the list key in the order the list rows state it: type, chassis, version, zone, then a
// fixed true.
ListItemId item(int type, int chassis, int version, int zone)
{
    return {type, chassis, version, zone, true};
}

// A list row's field, NUL characters included.
std::string listField(const QString& list, const std::string& sql)
{
    SQLite::Database db(list.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, sql);
    return q.executeStep() ? q.getColumn(0).getString() : std::string("<none>");
}

void addWiFi(const QString& working, int zone, const char* ssid, int security, const char* key)
{
    // Values are bound by position, so the order zone, SSID, security, key must match the column
    // order of the working WiFi table.
    SQLite::Database db(working.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Statement q(db, "INSERT INTO WiFi VALUES (?, ?, ?, ?)");
    q.bind(1, zone);
    q.bind(2, ssid);
    q.bind(3, security);
    q.bind(4, key);
    q.exec();
}

void addRF(const QString& db, int logical, const char* zones)
{
    // Only Logical and RestrictZones vary; every other column is fixed. The zones text is pasted
    // between quotes, so callers pass only strings without a quote.
    exec(db, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) "
             "VALUES (" + std::to_string(logical) + ", 7, 7, 1, 'News', 12, '12 - News', 'EO', '" + zones + "')");
}

void addIP(const QString& db, int logical)
{
    // Every IP row differs only in Logical; its RestrictZones holds zones 1, 2 and 8.
    exec(db, "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, logo_num, logo_text, "
             "Attrib, RestrictZones, Src_Addr) VALUES (" + std::to_string(logical) +
                 ", 'RTP', '239.1.1.10', 5000, 3, 'Films', 255, '', 'B', '1 2 _ _ _ _ _ 8', '10.0.0.1')");
}

// gtest builds a new fixture for each test, so each test gets its own AppFolder with fresh
// working, list and reference databases and a fresh session.
class MovesTest : public ::testing::Test {
protected:
    Session& s() { return app.session(); }
    AppFolder app;
};

} // namespace

TEST_F(MovesTest, MapsGoToTheListAndBackUnchanged)
{
    // The logicals go in out of order and only logical 2 is zone-restricted, so the dump
    // comparisons check that rows travel with their content.
    for (int l : {5, 2, 900})
        addRF(s().paths.working, l, l == 2 ? "_ 2 _ _ 5 _ _ _" : "");
    addIP(s().paths.working, 40);
    addIP(s().paths.working, 41);
    addRF(s().paths.list, 77, ""); // an older list map: replaced
    const std::string rf = tableDump(s().paths.working, "RF_Channel_Map");
    const std::string ip = tableDump(s().paths.working, "IP_Channel_Map");

    // Set beforehand so the test can see a move into the list clear it.
    s().list.List_Saved = true;
    const MoveResult toRF = RF_Map_To_List(s());
    const MoveResult toIP = IP_Map_To_List(s());
    EXPECT_TRUE(toRF.moved);
    // These are the keys the list gives the two map rows: type 1 for RF and type 10 for IP, then 0
    // and 255.
    EXPECT_EQ(toRF.key, "1 0 255");
    EXPECT_EQ(toIP.key, "10 0 255");
    EXPECT_FALSE(s().list.List_Saved);
    EXPECT_EQ(tableDump(s().paths.list, "RF_Channel_Map"), rf);
    EXPECT_EQ(tableDump(s().paths.list, "IP_Channel_Map"), ip);

    // The working maps are emptied and logical 300 is added, so an equal dump after the move back
    // proves the list map replaces the working map rather than merging with it.
    exec(s().paths.working, "DELETE FROM RF_Channel_Map; DELETE FROM IP_Channel_Map;");
    addRF(s().paths.working, 300, "");
    // Set beforehand so the test can see a move from the list clear it.
    s().project.Project_Current = true;
    EXPECT_TRUE(RF_Map_From_List(s()).moved);
    EXPECT_TRUE(IP_Map_From_List(s()).moved);
    EXPECT_EQ(tableDump(s().paths.working, "RF_Channel_Map"), rf);
    EXPECT_EQ(tableDump(s().paths.working, "IP_Channel_Map"), ip);
    // Counts come from the moved rows: three RF rows (5, 2, 900) and two IP rows (40, 41).
    EXPECT_EQ(s().store.RF_Count, 3);
    EXPECT_EQ(s().store.IP_Count, 2);
    EXPECT_TRUE(s().store.RF_Present);
    EXPECT_TRUE(s().store.IP_Present);
    EXPECT_FALSE(s().project.Project_Current);
}

TEST_F(MovesTest, AnEmptyWorkingMapRemovesTheListMapOfItsKind)
{
    for (int l = 1; l <= 5; ++l)
        addRF(s().paths.working, l, "");
    // The IP map exists only in the list. Moving the empty working IP map reports nothing moved,
    // yet the list's IP rows are gone afterwards.
    addIP(s().paths.list, 40);
    EXPECT_TRUE(RF_Map_To_List(s()).moved);
    EXPECT_FALSE(IP_Map_To_List(s()).moved);
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM RF_Channel_Map"), 5);
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM IP_Channel_Map"), 0);

    // And back: an empty list map empties the working one.
    EXPECT_FALSE(IP_Map_From_List(s()).moved);
    // Moving back an absent list map leaves the store's IP count at zero and marks no IP map
    // present.
    EXPECT_EQ(s().store.IP_Count, 0);
    EXPECT_FALSE(s().store.IP_Present);
}

TEST_F(MovesTest, ProfileRoundTripKeepsValuesBonusAndWiFiZones)
{
    loadTemplate(s(), 94, 1);
    // The zone becomes the last key number, and MenuItemZero becomes the first number of the
    // Installer_Menu data.
    s().profile.Zone = 2;
    s().profile.MenuItemZero = 5;
    ASSERT_TRUE(Save_Item_Value(s(), 7, 31));
    ASSERT_TRUE(Save_Item_Value(s(), 4, 12));
    ASSERT_TRUE(Save_Item_Value(s(), 119, 253));
    // Each triple is (category, value number, value). Category 8 is saved too, but with domain
    // mode off it stays out of the list row.
    for (auto [c, k, v] : {std::tuple{2, 2, 10}, {2, 3, 0}, {2, 4, 4}, {2, 5, 200}, {2, 6, 31}, {8, 1, 31}, {2, 7, 144},
                           {8, 2, 144}, {3, 1, 239}, {3, 5, 19}, {3, 6, 136}, {3, 10, 10}, {6, 3, 1}, {7, 3, -6}})
        ASSERT_TRUE(Save_Category_Value(s(), c, k, v));
    // Zone 2 has security 0 but still holds a key, so the test can check that the key is dropped.
    addWiFi(s().paths.working, 1, "Guest Net", 4, "s3cret!!");
    addWiFi(s().paths.working, 2, "Lobby", 0, "left over");
    addWiFi(s().paths.working, 7, "AB", 1, "abcde");
    s().store.WiFi_Present = true;
    ASSERT_FALSE(s().profile.Domain_Name_Mode);

    const MoveResult to = Profile_To_List(s());
    ASSERT_TRUE(to.moved) << to.error.toStdString();
    // The key matches the Installer_Menu row's leading columns: packet type 11, chassis 94,
    // version 1, zone 2.
    EXPECT_EQ(to.key, "11 94 1 2");
    // MenuItemZero, then items 1..127: 128 numbers separated by single spaces.
    const std::string installRow = tableDump(s().paths.list, "Installer_Menu");
    // After the key columns and DataLength 131 come MenuItemZero 5, then items 1 to 9. Item 4 is
    // 12 and item 7 is 31, as saved; item 9 is the template's 63.
    EXPECT_EQ(installRow.substr(0, 41), "11|94|1|2|131|5 0 2 1 12 0 0 31 0 63 0 0 ");
    EXPECT_EQ(std::count(installRow.begin(), installRow.end(), ' '), 127);
    EXPECT_EQ(installRow.find("  "), std::string::npos);
    // Each bonus record is category, value count, then the values. For example, "2 7 1 10 0 4 200
    // 31 144" is category 2 with seven values: 1 from the template and then the saved (2,2) to
    // (2,7). Category 8 is absent because domain mode is off.
    EXPECT_EQ(tableDump(s().paths.list, "Bonus_Menu"),
              "7|94|1|2|48|2 7 1 10 0 4 200 31 144 3 13 239 0 0 0 19 136 0 1 0 10 0 0 0 "
              "6 10 1 0 1 1 1 0 0 0 0 0 7 7 0 16 -6 0 0 3 13|\n");
    // Each entry is zone, entry length, SSID, security, then the key only when security is not 0.
    // The length is the SSID plus the key plus 3: 9+8+3=20, 5+3=8 and 2+5+3=10. DataLength is 3
    // plus each entry's two header bytes and its length: 3+22+10+12=47.
    EXPECT_EQ(listField(s().paths.list, "SELECT DataLength || '|' || Data FROM WiFi_Zones WHERE Zone = 2"),
              "47|1\0" "20\0Guest Net\0" "4\0s3cret!!\0" "2\0" "8\0Lobby\0" "0\0" "7\0" "10\0AB\0" "1\0abcde"s);

    // The list row counts what the working profile counts.
    EXPECT_EQ(Count_Modified_List_Row(s(), 94, 1, 2).count, Count_Modified_Working(s()).count);
    // Items 4, 7 and 119; the server address and port; app 3; offset (7, 3). Item 4 of 12
    // leaves the start IP channel (category 3) out.
    EXPECT_EQ(Count_Modified_Working(s()).count, 7);

    // Dumps are taken before Reset_All so the move back can be compared with the profile as it
    // was.
    const std::string install = tableDump(s().paths.working, "Install");
    const std::string bonus = tableDump(s().paths.working, "Bonus");
    Reset_All(s());
    const MoveResult back = Profile_From_List(s(), item(11, 94, 1, 2));
    ASSERT_TRUE(back.moved) << back.error.toStdString();
    EXPECT_EQ(tableDump(s().paths.working, "Install"), install);
    EXPECT_EQ(tableDump(s().paths.working, "Bonus"), bonus);
    // A zone without security comes back without the key it had left over.
    EXPECT_EQ(tableDump(s().paths.working, "WiFi"), "1|Guest Net|4|s3cret!!|\n2|Lobby|0||\n7|AB|1|abcde|\n");
    // Chassis, version and zone are restored from the key; MenuItemZero is restored from the first
    // data number.
    EXPECT_EQ(s().profile.ChassisID, 94);
    EXPECT_EQ(s().profile.PTCNVRAMver, 1);
    EXPECT_EQ(s().profile.Zone, 2);
    EXPECT_EQ(s().profile.MenuItemZero, 5);
    EXPECT_TRUE(s().profile.Install_Loaded);
    EXPECT_TRUE(s().profile.Bonus_Loaded);
    EXPECT_TRUE(s().store.WiFi_Present);
    EXPECT_FALSE(s().profile.Domain_Name_Mode);
    EXPECT_FALSE(s().project.Project_Current);
    // A clean move back shows no message.
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST_F(MovesTest, DomainNameTravelsInCategory8)
{
    loadTemplate(s(), 131, 1);
    // (2,6)=1 and (8,1)=1 turn naming on; (8,3) carries the name as text rather than a value.
    ASSERT_TRUE(Save_Category_Value(s(), 2, 6, 1));
    ASSERT_TRUE(Save_Category_Value(s(), 8, 1, 1));
    ASSERT_TRUE(Save_Category_Value(s(), 8, 3, 0, "vantix.hotel.example"));
    ASSERT_TRUE(Bonus_To_List(s()).moved);
    // Category 2 stays out while the server is named; category 8 counts the name's characters plus 2.
    const std::string data = listField(s().paths.list, "SELECT DataLength || '|' || Data FROM Bonus_Menu");
    // The data starts with category 3, because category 2 is left out while the server is named.
    EXPECT_EQ(data.substr(0, 7), "63|3 13");
    // The name "vantix.hotel.example" has 20 characters, so the count is 22. The values 1 and 80
    // come before the name.
    EXPECT_NE(data.find(" 8 22 1 80 vantix.hotel.example"), std::string::npos) << data;
    EXPECT_EQ(data.find(" 2 7 "), std::string::npos);

    Reset_All(s());
    ASSERT_TRUE(Bonus_From_List(s(), item(11, 131, 1, 0)).moved);
    // Domain mode is not stored separately: it is derived when the row's category 8 record is read
    // back.
    EXPECT_TRUE(s().profile.Domain_Name_Mode);
    EXPECT_EQ(tavro::test::scalarText(s().paths.working, "SELECT CateTxt FROM Bonus WHERE CategoryID = 8 AND CateNum = 3"),
              "vantix.hotel.example");
    EXPECT_EQ(scalar(s().paths.working, "SELECT CateVal FROM Bonus WHERE CategoryID = 2 AND CateNum = 6"), 1);
    // The 80 carried in category 8 lands in category 2 value 7 of the working store.
    EXPECT_EQ(scalar(s().paths.working, "SELECT CateVal FROM Bonus WHERE CategoryID = 2 AND CateNum = 7"), 80);
}

// While the server is given by name, ">>" moves the profile only with a name: the box's
// placeholder or no name at all would become the server name of every TV.
TEST_F(MovesTest, ServerGivenByNameMovesOnlyWithAName)
{
    struct Case {
        const char* what;
        bool domainMode;
        // nullptr writes SQL NULL, which is distinct from the empty string of the case before it.
        const char* name; // CateTxt of (8, 3); nullptr: Null
        bool moved;
    };
    const Case cases[] = {
        {"the placeholder", true, "Type_DNS_Entry", false},
        {"an empty name", true, "", false},
        {"no name", true, nullptr, false},
        {"a name", true, "tv.example", true},
        {"the placeholder while the server is given by address", false, "Type_DNS_Entry", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The template is reloaded for every case, so no value from an earlier case carries over.
        loadTemplate(s(), 131, 1);
        s().profile.Domain_Name_Mode = c.domainMode;
        exec(s().paths.working, std::string("UPDATE Bonus SET CateTxt = ") +
                                    (c.name ? "'" + std::string(c.name) + "'" : std::string("NULL")) +
                                    " WHERE CategoryID = 8 AND CateNum = 3");
        // The list is emptied for every case, so the zero counts below belong to this case alone.
        exec(s().paths.list, "DELETE FROM Installer_Menu; DELETE FROM Bonus_Menu; DELETE FROM WiFi_Zones;");
        app.prompter().shown.clear();
        const MoveResult r = Profile_To_List(s());
        EXPECT_EQ(r.moved, c.moved);
        // The last case shows the name is checked only in domain mode: the placeholder moves when
        // the server is given by address.
        if (c.moved) {
            EXPECT_TRUE(app.prompter().shown.empty());
            continue;
        }
        // The refusal is both returned and shown once as a warning, and no list row is written.
        EXPECT_EQ(r.error, "The Vantix server is given by its domain name, but \"Vantix IP Domain Name\" holds no name. "
                           "Type the server's name into \"Vantix IP Domain Name\" on the Vantix page (#119 Data "
                           "Channel \"IP Domain Name\"), or choose \"IP Address\" there and type the server's "
                           "address. The profile was not moved.");
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        EXPECT_EQ(app.prompter().shown[0].text, r.error);
        EXPECT_EQ(app.prompter().shown[0].icon, Icon::Warning);
        EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Installer_Menu"), 0);
        EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Bonus_Menu"), 0);
        EXPECT_FALSE(Profile_In_List(s()));
    }
}

// ">>" refuses a Wi-Fi zone whose key does not fit its security type, naming the zone and the
// rule; a key that a list row already holds comes back into the working profile as it is.
TEST_F(MovesTest, WiFiKeysThatDoNotFitTheirTypeStayOutOfTheList)
{
    loadTemplate(s(), 94, 1);
    addWiFi(s().paths.working, 2, "Lobby", 0, "");
    // Security 1 is WEP according to the expected message, and "abc" is 3 characters, which no WEP
    // length allows. Zone 2 with security 0 and an empty key passes.
    addWiFi(s().paths.working, 5, "Guest", 1, "abc");
    s().store.WiFi_Present = true;
    const std::string list = tavro::test::databaseDump(s().paths.list);
    MoveResult r = Profile_To_List(s());
    EXPECT_FALSE(r.moved);
    EXPECT_EQ(r.error, "The security key of Wi-Fi zone 5 does not fit its security type WEP. A WEP key is 5 or 13 "
                       "characters, or 10 or 26 hexadecimal digits. The profile was not moved.");
    // The whole list database is compared, so a refused zone also keeps the Installer and bonus
    // rows out.
    EXPECT_EQ(tavro::test::databaseDump(s().paths.list), list);

    // Five characters fit WEP, so the same profile now moves.
    exec(s().paths.working, "UPDATE WiFi SET Key = 'abcde' WHERE WiFiZone = 5");
    r = Profile_To_List(s());
    ASSERT_TRUE(r.moved) << r.error.toStdString();

    // A list row from elsewhere with a short WPA key is taken back as it is.
    exec(s().paths.list, "UPDATE WiFi_Zones SET Data = '5' || char(0) || '10' || char(0) || 'Guest' || char(0) || '4' "
                         "|| char(0) || 'ab'");
    Reset_All(s());
    ASSERT_TRUE(Profile_From_List(s(), item(11, 94, 1, 0)).moved);
    // The row's entry is zone 5 with length 10, that is 5+2+3. The two-character key under
    // security 4 is taken back although ">>" would refuse it.
    EXPECT_EQ(tableDump(s().paths.working, "WiFi"), "5|Guest|4|ab|\n");
}

TEST_F(MovesTest, SignedCategory1ValueComesBackNegativeInCategories1And5)
{
    loadTemplate(s(), 42, 12);
    // 250 does not fit a signed byte.
    exec(s().paths.working, "UPDATE Bonus SET CateVal = 250 WHERE CategoryID = 1 AND CateNum = 3");
    ASSERT_TRUE(Bonus_To_List(s()).moved);
    // Category 1 is written with four values: 16, -2, 250, 0. The 250 stays unsigned in the list
    // row.
    EXPECT_EQ(tableDump(s().paths.list, "Bonus_Menu").substr(0, 30), "4|42|12|0|28|1 4 16 -2 250 0 2");

    Reset_All(s());
    ASSERT_TRUE(Bonus_From_List(s(), item(3, 42, 12, 0)).moved);
    // Read back, 250 becomes 250-256 = -6, and category 1's values also land in category 5, as the
    // -2 check below shows.
    for (int c : {1, 5})
        EXPECT_EQ(scalar(s().paths.working, "SELECT CateVal FROM Bonus WHERE CateNum = 3 AND CategoryID = " + std::to_string(c)), -6);
    EXPECT_EQ(scalar(s().paths.working, "SELECT CateVal FROM Bonus WHERE CateNum = 2 AND CategoryID = 5"), -2);
}

TEST_F(MovesTest, ListRowFormsOfSmallProfiles)
{
    // Chassis 40 (packet type 3) has bonus values in category 1 only.
    loadTemplate(s(), 40, 2);
    ASSERT_TRUE(Profile_To_List(s()).moved);
    // Packet type 4 with the single record of category 1, which holds four values.
    EXPECT_EQ(tableDump(s().paths.list, "Bonus_Menu"), "4|40|2|0|8|1 4 2 0 0 0|\n");
    // For chassis 40 the Installer row is packet type 3 with DataLength 130, against type 11 and
    // 131 for chassis 94.
    EXPECT_EQ(scalar(s().paths.list, "SELECT DataLength FROM Installer_Menu"), 130);
    EXPECT_EQ(scalar(s().paths.list, "SELECT PacketType FROM Installer_Menu"), 3);
    // With no working Wi-Fi zones, no WiFi_Zones row is written at all.
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM WiFi_Zones"), 0);

    // One Wi-Fi zone without security: the entry 01 05 41 42 00 00 00.
    addWiFi(s().paths.working, 1, "AB", 0, "key");
    ASSERT_TRUE(WiFi_To_List(s()).moved);
    // Packet type 9, zone 0, and DataLength 3+2+5=10. The key "key" is left out because security
    // is 0.
    EXPECT_EQ(listField(s().paths.list, "SELECT PacketType || '|' || Zone || '|' || DataLength || '|' || Data FROM WiFi_Zones"),
              "9|0|10|1\0" "5\0AB\0" "0"s);
}

TEST_F(MovesTest, MovingTwiceOrWithoutBonusAndWiFiLeavesOneCurrentRowPerTable)
{
    loadTemplate(s(), 76, 3);
    addWiFi(s().paths.working, 3, "Pool", 0, "");
    s().store.WiFi_Present = true;
    ASSERT_TRUE(Profile_To_List(s()).moved);
    // A second move of the same key replaces the rows instead of adding to them.
    ASSERT_TRUE(Profile_To_List(s()).moved);
    for (const char* t : {"Installer_Menu", "Bonus_Menu", "WiFi_Zones"})
        EXPECT_EQ(scalar(s().paths.list, std::string("SELECT count(*) FROM ") + t), 1) << t;

    // Another zone is another item.
    s().profile.Zone = 4;
    // A different zone gives a different key, so a second Installer row appears.
    ASSERT_TRUE(Profile_To_List(s()).moved);
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Installer_Menu"), 2);

    // The same key again without bonus values or Wi-Fi zones takes their old rows away.
    Reset_Bonus_Values(s());
    Clear_WiFi_Zones(s());
    // Moving with an empty bonus store and no Wi-Fi zones deletes the zone-4 bonus and Wi-Fi rows.
    // The zone-0 bonus row stays.
    ASSERT_TRUE(Profile_To_List(s()).moved);
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Bonus_Menu WHERE Zone = 4"), 0);
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM WiFi_Zones WHERE Zone = 4"), 0);
    EXPECT_EQ(scalar(s().paths.list, "SELECT count(*) FROM Bonus_Menu WHERE Zone = 0"), 1);
}

TEST_F(MovesTest, InactiveOrMissingItemsTakeTheChassisDefault)
{
    // Chassis 42-11: item 12 is inactive (default 0), item 7 active (default 18), item 9 default 63.
    std::string data = "9";
    for (int n = 1; n <= 127; ++n)
        data += " " + std::to_string(n == 12 ? 99 : 1);
    // Packet type 3 with DataLength 130: MenuItemZero 9, then 127 item values that are all 1
    // except item 12.
    exec(s().paths.list, "INSERT INTO Installer_Menu VALUES (3, 42, 11, 0, 130, '" + data + "')");
    ASSERT_TRUE(Install_From_List(s(), item(3, 42, 11, 0)).moved);
    const auto val = [&](int n) { return scalar(s().paths.working, "SELECT InsVal FROM Install WHERE MenuNum = " + std::to_string(n)); };
    // The row's 99 is ignored for the inactive item 12, which takes its default 0.
    EXPECT_EQ(val(12), 0);
    EXPECT_EQ(val(7), 1);
    EXPECT_EQ(s().profile.MenuItemZero, 9);

    // A short row (a type-6 packet of an old chassis): missing items take their defaults.
    exec(s().paths.list, "DELETE FROM Installer_Menu; INSERT INTO Installer_Menu VALUES (6, 42, 11, 3, 12, '0 1 1 1 1 1 1 1 1')");
    // This row ends after item 8, so item 9 is missing and takes its default 63. No error is
    // reported or shown.
    const MoveResult r = Install_From_List(s(), item(6, 42, 11, 3));
    EXPECT_TRUE(r.moved);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(val(7), 1);
    EXPECT_EQ(val(9), 63);
    // The zone comes from the key's last number.
    EXPECT_EQ(s().profile.Zone, 3);
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST_F(MovesTest, BonusRecordsTheChassisDoesNotTakeAreSkipped)
{
    // Chassis 76 (Bonus_C076): categories 4 and 10 are never taken; category 9's text is kept.
    exec(s().paths.list, "INSERT INTO Bonus_Menu VALUES (7, 76, 3, 0, 40, "
                         "'4 3 1 2 3 5 6 32 255 255 0 3 5 10 2 7 7 9 4 abcd 5 6 17 -3 0 0 3 6')");
    // The records read as: category 4 (3 values), category 5 (6 values), category 10 (2), category
    // 9 with the text "abcd" counted as 4, then category 5 again. The checks below see the second
    // category 5 record's 17, -3 and 6, not the first's 32, 255 and 5.
    ASSERT_TRUE(Bonus_From_List(s(), item(11, 76, 3, 0)).moved);
    const auto val = [&](int c, int k) {
        return scalar(s().paths.working, "SELECT CateVal FROM Bonus WHERE CategoryID = " + std::to_string(c) +
                                             " AND CateNum = " + std::to_string(k));
    };
    EXPECT_EQ(val(5, 1), 17);
    EXPECT_EQ(val(5, 2), -3);
    EXPECT_EQ(val(5, 6), 6);
    EXPECT_EQ(tavro::test::scalarText(s().paths.working, "SELECT CateTxt FROM Bonus WHERE CategoryID = 9"), "abcd");
    EXPECT_TRUE(s().profile.Bonus_Loaded);
    // The row has no category 8 record, so domain mode stays off.
    EXPECT_FALSE(s().profile.Domain_Name_Mode);
}

TEST_F(MovesTest, UnreadableListRowsChangeNothing)
{
    struct Case {
        const char* table;
        std::string data;
        const char* error;
    };
    // The Wi-Fi lengths follow the SSID+key+3 rule. For "AB" with no key the length is 5, so the
    // entries with 6 or 9 are refused.
    const Case cases[] = {
        {"Installer_Menu", "0 1 x 3", "The Installer Menu data holds \"x\" for item #2, which is not a number from 0 to 255."},
        {"Installer_Menu", "0 1 300", "The Installer Menu data holds \"300\" for item #2, which is not a number from 0 to 255."},
        {"Bonus_Menu", "2 7 1 0 0", "The bonus data ends inside the record of category 2."},
        {"Bonus_Menu", "3 2 0 -0", "The bonus data holds \"-0\" for value 2 of category 3, which is not a byte value (0 to "
                                   "255, or -1 to -255)."},
        {"WiFi_Zones", "1\0" "5\0AB"s, "The Wi-Fi zone data ends inside the entry of zone 1."},
        {"WiFi_Zones", "1\0" "9\0AB\0" "2"s, "The Wi-Fi zone data ends inside the entry of zone 1."},
        {"WiFi_Zones", "z\0" "5\0AB\0" "0"s,
         "The Wi-Fi zone data holds \"z\" as a zone number; it is not a number from 0 to 255."},
        {"WiFi_Zones", "1\0" "5\0AB\0" "0\0" "1\0" "5\0CD\0" "0"s, "The Wi-Fi zone data holds zone 1 twice."},
        // Rows of other readings: "<<" reads a bonus or Wi-Fi row as the writer reads it, and
        // refuses what the writer refuses.
        {"Bonus_Menu", "0 2 1 1 2 7 1 10 0 0 1 0 80", "The bonus data holds a record of category 0, which is no bonus category."},
        {"Bonus_Menu", "9 2 abcd", "The bonus record of category 9 counts 2 value bytes, but holds 4."},
        {"Bonus_Menu", "2 7 1 10 0 0 1 0 0080",
         "The bonus data holds \"0080\" for value 7 of category 2, which is not a byte value (0 to 255, or -1 to -255)."},
        {"WiFi_Zones", "1\0" "5\0AB\0" "0\0" "2"s, "The Wi-Fi zone data ends inside the entry of zone 2."},
        {"WiFi_Zones", "1\0" "6\0AB\0" "0"s, "Wi-Fi zone 1 gives the entry length 6, but its SSID and key need 5."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Each case starts from a fresh working database and a reset session, so the "before" dump
        // belongs to this case alone.
        app.freshWorkingDatabase();
        Reset_All(s());
        // A valid Installer row with data '0' is put in place, so the case's row is the only
        // unreadable one.
        exec(s().paths.list, "DELETE FROM Installer_Menu; DELETE FROM Bonus_Menu; DELETE FROM WiFi_Zones;"
                             "INSERT INTO Installer_Menu VALUES (11, 94, 1, 0, 131, '0');");
        {
            SQLite::Database list(s().paths.list.toStdString(), SQLite::OPEN_READWRITE);
            // For an Installer case the valid row is removed, so the bad row is the only Installer
            // row under the key.
            if (std::string(c.table) == "Installer_Menu")
                list.exec("DELETE FROM Installer_Menu");
            // The bad row is stored under chassis 94, version 1 and zone 0, which is the key that
            // is moved back below.
            SQLite::Statement q(list, std::string("INSERT INTO ") + c.table + " VALUES (0, 94, 1, 0, 0, ?)");
            q.bind(1, c.data);
            q.exec();
        }
        // A working Wi-Fi zone is present, so an unchanged dump proves a refused move clears
        // nothing.
        addWiFi(s().paths.working, 5, "Kept", 0, "");
        s().store.WiFi_Present = true;
        const std::string before = tavro::test::databaseDump(s().paths.working);
        app.prompter().shown.clear();

        const MoveResult r = Profile_From_List(s(), item(11, 94, 1, 0));
        EXPECT_FALSE(r.moved);
        // The message gives the list key on its first line, then "\r\n", then the reason the row
        // could not be read.
        const QString shown = "The TAVRO Configuration List item 11 94 1 0 cannot be made the current Installer Menu "
                              "settings.\r\n" + QString::fromUtf8(c.error);
        EXPECT_EQ(r.error, shown);
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        EXPECT_EQ(app.prompter().shown[0].text, shown);
        EXPECT_EQ(tavro::test::databaseDump(s().paths.working), before);
        // The chassis stays 0, so the profile was not loaded even partly.
        EXPECT_EQ(s().profile.ChassisID, 0);
        EXPECT_TRUE(s().store.WiFi_Present);
    }
}

TEST_F(MovesTest, ProfilesTheListCannotTakeAreRefused)
{
    // Chassis 0.
    s().profile.Install_Loaded = true;
    // The chassis is still 0 here, so the move is refused with a titled message.
    MoveResult r = Profile_To_List(s());
    EXPECT_FALSE(r.moved);
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].title, "No Chassis ID");
    EXPECT_EQ(app.prompter().shown[0].text,
              "Chassis ID required before Installer Menu data\n can be added to TAVRO Configuration List");

    // An SSID and key too long for the one-byte entry length.
    loadTemplate(s(), 94, 1);
    // 200+53 = 253 exceeds the 252 that lets SSID+key+3 fit the one-byte entry length.
    addWiFi(s().paths.working, 3, std::string(200, 'S').c_str(), 4, std::string(53, 'k').c_str());
    s().store.WiFi_Present = true;
    const std::string list = tavro::test::databaseDump(s().paths.list);
    r = Profile_To_List(s());
    EXPECT_FALSE(r.moved);
    EXPECT_EQ(r.error, "The SSID and the security key of Wi-Fi zone 3 may hold at most 252 characters together; they "
                       "hold 253. The profile was not moved.");
    // The whole list database is unchanged, so the refusal comes before any row is written.
    EXPECT_EQ(tavro::test::databaseDump(s().paths.list), list);

    // The same length with security 0 leaves the key out and fits.
    exec(s().paths.working, "UPDATE WiFi SET Security = 0");
    // With security 0 the key is left out, giving an entry length of 203, which fits in one byte.
    EXPECT_TRUE(WiFi_To_List(s()).moved);
    // The entry length is 203, plus its zone and length bytes, plus the 3 that every DataLength
    // adds.
    EXPECT_EQ(scalar(s().paths.list, "SELECT DataLength FROM WiFi_Zones"), 3 + 203 + 2);

    // A value that does not fit a byte.
    exec(s().paths.working, "UPDATE Install SET InsVal = 300 WHERE MenuNum = 7");
    // Install_To_List refuses an item value above 255 and names the item in its error.
    r = Install_To_List(s());
    EXPECT_EQ(r.error, "Installer Menu item #7 holds 300, which does not fit in one byte; the profile was not moved.");
}
