// Clearing and resetting the working store, the project file's `raw` table and the NVRAM
// version lookup, over a fresh copy of the delivered databases.
#include "installer/ChassisTemplates.h"
#include "installer/ProjectFile.h"
#include "installer/WorkingProfile.h"
#include "installer/WorkingStore.h"
#include "support/StoreRows.h"

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

// Clearing the zones deletes every WiFi row and turns WiFi_Present off.
TEST(ClearWiFiZones, ClearsRowsAndPresence)
{
    AppFolder app;
    Session& s = app.session();
    exec(s.paths.working, "INSERT INTO WiFi (WiFiZone, SSID, Security, Key) VALUES (1, 'Guest', 0, '')");
    s.store.WiFi_Present = true;
    Clear_WiFi_Zones(s);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM WiFi"), 0);
    EXPECT_FALSE(s.store.WiFi_Present);
}

// Clear_Raw empties only the raw table: the working store's RF channel row and the List_Saved flag
// stay as they were.
TEST(ClearRaw, DeletesRawRowsOnly)
{
    AppFolder app;
    Session& s = app.session();
    exec(s.paths.working, "INSERT INTO raw (ChassisID, PTCNVRAMver, MenuItemZero) VALUES (42, 12, 0)");
    addRFRow(s.paths.working, 1);
    s.list.List_Saved = true;
    Clear_Raw(s);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM raw"), 0);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM RF_Channel_Map"), 1);
    EXPECT_TRUE(s.list.List_Saved);
}


// The chassis is passed by reference and may come back changed. Unlisted 47 and 48 give versions
// 11 and 12 and become 42, any other unlisted chassis gives 255 and keeps its number, and a listed
// chassis gives its first listed version.
TEST(GetNVRAMVersion, ListedUnlistedAndRenamedChassis)
{
    AppFolder app;
    Session& s = app.session();
    // Chassis 42 may be listed more than once; the row with the lowest rowid gives the expected
    // version.
    const int first42 = static_cast<int>(
        scalar(s.paths.reference, "SELECT VerPTCNVRAM FROM Chassis_List WHERE ChassisNum = 42 ORDER BY rowid LIMIT 1"));
    ASSERT_NE(first42, -1) << "the reference data lists chassis 42";
    // None of 47, 48 and 9999 may be listed, or the cases below would reach the listed path
    // instead.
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


// Reset_All blanks the working RF, IP, Wi-Fi, menu and bonus tables and resets every session field
// set here. The working raw row and the list database's channel are kept.
TEST(ResetAll, BlanksWorkingStoreAndStateButNotRawOrList)
{
    AppFolder app;
    Session& s = app.session();
    addRFRow(s.paths.working, 1);
    addIPRow(s.paths.working, 2);
    exec(s.paths.working, "INSERT INTO WiFi (WiFiZone, SSID, Security, Key) VALUES (1, 'Guest', 2, 'secret');"
                          "INSERT INTO raw (ChassisID, PTCNVRAMver, MenuItemZero) VALUES (42, 12, 0);"
                          "UPDATE Install SET InsVal = 7, InsDefault = 3, Iactive = 1, Caption = 'X', OptDisable = '1', "
                          "OptCaption = 'a,b';"
                          "UPDATE Bonus SET CateVal = 9, CateDefault = 4, CateActive = 1, ValidCategory = 1, Caption = 'Y', "
                          "CateTxt = 'host.example'");
    // This channel is in the list database, which the reset must not touch.
    addRFRow(s.paths.list, 3);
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

    // Each table is compared with its copy in the empty database, so the expected contents come
    // from that database rather than from literals.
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
    // The version resets to 255, not 0, which is the same value Get_NVRAM_Version gives an
    // unlisted chassis.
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


// Both resets copy values from the empty database, pair rows in table order and turn the matching
// Loaded flag off. The BoxName and objName set here show that structure columns are kept.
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
    // Bonus rows are paired by rowid, so the first row on each side is the pair compared.
    EXPECT_EQ(scalarText(s.paths.working, "SELECT objName FROM Bonus WHERE rowid = (SELECT min(rowid) FROM Bonus)"), "txtMine");
    EXPECT_EQ(scalar(s.paths.working, "SELECT CateVal FROM Bonus WHERE rowid = (SELECT min(rowid) FROM Bonus)"),
              scalar(s.paths.empty, "SELECT CateVal FROM Bonus WHERE rowid = (SELECT min(rowid) FROM Bonus)"));
    EXPECT_FALSE(s.profile.Install_Loaded);
    EXPECT_FALSE(s.profile.Bonus_Loaded);
}


// With Install dropped from the empty database, the reset has no source to read. It returns
// without any prompt and leaves Install_Loaded set.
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
