// Opening project files the tests build: the RF map and the Installer Menu values come in,
// bonus values and Wi-Fi zones are cleared, and a file that cannot be read says why.
#include "installer/ProjectFile.h"
#include "installer/WorkingStore.h"
#include "support/TestSupport.h"

#include "WorkingStateFixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::scalar;
using tavro::test::scalarText;
using tavro::test::tableDump;

namespace {

// The raw table of a project layout with `fields` columns (MenuItemZero, ChassisID and
// PTCNVRAMver where the layout has them) and one row.
std::string rawTable(int fields, int itemZero, int chassis, int version)
{
    // Command and page plus Data0 to Data31 make the 34 columns every layout starts with; the
    // counts below build on them.
    std::string cols = "Command INTEGER, page INTEGER";
    for (int i = 0; i < 32; ++i)
        cols += ", Data" + std::to_string(i) + " INTEGER";
    // The column list and the value list grow side by side, so the chassis fields only appear in
    // the INSERT when the table has them.
    std::string row = "INSERT INTO raw (Command, page";
    std::string vals = "VALUES (0, 0";
    // At 37 fields or more the layout carries MenuItemZero and ChassisID; at 36 or fewer it has
    // neither, which the layout test expects to read as an unknown chassis.
    if (fields >= 37) {
        cols += ", MenuItemZero INTEGER, ChassisID INTEGER";
        row += ", MenuItemZero, ChassisID";
        vals += ", " + std::to_string(itemZero) + ", " + std::to_string(chassis);
    }
    // Only a 38-field or wider layout names its NVRAM version; at 37 the import has to find the
    // version from the chassis alone.
    if (fields >= 38) {
        cols += ", PTCNVRAMver INTEGER";
        row += ", PTCNVRAMver";
        vals += ", " + std::to_string(version);
    }
    // How many columns are already named. For 38 fields: 34 + 2 + 1 = 37, so one Spare37 column
    // brings the total to 38. For 37: 34 + 2 = 36 plus Spare36. For 36: 34 plus Spare34 and
    // Spare35. For 40: 37 plus Spare37 to Spare39.
    const int have = 34 + (fields >= 37 ? 2 : 0) + (fields >= 38 ? 1 : 0);
    for (int i = have; i < fields; ++i)
        cols += ", Spare" + std::to_string(i) + " INTEGER";
    // A first row that is not the last: the last row names the chassis.
    return "CREATE TABLE raw (" + cols + "); INSERT INTO raw (Command) VALUES (9); " + row + ") " + vals + ");";
}

// Two RF channels. The first has an empty logo text and attributes 'EO'; the second has logo 7
// with its own text. Both show up, in that order and in the working map's own column order, in the
// dump the first test checks.
const std::string kChannels = R"sql(
CREATE TABLE Cannel_Map (Logical INTEGER, Physical INTEGER, Major INTEGER, Minor INTEGER, logo_num INTEGER,
                         logo_text TEXT, label TEXT, Attrib TEXT);
INSERT INTO Cannel_Map VALUES (12, 12, 12, 1, 255, '', 'News', 'EO'), (3, 3, 3, 0, 7, '7 - Weather', 'Weather', '');
)sql";

// A Cannel_Map with the expected fields but no rows, for tests that need a readable file whose
// channel map is empty.
const std::string kNoChannels = R"sql(
CREATE TABLE Cannel_Map (Logical INTEGER, Physical INTEGER, Major INTEGER, Minor INTEGER, logo_num INTEGER,
                         logo_text TEXT, label TEXT, Attrib TEXT);
)sql";

// Items 1..8; item 3 inactive in the project's chassis.
const std::string kInstall = R"sql(
CREATE TABLE Install (MenuNum INTEGER, InsVal INTEGER, InsDefault INTEGER, Iactive INTEGER);
INSERT INTO Install VALUES (1, 2, 0, 1), (2, 1, 0, 1), (3, 0, 1, 0), (4, 7, 255, 1), (5, 1, 0, 1), (6, 0, 0, 1),
                           (7, 30, 18, 1), (8, 5, 0, 1);
)sql";

// Each test gets its own AppFolder, whose session holds the working database paths, the store and
// profile flags, and a prompter that records dialogs instead of showing them.
class ProjectFileTest : public ::testing::Test {
protected:
    Session& s() { return app.session(); }

    // Writes a project database into the app folder by running the given SQL against a new file,
    // and returns its full path for Open_RML_File.
    QString project(const std::string& name, const std::string& sql)
    {
        const QString path = QDir(app.dir()).filePath(QString::fromStdString(name));
        exec(path, sql);
        return path;
    }

    // Some working state an import must replace or keep.
    void workingState()
    {
        // Puts a known working state in place before an import. Other tests show that it leaves
        // one RF channel, an IP map, Wi-Fi zones, Bonus rows with CateVal 99 and Bonus_Loaded set.
        tavro::test::putWorkingState(s());
    }

    // The value of one Installer Menu item as the working database holds it after an import, not
    // as the project file holds it.
    long long item(int n) { return scalar(s().paths.working, "SELECT InsVal FROM Install WHERE MenuNum = " + std::to_string(n)); }

    AppFolder app;
};

} // namespace

// A project with channels replaces the RF map row for row and empties the IP map. The counts and
// presence flags follow the new maps, and a successful open shows no dialog.
TEST_F(ProjectFileTest, ChannelsReplaceBothMapsWithoutZoneRestrictions)
{
    workingState();
    const QString path = project("hotel.rml", kChannels + rawTable(38, 0, 42, 12) + kInstall);
    const ProjectOpenResult r = Open_RML_File(s(), path);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.error, "");
    // Both project rows arrive in their file order. The project's label moves ahead of logo_num,
    // and the working table has trailing fields that the import leaves empty.
    EXPECT_EQ(tableDump(s().paths.working, "RF_Channel_Map"), "12|12|12|1|News|255||EO||\n3|3|3|0|Weather|7|7 - Weather|||\n");
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM IP_Channel_Map"), 0);
    EXPECT_EQ(s().store.RF_Count, 2);
    EXPECT_TRUE(s().store.RF_Present);
    EXPECT_FALSE(s().store.IP_Present);
    EXPECT_EQ(s().store.IP_Count, 0);
    // The title is only the file name, while the path keeps the full location. Project_Current
    // marks the opened file as the current project.
    EXPECT_EQ(s().project.Project_Title, "hotel.rml");
    EXPECT_EQ(s().project.Project_Path, path);
    EXPECT_TRUE(s().project.Project_Current);
    EXPECT_TRUE(app.prompter().shown.empty());
}

// An empty Cannel_Map is not an error, and the import keeps the maps it had. The Wi-Fi zones and
// the bonus rows still go, which shows that clearing them does not depend on the channel map.
TEST_F(ProjectFileTest, EmptyChannelMapKeepsBothWorkingMapsButClearsBonusAndWiFi)
{
    workingState();
    // Dumps taken before the import, so the maps can be compared exactly afterwards.
    const std::string rf = tableDump(s().paths.working, "RF_Channel_Map");
    const std::string ip = tableDump(s().paths.working, "IP_Channel_Map");
    ASSERT_TRUE(Open_RML_File(s(), project("empty.rml", kNoChannels + rawTable(38, 0, 42, 12) + kInstall)).complete);
    EXPECT_EQ(tableDump(s().paths.working, "RF_Channel_Map"), rf);
    EXPECT_EQ(tableDump(s().paths.working, "IP_Channel_Map"), ip);
    // The single RF channel put in place by workingState is still counted.
    EXPECT_EQ(s().store.RF_Count, 1);
    EXPECT_TRUE(s().store.IP_Present);
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM WiFi"), 0);
    EXPECT_FALSE(s().store.WiFi_Present);
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM Bonus WHERE CateVal = 99"), 0);
    EXPECT_FALSE(s().profile.Bonus_Loaded);
}

// The raw row gives item zero 4, chassis 42 and version 11. The model text is looked up from the
// chassis and version as "42-11: ...".
TEST_F(ProjectFileTest, ValuesComeInWithTheChassisDefaults)
{
    workingState();
    ASSERT_TRUE(Open_RML_File(s(), project("p.rml", kChannels + rawTable(38, 4, 42, 11) + kInstall)).complete);
    EXPECT_EQ(s().profile.ChassisID, 42);
    EXPECT_EQ(s().profile.PTCNVRAMver, 11);
    EXPECT_EQ(s().profile.MenuItemZero, 4);
    EXPECT_EQ(s().profile.Model_Text, "42-11: Lodge 32in LED");
    EXPECT_TRUE(s().profile.IMS_Defaults_Ready);
    EXPECT_TRUE(s().profile.Install_Loaded);
    EXPECT_TRUE(s().project.Has_Profile);
    EXPECT_EQ(item(1), 2);
    // The project row for item 3 has Iactive 0, so its InsVal of 0 is not taken. The item gets 1
    // instead, and the project's Iactive of 0 is kept.
    EXPECT_EQ(item(3), 1); // inactive in the project: the default
    EXPECT_EQ(scalar(s().paths.working, "SELECT Iactive FROM Install WHERE MenuNum = 3"), 0);
    EXPECT_EQ(item(7), 30);
    // Fewer project rows than items: the rest take their defaults, whatever they held.
    EXPECT_EQ(item(9), 63);
    EXPECT_EQ(item(15), 1);
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM Install WHERE InsVal IS NULL"), 0);
}

// Older layouts are told apart only by how many fields the raw table has. Each case starts from a
// fresh working database and a full reset, so nothing carries over from the case before it.
TEST_F(ProjectFileTest, LayoutGenerationsByRawFieldCount)
{
    struct Case {
        int fields, chassis, version;
        // What the import should settle on. For 37-field files the chassis ID may be rewritten,
        // and the version is looked up, because the file holds no PTCNVRAMver.
        int wantChassis, wantVersion, wantItemZero;
        const char* model;
    };
    const Case cases[] = {
        {38, 76, 3, 76, 3, 4, "76-3: Resort 43in Smart LED"},
        {37, 47, 0, 42, 11, 4, "42-11: Lodge 32in LED"},  // an old name of chassis 42
        {37, 48, 0, 42, 12, 4, "42-12: Lodge 32in LED Eco"},
        {37, 76, 0, 76, 3, 4, "76-3: Resort 43in Smart LED"}, // the version of the chassis' first row
        {36, 76, 3, 0, 255, 0, "Unknown"},
        {40, 94, 1, 94, 1, 4, "94-1: Resort 50in Smart LED"},
    };
    // SCOPED_TRACE tags any failure with the expected model text, so it is clear which layout
    // failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        app.freshWorkingDatabase();
        Reset_All(s());
        const QString path = project("raw" + std::to_string(c.fields) + "_" + std::to_string(c.chassis) + ".rml",
                                     kNoChannels + rawTable(c.fields, 4, c.chassis, c.version) + kInstall);
        ASSERT_TRUE(Open_RML_File(s(), path).complete);
        EXPECT_EQ(s().profile.ChassisID, c.wantChassis);
        EXPECT_EQ(s().profile.PTCNVRAMver, c.wantVersion);
        EXPECT_EQ(s().profile.MenuItemZero, c.wantItemZero);
        EXPECT_EQ(s().profile.Model_Text, c.model);
        // Every layout opens with zone 0, and item 7 takes the project's 30 in each case.
        EXPECT_EQ(s().profile.Zone, 0);
        EXPECT_EQ(item(7), 30);
    }
}

// Two Install tables that cannot serve as a profile: one whose first item has a NULL value, and
// one with no rows. Either way the profile of an earlier import stays, while the Wi-Fi zones and
// bonus rows are still cleared and the title still changes.
TEST_F(ProjectFileTest, NullFirstValueOrNoItemsLeaveTheProfile)
{
    const std::string nullFirst = "CREATE TABLE Install (MenuNum INTEGER, InsVal INTEGER, Iactive INTEGER);"
                                  "INSERT INTO Install VALUES (1, NULL, 1), (2, 5, 1);";
    const std::string noItems = "CREATE TABLE Install (MenuNum INTEGER, InsVal INTEGER, Iactive INTEGER);";
    int n = 0;
    for (const std::string& install : {nullFirst, noItems}) {
        // The counter puts a different tag into each pass's file names, which keeps the two
        // passes' project files apart.
        const std::string tag = std::to_string(++n);
        // A profile opened before: its values stay, even after a project that had values.
        app.freshWorkingDatabase();
        Reset_All(s());
        // A first import with a usable Install table sets chassis 42. The second file names
        // chassis 76, and the check below shows that this is not taken.
        ASSERT_TRUE(Open_RML_File(s(), project("first" + tag + ".rml", kNoChannels + rawTable(38, 0, 42, 11) + kInstall)).complete);
        // Working state put in place after the first import, so the dump taken next is what the
        // failed profile load must leave untouched.
        workingState();
        const std::string before = tableDump(s().paths.working, "Install");
        ASSERT_TRUE(Open_RML_File(s(), project("second" + tag + ".rml", kNoChannels + rawTable(38, 0, 76, 3) + install)).complete);
        EXPECT_EQ(tableDump(s().paths.working, "Install"), before);
        EXPECT_EQ(s().profile.ChassisID, 42);
        // Has_Profile is false because this file's items did not load, even though an earlier
        // project's profile is still in use.
        EXPECT_FALSE(s().project.Has_Profile);
        EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM WiFi"), 0);
        EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM Bonus WHERE CateVal = 99"), 0);
        EXPECT_EQ(s().project.Project_Title, QString::fromStdString("second" + tag + ".rml"));
    }
}

// Each broken file must fail with one warning that names the file and the reason. It must also
// leave the working database and every label exactly as they were, whichever check rejects it.
TEST_F(ProjectFileTest, UnreadableFilesSayWhatWasMissing)
{
    struct Case {
        const char* name;
        std::string sql; // empty: a file that is not a database
        const char* text;
    };
    // In the logical.rml case, 4294967301 is 2^32 + 5: its low 32 bits alone would read as 5,
    // which the next row also holds, so the range has to be checked before any duplicate check.
    // The computed.rml and default.rml cases reach a 1000-character label without storing it in
    // any row.
    const Case cases[] = {
        {"text.rml", "", "\"text.rml\" could not be read as a TAVRO Configuration File: the file is not a database.\r\n"
                         "Nothing was imported.", },
        {"nomap.rml", rawTable(38, 0, 42, 11) + kInstall,
         "\"nomap.rml\" could not be read as a TAVRO Configuration File: it has no table \"Cannel_Map\".\r\n"
         "Nothing was imported.", },
        {"nolabel.rml", "CREATE TABLE Cannel_Map (Logical, Physical, Major, Minor, logo_num, logo_text, Attrib);",
         "\"nolabel.rml\" could not be read as a TAVRO Configuration File: its table \"Cannel_Map\" has no field "
         "\"label\".\r\nNothing was imported.", },
        {"twice.rml", kNoChannels + "INSERT INTO Cannel_Map (Logical) VALUES (5), (5);",
         "\"twice.rml\" could not be read as a TAVRO Configuration File: its RF channel map holds logical channel 5 "
         "twice.\r\nNothing was imported.", },
        // Numbers that the working maps would read as other numbers.
        {"physical.rml", kNoChannels + "INSERT INTO Cannel_Map VALUES (5, 'abc', 1, 1, 255, '', 'A', '');",
         "\"physical.rml\" could not be read as a TAVRO Configuration File: the Physical of logical channel 5 in its RF "
         "channel map holds \"abc\", which is not a whole number.\r\nNothing was imported.", },
        {"minor.rml", kNoChannels + "INSERT INTO Cannel_Map VALUES (5, 1, 1, 1.5, 255, '', 'A', '');",
         "\"minor.rml\" could not be read as a TAVRO Configuration File: the Minor of logical channel 5 in its RF "
         "channel map holds \"1.5\", which is not a whole number.\r\nNothing was imported.", },
        {"logical.rml", kNoChannels + "INSERT INTO Cannel_Map VALUES (4294967301, 1, 1, 1, 255, '', 'A', ''), "
                                      "(5, 1, 1, 1, 255, '', 'B', '');",
         "\"logical.rml\" could not be read as a TAVRO Configuration File: a logical channel of its RF channel map holds "
         "4294967301, which is outside -2147483648 to 2147483647.\r\nNothing was imported.", },
        // Labels the file does not hold, computed at every read or the long default of a field
        // added after the rows: a small file could produce huge values.
        {"computed.rml", "CREATE TABLE Cannel_Map (Logical, Physical, Major, Minor, logo_num, logo_text, Attrib, "
                         "label TEXT GENERATED ALWAYS AS (printf('%.*c', 1000, 'x')) VIRTUAL); "
                         "INSERT INTO Cannel_Map (Logical) VALUES (12);" + rawTable(38, 0, 42, 11) + kInstall,
         "\"computed.rml\" could not be read as a TAVRO Configuration File: its table \"Cannel_Map\" has fields whose "
         "values the file does not hold, which a TAVRO Configuration File never has.\r\nNothing was imported.", },
        {"default.rml", "CREATE TABLE Cannel_Map (Logical, Physical, Major, Minor, logo_num, logo_text, Attrib); "
                        "INSERT INTO Cannel_Map (Logical) VALUES (12); ALTER TABLE Cannel_Map ADD COLUMN label TEXT "
                        "DEFAULT '" + std::string(1001, 'x') + "';" + rawTable(38, 0, 42, 11) + kInstall,
         "\"default.rml\" could not be read as a TAVRO Configuration File: its table \"Cannel_Map\" has fields whose "
         "values the file does not hold, which a TAVRO Configuration File never has.\r\nNothing was imported.", },
        {"noraw.rml", kChannels + kInstall,
         "\"noraw.rml\" could not be read as a TAVRO Configuration File: it has no table \"raw\".\r\nNothing was "
         "imported."},
        {"noinstall.rml", kChannels + rawTable(38, 0, 42, 11),
         "\"noinstall.rml\" could not be read as a TAVRO Configuration File: it has no table \"Install\".\r\nNothing "
         "was imported."},
        {"chassis.rml", kChannels + rawTable(38, 0, 300, 1) + kInstall,
         "\"chassis.rml\" could not be read as a TAVRO Configuration File: its chassis ID is \"300\", not a number from 0 "
         "to 255.\r\nNothing was imported."},
        {"value.rml", kChannels + rawTable(38, 0, 42, 11) +
                          "CREATE TABLE Install (MenuNum, InsVal, Iactive); INSERT INTO Install VALUES (1, 3, 1), (2, 'x', 1);",
         "\"value.rml\" could not be read as a TAVRO Configuration File: its Installer Menu item #2 is \"x\", not a "
         "number from 0 to 255.\r\nNothing was imported."},
        {"nonumber.rml", kChannels + rawTable(38, 0, 42, 11) +
                             "CREATE TABLE Install (MenuNum, InsVal, Iactive); INSERT INTO Install VALUES (1, 3, 1), (NULL, 0, 1);",
         "\"nonumber.rml\" could not be read as a TAVRO Configuration File: its table \"Install\" has a row without a "
         "MenuNum.\r\nNothing was imported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.freshWorkingDatabase();
        Reset_All(s());
        // The labels are set to values no import would produce, so the checks below can tell
        // whether a failed open touched them.
        workingState();
        s().project.Project_Title = "before.rml";
        s().project.Project_Path = "/somewhere/before.rml";
        s().project.Project_Current = true;
        app.prompter().shown.clear();
        const QString path = QDir(app.dir()).filePath(QString::fromLatin1(c.name));
        // An empty sql writes a few bytes of text instead, so the file exists but is not a
        // database.
        if (c.sql.empty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("RF map of the lobby, as plain text\n");
        } else {
            exec(path, c.sql);
        }
        // A dump of the whole working database, not just the maps, so a partial write by any step
        // before the failure would show.
        const std::string before = tavro::test::databaseDump(s().paths.working);
        const ProjectOpenResult r = Open_RML_File(s(), path);
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.error, c.text);
        // Exactly one prompt: the same text as the returned error, shown as a warning.
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        EXPECT_EQ(app.prompter().shown[0].text, c.text);
        EXPECT_EQ(app.prompter().shown[0].icon, Icon::Warning);
        // All or nothing: whatever step fails, the working store and the labels are as before.
        EXPECT_EQ(tavro::test::databaseDump(s().paths.working), before);
        EXPECT_EQ(s().project.Project_Title, "before.rml");
        EXPECT_EQ(s().project.Project_Path, "/somewhere/before.rml");
        EXPECT_TRUE(s().project.Project_Current);
        EXPECT_TRUE(s().store.WiFi_Present);
        EXPECT_TRUE(s().profile.Bonus_Loaded);
        EXPECT_EQ(s().store.RF_Count, 1);
    }
}

// A named pipe must be refused before anything opens it for reading. If it were opened, the call
// would never return and the test would hang instead of failing.
TEST_F(ProjectFileTest, APipeIsNotReadAsAProject)
{
    // Opening a pipe for reading waits for a writer: the import would never end.
    const QString pipe = QDir(app.dir()).filePath(QStringLiteral("pipe.rml"));
    // mkfifo creates the pipe with owner-only read and write permissions; the assert stops the
    // test if the pipe cannot be made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const ProjectOpenResult r = Open_RML_File(s(), pipe);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.error, QStringLiteral("\"pipe.rml\" could not be read as a TAVRO Configuration File: it is not a "
                                      "file.\r\nNothing was imported."));
}

// Open_RML asks for a file through the prompter, and answers are queued for it in order. When the
// dialog returns the empty first answer, nothing is chosen and nothing changes.
TEST_F(ProjectFileTest, OpenAsksForTheFileStartingInTheTLXFolder)
{
    app.prompter().files = {""};
    workingState();
    const std::string before = tavro::test::databaseDump(s().paths.working);
    const ProjectOpenResult cancelled = Open_RML(s());
    EXPECT_FALSE(cancelled.chosen);
    EXPECT_EQ(tavro::test::databaseDump(s().paths.working), before);
    ASSERT_EQ(app.prompter().fileDialogs.size(), 1u);
    // The prompter records each dialog as title, starting folder and filter joined by " | ". The
    // starting folder is the TLX folder under the application folder.
    EXPECT_EQ(app.prompter().fileDialogs[0], "Open Project File | " + s().paths.appDir + "/TLX | TAVRO Project File (*.rml);;All Files (*)");

    // The second answer is a real project path, so the same call now reports both chosen and
    // complete.
    app.prompter().files = {project("chosen.rml", kChannels + rawTable(38, 0, 42, 11) + kInstall)};
    const ProjectOpenResult opened = Open_RML(s());
    EXPECT_TRUE(opened.chosen);
    EXPECT_TRUE(opened.complete);
    EXPECT_EQ(s().project.Project_Title, "chosen.rml");
}
