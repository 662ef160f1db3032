// The working profile: templates copied into the Install and Bonus rows, single values written.
#include "installer/ChassisTemplates.h"
#include "installer/WorkingProfile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::scalar;
using tavro::test::scalarText;
using tavro::test::tableDump;

namespace {

// Chassis 210 version 1: a three-item template and a three-row bonus template with Null,
// empty and inactive rows.
void addWorkingChassis(const QString& ref)
{
    // The template tables go into the reference database, and the Chassis_List row names them as
    // IMTemplate and BonusTemplate, so Get_Chassis_Template(s, 210, 1) finds them. Item 2 and
    // bonus row (1, 2) are inactive, item 3 has a Null default and caption with an empty
    // OptDisable, and bonus row (2, 1) has ValidCategory 0.
    exec(ref, R"sql(
CREATE TABLE IMS_W (MenuNum INTEGER, InsDefault INTEGER, Iactive INTEGER, Caption TEXT, OptDisable TEXT, OptCaption TEXT);
INSERT INTO IMS_W VALUES (1, 5, 1, 'Cap1', '2', 'a,b'), (2, 7, 0, 'Cap2', '1', 'x'), (3, NULL, 1, NULL, '', NULL);
CREATE TABLE Bonus_W (CategoryID INTEGER, CateNum INTEGER, CateDefault INTEGER, CateActive INTEGER, ValidCategory INTEGER,
                      Caption TEXT, OptDisable TEXT, OptCaption TEXT);
INSERT INTO Bonus_W VALUES (1, 1, 16, 1, 1, 'Wake', NULL, NULL), (1, 2, NULL, 0, 1, 'X', '1', 'y'), (2, 1, 5, 1, 0, NULL, '', '');
INSERT INTO Chassis_List (ChassisNum, VerPTCNVRAM, ModelText, IMTemplate, BonusTemplate, IMPacketType, WiFiZones,
                          PreTLXModel, InDefaultList, Region) VALUES (210, 1, 'Working Test', 'IMS_W', 'Bonus_W', 11, 1, 0, 1, 0);
)sql");
}

// Packs one Install row as InsVal|InsDefault|Iactive|Caption|OptDisable|OptCaption, with coalesce
// writing a Null as 'null'; InsDefault and Iactive are not wrapped, so a Null in either would make
// the whole SQLite concatenation Null.
std::string installRow(const Session& s, int item)
{
    return scalarText(s.paths.working, "SELECT coalesce(InsVal, 'null') || '|' || InsDefault || '|' || Iactive || '|' || "
                                       "coalesce(Caption, 'null') || '|' || coalesce(OptDisable, 'null') || '|' || "
                                       "coalesce(OptCaption, 'null') FROM Install WHERE MenuNum = " +
                                           std::to_string(item))
        .toStdString();
}

// Packs a Bonus row the same way as
// CateVal|CateDefault|CateActive|ValidCategory|Caption|OptDisable; OptCaption is left out, and
// CateVal, CateActive and ValidCategory are not wrapped in coalesce.
std::string bonusRow(const Session& s, int c, int k)
{
    return scalarText(s.paths.working,
                      "SELECT CateVal || '|' || coalesce(CateDefault, 'null') || '|' || CateActive || '|' || ValidCategory || "
                      "'|' || coalesce(Caption, 'null') || '|' || coalesce(OptDisable, 'null') FROM Bonus WHERE CategoryID = " +
                          std::to_string(c) + " AND CateNum = " + std::to_string(k))
        .toStdString();
}

} // namespace

// Without Apply_Defaults, the menu load fills InsDefault and Iactive, plus the captions and
// options of active items. It leaves every InsVal Null, then reports the defaults as ready and the
// Install values as not loaded.
TEST(LoadDefaults, TemplateRowsReachOnlyWhatTheyGiveAndActiveItems)
{
    AppFolder app;
    Session& s = app.session();
    addWorkingChassis(s.paths.reference);
    Get_Chassis_Template(s, 210, 1);
    Load_IMS_Defaults(s);
    EXPECT_EQ(installRow(s, 1), "null|5|1|Cap1|2|a,b");
    EXPECT_EQ(installRow(s, 2), "null|7|0|#2 AC ON|null|null"); // inactive: captions and options untouched
    EXPECT_EQ(installRow(s, 3), "null|0|1|#3 Tuning Band|null|null"); // Null default and caption, empty list: kept
    EXPECT_EQ(installRow(s, 4), "null|0|0|#4 Start Channel|null|null"); // not in the template
    EXPECT_TRUE(s.profile.IMS_Defaults_Ready);
    EXPECT_FALSE(s.profile.Install_Loaded);

    // With the request set, the same load also copies each default into InsVal (5, 7 and item 3's
    // 0), marks Install as loaded and clears the request. Item 4 is absent from the template, so
    // its value stays Null.
    s.profile.Apply_Defaults = true;
    Load_IMS_Defaults(s);
    EXPECT_EQ(installRow(s, 1), "5|5|1|Cap1|2|a,b");
    EXPECT_EQ(installRow(s, 2), "7|7|0|#2 AC ON|null|null");
    EXPECT_EQ(installRow(s, 3), "0|0|1|#3 Tuning Band|null|null");
    EXPECT_EQ(installRow(s, 4), "null|0|0|#4 Start Channel|null|null");
    EXPECT_TRUE(s.profile.Install_Loaded);
    EXPECT_FALSE(s.profile.Apply_Defaults);

    // Bonus rows follow the same rules: active row (1, 1) takes value 16 and caption Wake, while
    // inactive row (1, 2) keeps its blank caption and options rather than 'X' and '1'.
    s.profile.Apply_Defaults = true;
    Load_Bonus_Defaults(s);
    EXPECT_EQ(bonusRow(s, 1, 1), "16|16|1|1|Wake|null");
    EXPECT_EQ(bonusRow(s, 1, 2), "0|0|0|1|null|null");  // inactive; Null default keeps the blank one
    EXPECT_EQ(bonusRow(s, 2, 1), "5|5|1|0|null|null");  // validity copied as it is
    EXPECT_TRUE(s.profile.Bonus_Loaded);
    EXPECT_TRUE(s.profile.Bonus_Defaults_Ready);
    EXPECT_FALSE(s.profile.Apply_Defaults);
}

// A chassis without a template turns the matching Ready flag off. On the bonus side it also leaves
// the table exactly as dumped, with Bonus_Loaded off.
TEST(LoadDefaults, NoTemplateClearsReadyAndChangesNothing)
{
    AppFolder app;
    Session& s = app.session();
    Get_Chassis_Template(s, 5, 12); // Null bonus template
    s.profile.Bonus_Defaults_Ready = true;
    const std::string before = tableDump(s.paths.working, "Bonus");
    s.profile.Apply_Defaults = true;
    Load_Bonus_Defaults(s);
    EXPECT_FALSE(s.profile.Bonus_Defaults_Ready);
    EXPECT_FALSE(s.profile.Bonus_Loaded);
    EXPECT_FALSE(s.profile.Apply_Defaults); // a request is never left for a later load
    EXPECT_EQ(tableDump(s.paths.working, "Bonus"), before);

    // Chassis 0 version 255 gives no menu template in this data, so the IMS load clears its flag
    // the same way.
    Get_Chassis_Template(s, 0, 255);
    s.profile.IMS_Defaults_Ready = true;
    Load_IMS_Defaults(s);
    EXPECT_FALSE(s.profile.IMS_Defaults_Ready);
}

TEST(SaveItemValue, StoresAndMarksTheProjectChanged)
{
    AppFolder app;
    Session& s = app.session();
    s.project.Project_Title = "hotel.rml";
    // A stored value marks the project as not current, and that is what makes the status refresh
    // report an empty title.
    ASSERT_TRUE(Save_Item_Value(s, 7, 30));
    EXPECT_EQ(scalar(s.paths.working, "SELECT InsVal FROM Install WHERE MenuNum = 7"), 30);
    EXPECT_FALSE(s.project.Project_Current);
    EXPECT_EQ(s.project.Project_Title, ""); // the status refresh blanks it
    EXPECT_TRUE(app.prompter().shown.empty());

    // Every refusal below must leave Install unchanged; this dump is compared after the last one.
    const std::string before = tableDump(s.paths.working, "Install");
    // Item 128 is refused with a Warning prompt of empty text, unlike the Invalid Entry message
    // that out-of-range values get.
    EXPECT_FALSE(Save_Item_Value(s, 128, 1));
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, "");
    EXPECT_EQ(app.prompter().shown[0].title, "TAVRO");
    EXPECT_EQ(app.prompter().shown[0].icon, Icon::Warning);

    // Values must lie in 0 to 255. 256 and -1 each add one Invalid Entry prompt, which makes three
    // prompts counting the first.
    EXPECT_FALSE(Save_Item_Value(s, 7, 256));
    EXPECT_FALSE(Save_Item_Value(s, 7, -1));
    ASSERT_EQ(app.prompter().shown.size(), 3u);
    EXPECT_EQ(app.prompter().shown[1].title, "Invalid Entry");
    EXPECT_EQ(app.prompter().shown[1].text,
              "Installer Menu item #7 cannot take the value 256: an item's value is a number from 0 to 255.");
    EXPECT_EQ(tableDump(s.paths.working, "Install"), before);
}

// Category 8 position 3 holds the domain name: its text goes to CateTxt and Domain_Name_Mode turns
// on. Category 2 position 3 is an address byte and turns the mode off, while position 6 leaves it
// as it is.
TEST(SaveCategoryValue, DomainNameAndAddressSetTheServerForm)
{
    AppFolder app;
    Session& s = app.session();
    const auto cateVal = [&](int c, int k) {
        return scalar(s.paths.working, "SELECT CateVal FROM Bonus WHERE CategoryID = " + std::to_string(c) +
                                           " AND CateNum = " + std::to_string(k));
    };

    ASSERT_TRUE(Save_Category_Value(s, 8, 3, 99, "vantix.hotel.example"));
    EXPECT_EQ(scalarText(s.paths.working, "SELECT CateTxt FROM Bonus WHERE CategoryID = 8 AND CateNum = 3"),
              "vantix.hotel.example");
    EXPECT_EQ(cateVal(8, 3), 0); // the value argument is not stored
    EXPECT_TRUE(s.profile.Domain_Name_Mode);
    EXPECT_FALSE(s.project.Project_Current);

    ASSERT_TRUE(Save_Category_Value(s, 2, 6, 31));
    EXPECT_EQ(cateVal(2, 6), 31);
    EXPECT_TRUE(s.profile.Domain_Name_Mode); // the port leaves it

    ASSERT_TRUE(Save_Category_Value(s, 2, 3, 168));
    EXPECT_EQ(cateVal(2, 3), 168);
    EXPECT_FALSE(s.profile.Domain_Name_Mode); // an address byte clears it

    ASSERT_TRUE(Save_Category_Value(s, 1, 2, -6)); // a signed offset
    EXPECT_EQ(cateVal(1, 2), -6);
    EXPECT_TRUE(app.prompter().shown.empty());
}

// Each case is refused with exactly one Warning prompt and nothing is stored, so the Bonus table,
// Domain_Name_Mode and Project_Current all end as they began.
TEST(SaveCategoryValue, RefusesWhatATLXFileCannotCarry)
{
    struct Case {
        int category, position, value;
        QString domain;
        const char* text;
    };
    // A domain name is refused if it has a blank, is empty, is longer than 253 characters (the
    // message quotes the first 20 and gives the count) or holds a character outside ISO 8859-1. A
    // value must fit in -128 to 255, and a missing row gives an empty message.
    const Case cases[] = {
        {8, 3, 0, "vantix hotel", "The Vantix IP Domain Name may not hold blanks."},
        {8, 3, 0, "", "Vantix IP Domain Name\r\nDNS Entry Required!"},
        {8, 3, 0, QString(254, QLatin1Char('a')), "The Vantix IP Domain Name may hold at most 253 characters; "
                                                  "\"aaaaaaaaaaaaaaaaaaaa...\" has 254."},
        {8, 3, 0, QStringLiteral("h\u00F4tel.\u20AC"), "The Vantix IP Domain Name holds the character \"\u20AC\", which a "
                                                       "TLX file cannot carry (only the ISO 8859-1 characters can be used)."},
        {2, 3, 256, {}, "The bonus value (2, 3) cannot take the value 256: it must fit in one byte (-128 to 255)."},
        {1, 2, -129, {}, "The bonus value (1, 2) cannot take the value -129: it must fit in one byte (-128 to 255)."},
        {4, 1, 0, {}, ""}, // no such row
    };
    AppFolder app;
    Session& s = app.session();
    const std::string before = tableDump(s.paths.working, "Bonus");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        app.prompter().shown.clear();
        EXPECT_FALSE(Save_Category_Value(s, c.category, c.position, c.value, c.domain));
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        EXPECT_EQ(app.prompter().shown[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(app.prompter().shown[0].icon, Icon::Warning);
    }
    EXPECT_EQ(tableDump(s.paths.working, "Bonus"), before);
    EXPECT_FALSE(s.profile.Domain_Name_Mode);
    EXPECT_TRUE(s.project.Project_Current);
}

// With a current project, no IP channels and no menu defaults, the status repeats the stored title
// and chassis text and keeps New and Restore off. Once all three change, both turn on, and the
// project no longer being current blanks the title in both the status and the session.
TEST(CheckInstallStatus, ReportsWhatTheWindowShows)
{
    AppFolder app;
    Session& s = app.session();
    s.project.Project_Title = "hotel.rml";
    s.profile.Model_Text = "76-3: Resort 43in Smart LED";
    InstallStatus st = Check_Install_Status(s);
    EXPECT_EQ(st.projectTitle, "hotel.rml");
    EXPECT_EQ(st.chassisText, "76-3: Resort 43in Smart LED");
    EXPECT_FALSE(st.newEnabled);
    EXPECT_FALSE(st.restoreEnabled);

    s.store.IP_Present = true;
    s.profile.IMS_Defaults_Ready = true;
    s.project.Project_Current = false;
    st = Check_Install_Status(s);
    EXPECT_EQ(st.projectTitle, "");
    EXPECT_EQ(s.project.Project_Title, "");
    EXPECT_TRUE(st.newEnabled);
    EXPECT_TRUE(st.restoreEnabled);
}
