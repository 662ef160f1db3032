// show-rml and import-rml: older project files (Access databases) into words and into a list.
#include "cli/ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tavro::test;

namespace {

// The folder of legacy .rml fixtures, compiled in as TAVRO_LEGACY_RML_DIR.
const QString kFixtures = QStringLiteral(TAVRO_LEGACY_RML_DIR);
// The folder of the programs, where the tool finds the reader of Access files.
const QString kPrograms = QFileInfo(QStringLiteral(TAVRO_TOOL)).absolutePath();

class ProjectToolTest : public ToolTest {
protected:
    // Every run gets the test's application folder and the program folder that holds the Access
    // reader.
    ToolRun tool(const QStringList& args) { return runTool(args, app.dir(), kPrograms); }
    static QString fixture(const char* name) { return kFixtures + QLatin1Char('/') + QLatin1String(name); }
};

TEST_F(ProjectToolTest, ShowRmlPrintsWhatImportRmlThenBuildPutsInTheFile)
{
    struct Case {
        const char* file;
        QStringList lines; // lines the words must hold
    };
    // Each case lists lines that must appear somewhere in show-rml's text, in any order. They
    // include accented labels and the start-channel line marked with "*".
    const Case cases[] = {
        {"gen37.rml",
         {"[1 0 255] 25 Mapped RF Channels",
          "  Channel 23: RF Channel 54; Major-Minor 22-1; Label \"Café Lounge Music\"; Icon 160 (Ambient Music); "
          "Attributes OSD, Blank Video; Restricted Zones none",
          "  Channel 24: RF Channel 55; Major-Minor 23-1; Label \"Télé Locale\"; Icon 108 (French); Attributes Encrypted, "
          "OSD; Restricted Zones none",
          "  #4 Start Channel: 60 *"}},
        {"gen38.rml", {"[1 0 255] 12 Mapped RF Channels", "[11 76 3 0] Z0 IMS (26 Items Mod) Resort 43in Smart LED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // show-rml must succeed and print nothing on standard error.
        const ToolRun shown = tool({"show-rml", fixture(c.file)});
        ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
        EXPECT_EQ(shown.err, "");
        const QStringList lines = shown.out.split(QLatin1Char('\n'));
        for (const QString& line : c.lines)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n" << shown.out.toStdString();

        // Round trip: importing the project into a fresh list, building a TLX file and showing
        // that file must print exactly the same text as show-rml.
        const QString list = listDb(QStringLiteral("list.mdb"));
        const QString built = path(QStringLiteral("built.tlx"));
        ASSERT_EQ(tool({"import-rml", fixture(c.file), list}).status, 0);
        ASSERT_EQ(tool({"build", list, built}).status, 0);
        EXPECT_EQ(tool({"show", built}).out, shown.out);

        // The --json form names the file it read and holds one item for each "[" heading line of
        // the text output.
        const ToolRun json = tool({"show-rml", fixture(c.file), "--json"});
        ASSERT_EQ(json.status, 0);
        const QJsonObject doc = QJsonDocument::fromJson(json.out.toUtf8()).object();
        EXPECT_EQ(doc[QStringLiteral("file")].toString(), fixture(c.file));
        // One JSON item per item heading of the text.
        EXPECT_EQ(doc[QStringLiteral("items")].toArray().size(), shown.out.count(QRegularExpression(QStringLiteral("(^|\n)\\["))));
        // The list is removed so that the next case's listDb call starts from a fresh file.
        QFile::remove(list);
    }
}

TEST_F(ProjectToolTest, ImportRmlCopiesAllOrNothing)
{
    // A list with a map and a profile of its own: what a refused project must leave alone.
    const QString list = listDb(QStringLiteral("hotel.mdb"));
    // The first import gives the list a map and a profile. The dump taken next is what every
    // refused import below must leave byte for byte.
    ASSERT_EQ(tool({"import-rml", fixture("gen39.rml"), list}).status, 0);
    const std::string before = databaseDump(list);

    struct Case {
        const char* file;
        int status;
        const char* says;
    };
    // A missing file exits 2; each unreadable or refused project exits 1. Each case names a
    // different stage of failure in its message.
    const Case cases[] = {
        {"absent.rml", 2, "does not exist or is not a file"},
        {"not-jet.rml", 1, "the file is not a database"},
        {"zero-length.rml", 1, "the file is empty"},
        {"truncated.rml", 1, "the file is cut short"},
        {"missing-table.rml", 1, "it has no table \"Install\""},
        // Its profile names no chassis: the profile cannot go into a list, so the map does not either.
        {"gen36.rml", 1, "Chassis ID required before Installer Menu data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const ToolRun r = tool({"import-rml", fixture(c.file), list});
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        EXPECT_EQ(r.out, "");
        // Nothing is printed on standard output, and the list dump is unchanged.
        EXPECT_EQ(databaseDump(list), before);
    }
}

TEST_F(ProjectToolTest, ImportRmlTakesWhatTheProjectBringsForTheZoneAsked)
{
    const QString list = listDb(QStringLiteral("hotel.mdb"));
    ASSERT_EQ(tool({"import-rml", fixture("gen37.rml"), list}).status, 0);
    // gen37 brings 25 RF channels. That count checks that the next import, whose project has no
    // channels, leaves the map alone.
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 25);

    // A project without channels leaves the list's map; its profile goes in for zone 3.
    const ToolRun r = tool({"import-rml", fixture("empty-map.rml"), list, "--zone", "3"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 25);
    // The new profile lands at zone 3 with chassis 40, and one chassis-94 row at zone 0 sits
    // beside it.
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM Installer_Menu WHERE ChassisID = 40 AND PTCNVRAMver = 2 AND Zone = 3"), 1);
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM Installer_Menu WHERE ChassisID = 94 AND Zone = 0"), 1);

    // A project without a profile brings its channels alone.
    ASSERT_EQ(tool({"import-rml", fixture("noprofile.rml"), list}).status, 0);
    // noprofile's channels replace the RF map, leaving exactly these logical numbers in order,
    // while Installer_Menu keeps its 2 rows.
    EXPECT_EQ(scalarText(list, "SELECT group_concat(Logical, ' ') FROM (SELECT Logical FROM RF_Channel_Map ORDER BY Logical)"),
              "2 3 4 8 9 12 20 21");
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM Installer_Menu"), 2);

    // Each of these exits 2: zone 9, --zone with no value, --zone given to show-rml, and
    // import-rml without a list.
    for (const QStringList& bad : {QStringList{"import-rml", fixture("gen37.rml"), list, "--zone", "9"},
                                   QStringList{"import-rml", fixture("gen37.rml"), list, "--zone"},
                                   QStringList{"show-rml", fixture("gen37.rml"), "--zone", "1"},
                                   QStringList{"import-rml", fixture("gen37.rml")}}) {
        SCOPED_TRACE(bad.join(' ').toStdString());
        EXPECT_EQ(tool(bad).status, 2);
    }
}

TEST_F(ProjectToolTest, ImportRmlLeavesTheListOfARunningProgramAlone)
{
    // A held lock file in the folder stands for a running TAVRO. The import must exit 1, name it,
    // and leave the list dump unchanged.
    QLockFile running(dir.filePath(QStringLiteral("tavro.lock")));
    ASSERT_TRUE(running.tryLock());
    const QString list = app.session().paths.list;
    const std::string before = databaseDump(list);
    const ToolRun r = tool({"import-rml", fixture("gen38.rml"), list});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("a running TAVRO is using")) << r.err.toStdString();
    EXPECT_EQ(databaseDump(list), before);
}

} // namespace
