// The working maps' run-wide values and lookups over a fresh copy of the delivered databases.
#include "channelmap/WorkingMaps.h"
#include "support/StoreRows.h"

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

// Every count and presence flag starts non-zero or true, so each reset the RF clear makes shows up
// below. The IP values read back as 4 and true show what that clear left alone.
TEST(ClearWorkingMap, ClearsRowsCountsAndPresence)
{
    AppFolder app;
    Session& s = app.session();
    addRFRow(s.paths.working, 2);
    addIPRow(s.paths.working, 7);
    s.store = {3, 4, true, true, true, false, false};
    // List_Saved starts true, so the check after the clear shows that clearing a map does not
    // touch the list's saved state.
    s.list.List_Saved = true;

    Clear_Working_Map(s, MapKind::RF);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM RF_Channel_Map"), 0);
    EXPECT_EQ(scalar(s.paths.working, "SELECT count(*) FROM IP_Channel_Map"), 1);
    EXPECT_FALSE(s.store.RF_Present);
    EXPECT_EQ(s.store.RF_Count, 0);
    EXPECT_TRUE(s.store.IP_Present);
    EXPECT_EQ(s.store.IP_Count, 4);
    EXPECT_TRUE(s.store.WiFi_Present);
    EXPECT_TRUE(s.list.List_Saved);

    // An empty table still clears the flags.
    Clear_Working_Map(s, MapKind::IP);
    // The call just above already removed the one IP row, so this call meets an empty table: it
    // must still succeed and leave the IP flag and count at false and 0.
    Clear_Working_Map(s, MapKind::IP);
    EXPECT_FALSE(s.store.IP_Present);
    EXPECT_EQ(s.store.IP_Count, 0);
}


TEST(GetLogoText, RangeKnownAndUnknownNumbers)
{
    AppFolder app;
    Session& s = app.session();
    // The padded label checks that Get_Logo_Text trims surrounding spaces. Deleting row 100 makes
    // 100 an in-range number that has no match in the table.
    exec(s.paths.reference, "UPDATE Logo SET logo = '  17 - Test Icon  ' WHERE logo_num = 17;"
                            "DELETE FROM Logo WHERE logo_num = 100");
    auto& shown = app.prompter().shown;

    EXPECT_EQ(Get_Logo_Text(s, 17), "17 - Test Icon");
    EXPECT_TRUE(shown.empty());

    // -1, 254 and 255 each give empty text and raise no message box.
    for (int outside : {-1, 254, 255}) {
        EXPECT_EQ(Get_Logo_Text(s, outside), "") << outside;
        EXPECT_TRUE(shown.empty()) << outside;
    }

    // An in-range number missing from Logo also gives empty text, but shows exactly one Ok box,
    // with no icon, under the application title.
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
    addIPRow(s.paths.working, 5);
    addRFRow(s.paths.working, 6);

    // Logical 5 is only in the IP map, so an RF lookup of it finds nothing: Found_RF becomes false
    // and Found_IP keeps the value it had, false or true.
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

    // A match in one map also clears the other map's flag: Found_IP, true after the IP lookup
    // above, is false after this RF match.
    Find_Logical(s, 6, MapKind::RF);
    EXPECT_TRUE(s.store.Found_RF);
    EXPECT_FALSE(s.store.Found_IP);
}

