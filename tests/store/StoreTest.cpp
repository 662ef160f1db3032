// Store utilities over a fresh copy of the delivered databases.
#include "store/Db.h"
#include "store/StoreUtils.h"
#include "support/TestSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::scalar;
using tavro::test::scalarText;
using tavro::test::tableDump;

namespace {

void addRF(const QString& db, int logical)
{
    exec(db, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) "
             "VALUES (" + std::to_string(logical) + ", 3, 3, 1, 'News', 255, '', '', '')");
}

void addIP(const QString& db, int logical)
{
    exec(db, "INSERT INTO IP_Channel_Map (Logical, label, logo_num, logo_text, Attrib, RestrictZones, Broadcast, IP_Addr, "
             "Port_Addr, Prog_Num, Src_Addr) VALUES (" + std::to_string(logical) +
                 ", 'Films', 255, '', 'O', '', 'UDP', '239.1.1.10', 5000, 1, '0.0.0.0')");
}

} // namespace

TEST(ClearTable, WorkingMapsClearRowsCountsAndPresence)
{
    AppFolder app;
    Session& s = app.session();
    addRF(s.paths.working, 2);
    addIP(s.paths.working, 7);
    s.store = {3, 4, true, true, true, false, false};
    s.list.List_Saved = true;

    Clear_Table(s, s.paths.working, "RF_Channel_Map");
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM RF_Channel_Map"), 0);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM IP_Channel_Map"), 1);
    EXPECT_FALSE(s.store.RF_Present);
    EXPECT_EQ(s.store.RF_Count, 0);
    EXPECT_TRUE(s.store.IP_Present);
    EXPECT_EQ(s.store.IP_Count, 4);
    EXPECT_TRUE(s.store.WiFi_Present);
    EXPECT_TRUE(s.list.List_Saved);

    // An empty table still clears the flags.
    Clear_Table(s, s.paths.working, "IP_Channel_Map");
    Clear_Table(s, s.paths.working, "IP_Channel_Map");
    EXPECT_FALSE(s.store.IP_Present);
    EXPECT_EQ(s.store.IP_Count, 0);

    Clear_Table(s, s.paths.working, "WiFi");
    EXPECT_FALSE(s.store.WiFi_Present);
}

TEST(ClearTable, ListDatabaseMarksListUnsavedAndLeavesWorkingCounts)
{
    AppFolder app;
    Session& s = app.session();
    s.store.RF_Count = 5;
    s.store.RF_Present = true;
    addRF(s.paths.list, 1);

    Clear_Table(s, s.paths.list, "RF_Channel_Map");
    EXPECT_EQ(scalar(s.paths.list, "SELECT count(*) FROM RF_Channel_Map"), 0);
    EXPECT_FALSE(s.list.List_Saved);
    EXPECT_EQ(s.store.RF_Count, 5);
    EXPECT_TRUE(s.store.RF_Present);

    s.list.List_Saved = true;
    Clear_Table(s, s.paths.list, "Setup_Menu"); // empty table: still unsaved
    EXPECT_FALSE(s.list.List_Saved);
}

TEST(ClearTable, RefusesATableTheDatabaseLacks)
{
    AppFolder app;
    Session& s = app.session();
    EXPECT_THROW(Clear_Table(s, s.paths.working, "RF_Channel_Map; DROP TABLE Install"), SQLite::Exception);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM Install"), 127);
}

TEST(ClearListDatabase, EmptiesEveryListTableAndEndsSaved)
{
    AppFolder app;
    Session& s = app.session();
    addRF(s.paths.list, 1);
    addIP(s.paths.list, 2);
    for (const char* t : {"Installer_Menu", "Bonus_Menu", "Setup_Menu", "WiFi_Zones"})
        exec(s.paths.list, std::string("INSERT INTO ") + t +
                               " (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (3, 42, 12, 0, 2, '1 2')");
    s.list.List_Has_Items = true;
    s.list.List_Saved = false;

    Clear_List_Database(s);
    for (const char* t : {"RF_Channel_Map", "IP_Channel_Map", "Installer_Menu", "Bonus_Menu", "Setup_Menu", "WiFi_Zones"})
        EXPECT_EQ(scalar(s.paths.list, std::string("SELECT count(*) FROM ") + t), 0) << t;
    EXPECT_FALSE(s.list.List_Has_Items);
    EXPECT_TRUE(s.list.List_Saved);
}

TEST(ClearRaw, DeletesRawRowsOnly)
{
    AppFolder app;
    Session& s = app.session();
    exec(s.paths.working, "INSERT INTO raw (ChassisID, PTCNVRAMver, MenuItemZero) VALUES (42, 12, 0)");
    addRF(s.paths.working, 1);
    s.list.List_Saved = true;
    Clear_Raw(s);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM raw"), 0);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM RF_Channel_Map"), 1);
    EXPECT_TRUE(s.list.List_Saved);
}

TEST(GetLogoText, RangeKnownAndUnknownNumbers)
{
    AppFolder app;
    Session& s = app.session();
    exec(s.paths.reference, "UPDATE Logo SET logo = '  17 - Test Icon  ' WHERE logo_num = 17;"
                            "DELETE FROM Logo WHERE logo_num = 100");
    auto& shown = app.prompter().shown;

    EXPECT_EQ(Get_Logo_Text(s, 17), "17 - Test Icon");
    EXPECT_TRUE(shown.empty());

    for (int outside : {-1, 254, 255}) {
        EXPECT_EQ(Get_Logo_Text(s, outside), "") << outside;
        EXPECT_TRUE(shown.empty()) << outside;
    }

    EXPECT_EQ(Get_Logo_Text(s, 100), "");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Error - No Match for ICON Number");
    EXPECT_EQ(shown[0].title, kAppTitle);
    EXPECT_EQ(shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(shown[0].icon, Icon::None);
}

TEST(FindLogical, SetsOneFlagAndLeavesTheOtherWithoutAMatch)
{
    AppFolder app;
    Session& s = app.session();
    addIP(s.paths.working, 5);
    addRF(s.paths.working, 6);

    for (bool before : {false, true}) {
        s.store.Found_IP = before;
        s.store.Found_RF = true;
        Find_Logical(s, 5, MapKind::RF);
        EXPECT_FALSE(s.store.Found_RF);
        EXPECT_EQ(s.store.Found_IP, before);
    }

    Find_Logical(s, 5, MapKind::IP);
    EXPECT_TRUE(s.store.Found_IP);
    EXPECT_FALSE(s.store.Found_RF);

    Find_Logical(s, 6, MapKind::RF);
    EXPECT_TRUE(s.store.Found_RF);
    EXPECT_FALSE(s.store.Found_IP);
}

TEST(GetNVRAMVersion, ListedUnlistedAndRenamedChassis)
{
    AppFolder app;
    Session& s = app.session();
    const int first42 = static_cast<int>(
        scalar(s.paths.reference, "SELECT VerPTCNVRAM FROM Chassis_List WHERE ChassisNum = 42 ORDER BY rowid LIMIT 1"));
    ASSERT_NE(first42, -1) << "the reference data lists chassis 42";
    ASSERT_EQ(scalar(s.paths.reference, "SELECT count(*) FROM Chassis_List WHERE ChassisNum IN (47, 48, 9999)"), 0);

    struct Case {
        int chassis;
        int version;
        int chassisAfter;
    } cases[] = {{42, first42, 42}, {47, 11, 42}, {48, 12, 42}, {9999, 255, 9999}};
    for (const Case& c : cases) {
        int chassis = c.chassis;
        EXPECT_EQ(Get_NVRAM_Version(s, chassis), c.version) << c.chassis;
        EXPECT_EQ(chassis, c.chassisAfter) << c.chassis;
    }

    // A listed 48 is taken as it stands.
    exec(s.paths.reference, "INSERT INTO Chassis_List (ChassisNum, VerPTCNVRAM, ModelText, IMTemplate, PreTLXModel, "
                            "InDefaultList, Region) VALUES (48, 30, 'Test', 'IMSDefault', 0, 0, 0)");
    int chassis = 48;
    EXPECT_EQ(Get_NVRAM_Version(s, chassis), 30);
    EXPECT_EQ(chassis, 48);
}

TEST(ResetAll, BlanksWorkingStoreAndStateButNotRawOrList)
{
    AppFolder app;
    Session& s = app.session();
    addRF(s.paths.working, 1);
    addIP(s.paths.working, 2);
    exec(s.paths.working, "INSERT INTO WiFi (WiFiZone, SSID, Security, Key) VALUES (1, 'Guest', 2, 'secret');"
                          "INSERT INTO raw (ChassisID, PTCNVRAMver, MenuItemZero) VALUES (42, 12, 0);"
                          "UPDATE Install SET InsVal = 7, InsDefault = 3, Iactive = 1, Caption = 'X', OptDisable = '1', "
                          "OptCaption = 'a,b';"
                          "UPDATE Bonus SET CateVal = 9, CateDefault = 4, CateActive = 1, ValidCategory = 1, Caption = 'Y', "
                          "CateTxt = 'host.example'");
    addRF(s.paths.list, 3);
    s.project.Project_Title = "hotel.rml";
    s.project.Project_Current = false;
    s.maps.Current_Logical = "12";
    s.profile.IMTemplate = "T";
    s.profile.BonusTemplate = "B";
    s.profile.Model_Text = "42-12: X";
    s.profile.ChassisID = 42;
    s.profile.PTCNVRAMver = 12;
    s.profile.Zone = 3;
    s.profile.MenuItemZero = 5;
    s.profile.WiFiZones = true;
    s.profile.IMS_Defaults_Ready = true;
    s.profile.Domain_Name_Mode = true;
    s.profile.Install_Loaded = true;
    s.profile.Bonus_Loaded = true;
    s.store = {1, 1, true, true, true, false, false};

    Reset_All(s);

    for (const char* t : {"RF_Channel_Map", "IP_Channel_Map", "WiFi", "Install", "Bonus"})
        EXPECT_EQ(tableDump(s.paths.working, t), tableDump(s.paths.empty, t)) << t;
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM raw"), 1);
    EXPECT_EQ(scalar(s.paths.list, "SELECT count(*) FROM RF_Channel_Map"), 1);

    EXPECT_EQ(s.project.Project_Title, "");
    EXPECT_TRUE(s.project.Project_Current);
    EXPECT_EQ(s.maps.Current_Logical, "0");
    EXPECT_EQ(s.profile.IMTemplate, "");
    EXPECT_EQ(s.profile.BonusTemplate, "");
    EXPECT_EQ(s.profile.Model_Text, "");
    EXPECT_EQ(s.profile.ChassisID, 0);
    EXPECT_EQ(s.profile.PTCNVRAMver, 255);
    EXPECT_EQ(s.profile.Zone, 0);
    EXPECT_EQ(s.profile.MenuItemZero, 0);
    EXPECT_FALSE(s.profile.WiFiZones);
    EXPECT_FALSE(s.profile.IMS_Defaults_Ready);
    EXPECT_FALSE(s.profile.Domain_Name_Mode);
    EXPECT_FALSE(s.profile.Install_Loaded);
    EXPECT_FALSE(s.profile.Bonus_Loaded);
    EXPECT_EQ(s.store.RF_Count, 0);
    EXPECT_EQ(s.store.IP_Count, 0);
    EXPECT_FALSE(s.store.RF_Present || s.store.IP_Present || s.store.WiFi_Present);
}

TEST(ResetValues, PairsRowsInTableOrderAndKeepsStructureFields)
{
    AppFolder app;
    Session& s = app.session();
    // Structure fields are the working database's own; a reset must not copy them.
    exec(s.paths.working, "UPDATE Install SET BoxName = 'cboMine' WHERE MenuNum = 1;"
                          "UPDATE Install SET InsVal = 99 WHERE MenuNum = 2;"
                          "UPDATE Bonus SET objName = 'txtMine', CateVal = 77 WHERE rowid = (SELECT min(rowid) FROM Bonus)");
    s.profile.Install_Loaded = true;
    s.profile.Bonus_Loaded = true;

    Reset_Install_Values(s);
    Reset_Bonus_Values(s);
    EXPECT_EQ(scalarText(s.paths.working, "SELECT BoxName FROM Install WHERE MenuNum = 1"), "cboMine");
    EXPECT_EQ(scalar(s.paths.working, "SELECT InsVal FROM Install WHERE MenuNum = 2"),
              scalar(s.paths.empty, "SELECT InsVal FROM Install WHERE MenuNum = 2"));
    EXPECT_EQ(scalarText(s.paths.working, "SELECT objName FROM Bonus WHERE rowid = (SELECT min(rowid) FROM Bonus)"), "txtMine");
    EXPECT_EQ(scalar(s.paths.working, "SELECT CateVal FROM Bonus WHERE rowid = (SELECT min(rowid) FROM Bonus)"),
              scalar(s.paths.empty, "SELECT CateVal FROM Bonus WHERE rowid = (SELECT min(rowid) FROM Bonus)"));
    EXPECT_FALSE(s.profile.Install_Loaded);
    EXPECT_FALSE(s.profile.Bonus_Loaded);
}

TEST(ResetValues, ADatabaseErrorEndsSilentlyAndKeepsTheLoadedFlag)
{
    AppFolder app;
    Session& s = app.session();
    exec(s.paths.empty, "DROP TABLE Install");
    s.profile.Install_Loaded = true;
    Reset_Install_Values(s);
    EXPECT_TRUE(s.profile.Install_Loaded);
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST(DbText, KeepsNulPaddingOfAStoredLabel)
{
    AppFolder app;
    Session& s = app.session();
    // "News" padded with NUL characters to 17, as the map editor stores labels.
    exec(s.paths.working, "INSERT INTO RF_Channel_Map (Logical, label) VALUES (1, 'News' || char(0,0,0,0,0,0,0,0,0,0,0,0,0))");
    SQLite::Database db(s.paths.working.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement q(db, "SELECT label FROM RF_Channel_Map");
    ASSERT_TRUE(q.executeStep());
    const QString label = db::text(q.getColumn(0));
    EXPECT_EQ(label.size(), 17);
    EXPECT_EQ(label, QString("News") + QString(13, QChar(0)));
}
