// Emptying list tables and the whole configuration list.
#include "configlist/ConfigList.h"
#include "support/StoreRows.h"

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

// Checks that emptying one list table removes its rows and marks the list unsaved, even when the
// table was already empty, without touching the working store's RF count or presence flag.
// Emptying the whole list database clears all six list tables and ends with the list saved and
// holding no items.
TEST(ClearListTable, MarksListUnsavedAndLeavesWorkingCounts)
{
    AppFolder app;
    Session& s = app.session();
    s.store.RF_Count = 5;
    s.store.RF_Present = true;
    // The single RF row gives the first clear something to remove, so the count of 0 afterwards
    // shows the clear did act.
    addRFRow(s.paths.list, 1);

    Clear_List_Table(s, "RF_Channel_Map");
    EXPECT_EQ(scalar(s.paths.list, "SELECT count(*) FROM RF_Channel_Map"), 0);
    EXPECT_FALSE(s.list.List_Saved);
    EXPECT_EQ(s.store.RF_Count, 5);
    EXPECT_TRUE(s.store.RF_Present);

    // The flag is set to saved first so the assertion below proves that clearing an empty table
    // still marks the list unsaved.
    s.list.List_Saved = true;
    Clear_List_Table(s, "Setup_Menu"); // empty table: still unsaved
    EXPECT_FALSE(s.list.List_Saved);
}


TEST(ClearListDatabase, EmptiesEveryListTableAndEndsSaved)
{
    AppFolder app;
    Session& s = app.session();
    addRFRow(s.paths.list, 1);
    addIPRow(s.paths.list, 2);
    // The four packet tables each get the same row, so every table the clear must reach starts
    // with a row in it.
    for (const char* t : {"Installer_Menu", "Bonus_Menu", "Setup_Menu", "WiFi_Zones"})
        exec(s.paths.list, std::string("INSERT INTO ") + t +
                               " (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) VALUES (3, 42, 12, 0, 2, '1 2')");
    // Both flags start opposite to their expected end state, so each assertion below proves the
    // clear changed it.
    s.list.List_Has_Items = true;
    s.list.List_Saved = false;

    Clear_List_Database(s);
    for (const char* t : {"RF_Channel_Map", "IP_Channel_Map", "Installer_Menu", "Bonus_Menu", "Setup_Menu", "WiFi_Zones"})
        EXPECT_EQ(scalar(s.paths.list, std::string("SELECT count(*) FROM ") + t), 0) << t;
    EXPECT_FALSE(s.list.List_Has_Items);
    EXPECT_TRUE(s.list.List_Saved);
}

