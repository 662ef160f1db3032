// tavro-tlx: its commands, output, messages and exit statuses.
#include "cli/ToolRun.h"
#include "format/Packets.h"
#include "tlx/TlxDump.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxTestData.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <vector>

using namespace tavro;
using namespace tavro::test;

TEST_F(ToolTest, AnInstalledToolReadsTheInstalledDataFolderAndAppDirStillWins)
{
    const QString list = listDb("list.mdb");
    // The profile row is built from the reference database's IMS_C093 template, so listing it
    // needs defaults.mdb to name the model.
    addPacketRow(list, "Installer_Menu", 11, 93, 2, 1, 131, templateProfileText(app.session().paths.reference, "IMS_C093"));
    const QString file = path("hotel.tlx");
    ASSERT_EQ(run({"build", list, file}).status, 0);
    const QString listed = run({"list", file}).out; // the profile's line names its model from defaults.mdb
    ASSERT_TRUE(listed.startsWith(QStringLiteral("11 93 2 1\tZ1 IMS ("))) << listed.toStdString();

    // With no application folder given, the tool run from the installed program folder finds
    // defaults.mdb in the installed data folder and lists the same text.
    InstalledLayout installed;
    ToolRun r = runTool({"list", file}, {}, installed.bin());
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, listed);

    // Without defaults.mdb in the data folder the tool exits 2 and names the cleaned path it
    // looked for.
    ASSERT_TRUE(QFile::remove(installed.data() + "/defaults.mdb"));
    r = runTool({"list", file}, {}, installed.bin());
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QDir::cleanPath(installed.data()) + "/defaults.mdb does not exist")) << r.err.toStdString();

    // An explicit application folder wins over the installed data folder, so listing works again
    // even with that folder's defaults.mdb gone.
    r = runTool({"list", file}, app.dir(), installed.bin());
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, listed);
}

TEST_F(ToolTest, BuildThenListThenImport)
{
    const QString list = listDb("list.mdb");
    // Logical 515 carries attributes EB, and logical 3 takes the helper's defaults.
    addRF(list, {.logical = 515, .attrib = QStringLiteral("EB")});
    addRF(list, {.logical = 3});
    addPacketRow(list, "Installer_Menu", 11, 93, 2, 1, 131, templateProfileText(app.session().paths.reference, "IMS_C093"));
    addPacketRow(list, "Setup_Menu", 8, 94, 1, 3, 4, QStringLiteral("7"));
    const QString file = path("hotel.tlx");

    ToolRun r = run({"build", list, file});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QString());
    const QByteArray bytes = read(file);
    // Only an RF map gives 3 + 5 + 26 × n bytes in SaveTargets, so the 2 channels here take 3 +
    // 57. The 136 and 9 are the profile and TV Setup Menu packets.
    EXPECT_EQ(bytes.size(), 3 + 57 + 136 + 9);
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 2); // the list is left as it was

    r = run({"list", file});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QString());
    const QStringList lines = r.out.split(QLatin1Char('\n'));
    // Three item lines plus the empty string after the final newline.
    ASSERT_EQ(lines.size(), 4) << r.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("1 0 255\t2 Mapped RF Channels"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("11 93 2 1\tZ1 IMS ("))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(") Lodge 40in Smart LED")));
    EXPECT_EQ(lines[2], QStringLiteral("8 94 1 3\tZ3 TV Setup Menu Resort 50in Smart LED"));
    EXPECT_EQ(lines[3], QString());

    // Importing the built file into a fresh list copies the profile and setup rows unchanged and
    // both RF channels.
    const QString copy = listDb("copy.mdb");
    r = run({"import", file, copy});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QString());
    EXPECT_EQ(tableDump(copy, "Installer_Menu"), tableDump(list, "Installer_Menu"));
    EXPECT_EQ(tableDump(copy, "Setup_Menu"), tableDump(list, "Setup_Menu"));
    EXPECT_EQ(scalar(copy, "SELECT count(*) FROM RF_Channel_Map"), 2);

    // An empty list gives the Zero Mapped Channels file.
    EXPECT_EQ(run({"build", listDb("blank.mdb"), path("zero.tlx")}).status, 0);
    EXPECT_EQ(read(path("zero.tlx")), tlx::Zero_Mapped_Channels_File());
}

TEST_F(ToolTest, ARejectedFileListsNothing)
{
    // Packet 1 is cut to 30 bytes. The list, import and export-csv commands all refuse the file
    // with the same two-line message and exit 1.
    const QString file = write("bad.tlx", tlxFile({packet(0, hex("00")), packet(1, QByteArray(26, '\0')).left(30)}));
    const QString list = listDb("list.mdb");
    for (const QStringList& args :
         {QStringList{"list", file}, QStringList{"import", file, list}, QStringList{"export-csv", file, "rf"}}) {
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, QStringLiteral("Corrupted File: TLX file data is corrupt. Data not valid in Packet 1.\n"
                                        "\tOperation aborted.\n"));
    }
    // The refused import left the list's RF map empty.
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 0);
}

TEST_F(ToolTest, ModelWarningsGoToStandardError)
{
    // A packet 3 whose data starts with 0C 01, then 128 zero bytes. The listing succeeds on
    // standard output while the chassis 12-1 model warning goes to standard error alone.
    QByteArray data = hex("0C 01");
    data += QByteArray(128, '\0');
    const ToolRun r = run({"list", write("old.tlx", tlxFile({packet(3, data)}))});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("3 12 1 0\tZ0 IMS ("))) << r.out.toStdString();
    EXPECT_TRUE(r.err.startsWith(QStringLiteral(
        "This Legacy product does not support the latest TAVRO Configuration file format: The Chassis ID 12-1 Model")))
        << r.err.toStdString();
}

TEST_F(ToolTest, AFailedBuildLeavesTheOutputFile)
{
    const QString list = listDb("list.mdb");
    // Physical 400 is outside 0 to 255. The build exits 1 and leaves the existing output file's
    // "previous" content in place.
    addRF(list, {.logical = 3, .physical = 400});
    const QString file = write("hotel.tlx", "previous");
    const ToolRun r = run({"build", list, file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, QStringLiteral("RF channel 3: the physical channel 400 is outside 0 to 255.\n"));
    EXPECT_EQ(read(file), QByteArray("previous"));
}

TEST_F(ToolTest, BuildRefusesAListRowTheMovesWouldRefuse)
{
    const QString list = listDb("list.mdb");
    addPacketRow(list, "Installer_Menu", 11, 93, 2, 1, 131, templateProfileText(app.session().paths.reference, "IMS_C093"));
    // Wi-Fi zone data naming zone 1 twice: the build refuses the row, exits 1, and creates no
    // output file.
    addPacketRow(list, "WiFi_Zones", 9, 93, 2, 1, 17, nulJoined({"1", "5", "AB", "0", "1", "5", "CD", "0"}));
    const ToolRun r = run({"build", list, path("hotel.tlx")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, QStringLiteral("Wi-Fi zone set 9 93 2 1: the Wi-Fi zone data holds zone 1 twice.\n"));
    EXPECT_FALSE(QFile::exists(path("hotel.tlx")));
}

TEST_F(ToolTest, DumpShowsEveryPacket)
{
    const QByteArray bonus = hex("4C 03 00 08 03 00 50 61");
    // Packets 7 and 9, then packet 1 cut to 9 bytes. dump still exits 0 and reports the check
    // result under "check".
    const QString file = write("dump.tlx", tlxFile({packet(7, bonus), packet(9, hex("4C 03 00 01 05 41 42 00 00 00")),
                                                    packet(1, QByteArray(26, '\0')).left(9)}));
    const ToolRun r = run({"dump", file});
    EXPECT_EQ(r.status, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["check"].toObject()["title"].toString(), QStringLiteral("Corrupted File"));
    const QJsonArray p = o["packets"].toArray();
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0].toObject()["chassis"].toInt(), 76);
    EXPECT_TRUE(p[0].toObject()["checksumGood"].toBool());
    const QJsonObject record = p[0].toObject()["records"].toArray()[0].toObject();
    EXPECT_EQ(record["category"].toInt(), 8);
    EXPECT_EQ(record["values"].toArray(), (QJsonArray{0, 80}));
    EXPECT_EQ(record["text"].toString(), QStringLiteral("a"));
    EXPECT_EQ(p[1].toObject()["wifi"].toArray()[0].toObject()["ssid"].toString(), QStringLiteral("AB"));
    // Offset 3 + 13 + 15: a 3-byte header, then the 8-byte data of packet 7 and the 10-byte data
    // of packet 9, each with 5 bytes more.
    EXPECT_EQ(p[2].toObject()["offset"].toInt(), 3 + 13 + 15);
    EXPECT_FALSE(p[2].toObject()["complete"].toBool());
}

TEST_F(ToolTest, UsageErrorsAndUnreadableFiles)
{
    const QString list = listDb("list.mdb");
    // The trigger makes this list one that import and import-csv refuse with "holds triggers".
    exec(list, "CREATE TRIGGER t AFTER INSERT ON Setup_Menu BEGIN DELETE FROM RF_Channel_Map; END;");
    // A field computed at every read: a small file could produce huge values.
    const QString computed = listDb("computed.mdb");
    // A virtual generated column: the table has a field whose value is not stored, which build
    // refuses.
    exec(computed, "ALTER TABLE Setup_Menu ADD COLUMN Pad TEXT GENERATED ALWAYS AS (printf('%.*c', 1000, 'x')) VIRTUAL;");
    const QString zero = write("zero.tlx", tlx::Zero_Mapped_Channels_File());
    struct Case {
        QStringList args;
        const char* err;
        const char* detail = "";
    };
    // Each case gives the start of the message and a part it must contain. All of them exit 2 with
    // nothing on standard output.
    const Case cases[] = {
        {{}, "tavro-tlx: no command given"},
        {{"view", zero}, "tavro-tlx: unknown command view"},
        {{"list"}, "tavro-tlx: list takes 1 file names"},
        {{"build", zero}, "tavro-tlx: build takes 2 file names"},
        {{"list", zero, "--verbose"}, "tavro-tlx: unknown option --verbose"},
        {{"list", path("missing.tlx")}, "tavro-tlx: The file "},
        {{"dump", app.dir()}, "tavro-tlx: The file "},
        {{"build", zero, path("out.tlx")}, "tavro-tlx: ", "zero.tlx is not a usable database"},
        {{"import", zero, list}, "tavro-tlx: ", "list.mdb holds triggers"},
        {{"export-csv", zero}, "tavro-tlx: export-csv takes a TLX file and rf or ip"},
        {{"export-csv", zero, "tv"}, "tavro-tlx: export-csv: the map is rf or ip, not \"tv\""},
        {{"import-csv", list, "rf"}, "tavro-tlx: import-csv takes a list database, rf or ip, and a CSV file"},
        {{"import-csv", listDb("good.mdb"), "rf", path("missing.csv")}, "tavro-tlx: ", "missing.csv cannot be read"},
        {{"import-csv", list, "ip", zero}, "tavro-tlx: ", "list.mdb holds triggers"},
        {{"build", computed, path("out.tlx")}, "tavro-tlx: ",
         "computed.mdb has fields whose values the file does not hold in its table Setup_Menu, which a TAVRO database "
         "never has"},
    };
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(QString::fromLatin1(c.err))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.detail))) << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
    }
    // No refused build created out.tlx.
    EXPECT_FALSE(QFile::exists(path("out.tlx")));

    // The application folder must hold the reference database.
    ToolRun r = runBare({"--app-dir", path("nowhere"), "list", zero});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("defaults.mdb does not exist"))) << r.err.toStdString();
    // --help exits 0 and prints the usage line on standard output.
    r = runBare({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("Usage: tavro-tlx [--app-dir DIR] COMMAND")));
}

namespace {

// Two TLX files with the same keys and different contents: both maps, and profiles and TV
// Setup Menu entries in eight zones.
class TwoFiles : public ToolTest {
protected:
    QString fileA, fileB;

    void SetUp() override
    {
        // Both files have the same keys but different contents: channel 1 against 2 for the RF
        // rows, setup data "7" against "9".
        fileA = make("a", 1, QStringLiteral("7"));
        fileB = make("b", 2, QStringLiteral("9"));
    }

    QString make(const char* name, int channel, const QString& setup)
    {
        const QString list = listDb((std::string(name) + ".mdb").c_str());
        // 40 RF channels at logical channel × 100 + i, so file a holds 100 to 139 and file b holds
        // 200 to 239.
        for (int i = 0; i < 40; ++i)
            addRF(list, {.logical = channel * 100 + i, .physical = channel});
        // Many items, each of them a copy of its own in the window's Copy All.
        for (int zone = 1; zone <= 8; ++zone) {
            // A profile and a TV Setup Menu entry in each of zones 1 to 8, giving the import many
            // rows to copy.
            addPacketRow(list, "Installer_Menu", 11, 93, 2, zone, 131,
                         templateProfileText(app.session().paths.reference, "IMS_C093", channel));
            addPacketRow(list, "Setup_Menu", 8, 94, 1, zone, 4, setup);
        }
        const QString file = path((std::string(name) + ".tlx").c_str());
        const ToolRun r = run({"build", list, file});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return file;
    }

    // The list a single import of `file` gives.
    std::string importedAlone(const QString& file, const char* name)
    {
        // The dump of a fresh list after one import alone is the baseline the concurrent rounds
        // are compared against.
        const QString list = listDb(name);
        const ToolRun r = run({"import", file, list});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return databaseDump(list);
    }
};

// Runs the built tavro-tlx in a process of its own.
pid_t spawnTool(const QStringList& args, const QString& appDir)
{
    // The child sends standard error to /dev/null and runs the built tool with --app-dir. Exit 127
    // means execv itself failed.
    const pid_t child = ::fork();
    if (child == 0) {
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, STDERR_FILENO);
        // argv points into these byte arrays, so they must stay alive until execv.
        std::vector<QByteArray> owned{QByteArrayLiteral(TAVRO_TOOL), "--app-dir", QFile::encodeName(appDir)};
        for (const QString& a : args)
            owned.push_back(QFile::encodeName(a));
        std::vector<char*> argv;
        for (QByteArray& a : owned)
            argv.push_back(a.data());
        // execv needs a null pointer to end the argument list.
        argv.push_back(nullptr);
        ::execv(TAVRO_TOOL, argv.data());
        ::_exit(127);
    }
    return child;
}

int waitFor(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST_F(TwoFiles, ConcurrentImportsGiveOneFileOrTheOtherNeverAMixture)
{
    const std::string a = importedAlone(fileA, "alone-a.mdb");
    const std::string b = importedAlone(fileB, "alone-b.mdb");
    ASSERT_NE(a, b);
    int seenA = 0, seenB = 0;
    for (int round = 0; round < 10; ++round) {
        const QString list = listDb(("round" + std::to_string(round) + ".mdb").c_str());
        // Both imports are started before either is waited for, so their runs can overlap.
        const pid_t first = spawnTool({"import", fileA, list}, app.dir());
        const pid_t second = spawnTool({"import", fileB, list}, app.dir());
        EXPECT_EQ(waitFor(first), 0) << "round " << round;
        EXPECT_EQ(waitFor(second), 0) << "round " << round;
        const std::string result = databaseDump(list);
        // The list must equal one import alone, never rows from both. The counters below show
        // which import ended up in the list.
        EXPECT_TRUE(result == a || result == b) << "round " << round << " left a mixture:\n" << result;
        seenA += result == a;
        seenB += result == b;
    }
    std::printf("the list held file A after %d rounds and file B after %d\n", seenA, seenB);
}

TEST_F(TwoFiles, AnImportThatFailsPartWayLeavesTheListAsItWas)
{
    // The maps would be copied before the profile, which the list cannot take.
    const QString list = listDb("no-data.mdb");
    // The drop of the Data column means the profile cannot be copied, after the maps would be. The
    // import exits 2 and the whole list stays as dumped.
    exec(list, "INSERT INTO Setup_Menu VALUES (8, 94, 1, 3, 4, '5'); ALTER TABLE Installer_Menu DROP COLUMN Data");
    const std::string before = databaseDump(list);
    ToolRun r = run({"import", fileA, list});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("has no column named Data"))) << r.err.toStdString();
    EXPECT_EQ(databaseDump(list), before);

    // A problem the import meets: the same, with the problem told.
    const QString twice = write("twice.tlx", tlxFile({packet(1, hex("00 05 02 02 00") + QByteArray(21, '\0') +
                                                               hex("00 05 03 03 00") + QByteArray(21, '\0')),
                                                      packet(8, hex("5E 01 03 07"))}));
    const QString other = listDb("other.mdb");
    exec(other, "INSERT INTO Setup_Menu VALUES (8, 94, 1, 3, 4, '5')");
    const std::string otherBefore = databaseDump(other);
    r = run({"import", twice, other});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, QStringLiteral("Invalid Channel Map: The RF channel map of this TLX file holds logical channel 5 more "
                                    "than once.\nThe channel maps were not copied.\n"
                                    "tavro-tlx: nothing was imported; the list is left as it was.\n"));
    EXPECT_EQ(databaseDump(other), otherBefore);
}

TEST_F(TwoFiles, AListInUseByAnotherProgramIsNamed)
{
    const QString list = listDb("busy.mdb");
    // Another connection holds an exclusive transaction. The import exits 2 and names the list and
    // the lock.
    SQLite::Database other(list.toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    const ToolRun r = run({"import", fileA, list});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, QStringLiteral("tavro-tlx: another program is using %1 (database is locked); try again once it has "
                                    "finished\n")
                         .arg(list));
}

TEST_F(ToolTest, AValueHoldingANulIsShownEscapedAndAHugeDataIsRefusedForItsLength)
{
    const QString list = listDb("list.mdb");
    // A Setup_Menu key holding a NUL is refused, with the NUL shown as \x00 in the message.
    exec(list, "INSERT INTO Setup_Menu VALUES (8, 'a' || char(0) || 'b', 1, 3, 4, '7')");
    ToolRun r = run({"build", list, path("out.tlx")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("holds \"a\\x00b\", which is not a whole number"))) << r.err.toStdString();

    const QString huge = listDb("huge.mdb");
    // 400000 bytes of Data is more than the 327675 a packet can hold, so the build exits 1 and
    // writes no file.
    exec(huge, "INSERT INTO Setup_Menu VALUES (8, 94, 1, 3, 4, printf('%.*c', 400000, '7'))");
    r = run({"build", huge, path("out.tlx")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, QStringLiteral("The Setup_Menu row 8 94 1 3: its Data of 400000 bytes is longer than a packet can "
                                    "hold (at most 327675 bytes of text).\n"));
    EXPECT_FALSE(QFile::exists(path("out.tlx")));
}

TEST_F(ToolTest, MapsGoFromTlxToCsvAndBackToTheSameFile)
{
    const QString list = listDb("list.mdb");
    // The label holds a comma and quotes, the icon is 0, and the zones text holds gaps marked with
    // "_".
    addRF(list, {.logical = 515, .physical = 137, .major = 999, .minor = 0, .label = QStringLiteral("News, \"24\" h"),
                 .icon = 0, .attrib = QStringLiteral("EB"), .zones = QStringLiteral("1 _ _ _ _ _ _ 8")});
    addRF(list, {.logical = 3, .label = QString::fromUtf8("Caf\u00e9 \u00bd")});
    addIP(list, {.logical = 100, .broadcast = QStringLiteral("RTP"), .port = 65535, .program = 0,
                 .label = QStringLiteral("Films; Series"), .icon = 212, .attrib = QStringLiteral("O"),
                 .zones = QStringLiteral("_ _ 3"), .source = QStringLiteral("10.0.0.1")});
    addIP(list, {.logical = 999, .address = QStringLiteral("0.0.0.0"), .port = 0, .label = QString()});
    const QString first = path("first.tlx");
    ASSERT_EQ(run({"build", list, first}).status, 0);

    ToolRun rf = run({"export-csv", first, "rf"});
    EXPECT_EQ(rf.status, 0);
    EXPECT_EQ(rf.err, QString());
    // CRLF line ends; rows ordered by logical number, 3 before 515; quotes doubled inside a quoted
    // label; the zone gaps dropped, so "1 _ _ _ _ _ _ 8" becomes "1 8".
    EXPECT_EQ(rf.out, QString::fromUtf8("Logical,Physical,Major,Minor,Label,Icon,Attributes,Zones\r\n"
                                        "3,3,3,1,Caf\u00e9 \u00bd,,,\r\n"
                                        "515,137,999,0,\"News, \"\"24\"\" h\",0,EB,1 8\r\n"));
    ToolRun ip = run({"export-csv", first, "ip"});
    EXPECT_EQ(ip.status, 0);
    EXPECT_EQ(ip.out.toStdString(), std::string("Logical,Type,Address,Port,Program,Source,Label,Icon,Attributes,Zones\r\n"
                                     "100,RTP,239.1.1.10,65535,0,10.0.0.1,\"Films; Series\",212,O,3\r\n"
                                     "999,UDP,0.0.0.0,0,1,,,,,\r\n"));

    // Into an empty list and built again: the same bytes.
    const QString again = listDb("again.mdb");
    // Both CSV outputs go into an empty list with nothing printed. Building that list again must
    // give the first file's exact bytes.
    for (const auto& [map, csv] : {std::pair{"rf", rf.out}, std::pair{"ip", ip.out}}) {
        const ToolRun r = run({"import-csv", again, map, write(map == std::string("rf") ? "rf.csv" : "ip.csv", csv.toUtf8())});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out + r.err, QString());
    }
    const QString second = path("second.tlx");
    ASSERT_EQ(run({"build", again, second}).status, 0);
    EXPECT_EQ(read(second), read(first));
}

TEST_F(ToolTest, ImportCsvReplacesOneMapAllOrNothing)
{
    const QString list = listDb("list.mdb");
    addRF(list, {.logical = 1});
    addRF(list, {.logical = 2});
    addIP(list, {.logical = 100});

    // A spreadsheet's ";" file with a byte-order mark: the RF map is replaced, the IP map kept.
    const QString good = write("line-up.csv", "\xEF\xBB\xBFLogical;Physical;Major;Minor;Label\r\n10;3;3;1;News\r\n11;4;4;0;Sport\r\n");
    ToolRun r = run({"import-csv", list, "rf", good});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(scalarText(list, "SELECT group_concat(Logical, ' ') FROM RF_Channel_Map"), "10 11");
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM IP_Channel_Map"), 1);
    // The lambda builds the TLX file before list reads it, so the listing shows the two replacing
    // channels.
    r = run({"list", [&] {
                 const QString out = path("hotel.tlx");
                 run({"build", list, out});
                 return out;
             }()});
    EXPECT_TRUE(r.out.startsWith("1 0 255\t2 Mapped RF Channels\n")) << r.out.toStdString();

    // Faults: every one on standard error, exit 1, nothing changed.
    const std::string before = databaseDump(list);
    const QString bad = write("bad.csv", "Logical,Physical,Major,Minor\n100,3,3,1\n20,0,3,1\n20,3,3,1\n");
    r = run({"import-csv", list, "rf", bad});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(r.err, bad + ": line 2, Logical: logical channel 100 is in the IP map\n" + bad +
                         ": line 3, Physical: 0 is outside 1 to 137\n" + bad +
                         ": line 4, Logical: logical channel 20 is also on line 3\n" + bad +
                         ": not imported; the RF map of " + list + " is unchanged\n");
    EXPECT_EQ(databaseDump(list), before);

    // A spreadsheet's own column is ignored, with a notice on standard error.
    const QString notes = write("notes.csv", "Logical,Physical,Major,Minor,Notes\n12,5,5,0,new aerial\n");
    r = run({"import-csv", list, "rf", notes});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(r.err, notes + ": notice: This column is not used by the channel map and ignored: Notes.\n");
    EXPECT_EQ(scalarText(list, "SELECT group_concat(Logical, ' ') FROM RF_Channel_Map"), "12");
    const std::string withNotes = databaseDump(list);

    // An empty file is a fault too.
    r = run({"import-csv", list, "ip", write("empty.csv", "")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith(path("empty.csv") + ": line 1: the first line must name the columns")) << r.err.toStdString();
    EXPECT_EQ(databaseDump(list), withNotes);
}

// The list of an application folder that a running TAVRO holds is left alone however the
// command names it: by a link, a hard link, or its own name. A copy is another list.
TEST_F(ToolTest, TheListOfARunningTavroIsLeftAloneUnderAnyName)
{
    const QString own = app.session().paths.list;
    QTemporaryDir elsewhere;
    const QString tlx = path("in.tlx");
    const QString source = listDb("source.mdb");
    addRF(source, {.logical = 7});
    ASSERT_EQ(run({"build", source, tlx}).status, 0);
    QLockFile running(app.session().paths.lock);
    // tryLock(0) takes the lock without waiting, so the lock file is held for the whole test.
    ASSERT_TRUE(running.tryLock(0));
    const QString csv = write("in.csv", "Logical,Physical,Major,Minor\n5,3,3,1\n");

    // Each case names the running TAVRO's list some way. held says whether all three commands must
    // be refused with exit 1.
    const struct {
        const char* name;
        QString alias;
        std::function<bool(const QString&)> make;
        bool held;
    } cases[] = {
        {"its own name", own, [](const QString&) { return true; }, true},
        {"a link beside it", path("alias.mdb"), [&](const QString& a) { return QFile::link(own, a); }, true},
        {"a link in another folder", elsewhere.filePath("alias.mdb"), [&](const QString& a) { return QFile::link(own, a); },
         true},
        {"a hard link beside it", path("hard.mdb"),
         [&](const QString& a) { return ::link(QFile::encodeName(own).constData(), QFile::encodeName(a).constData()) == 0; },
         true},
        {"a hard link in another folder", elsewhere.filePath("hard.mdb"),
         [&](const QString& a) { return ::link(QFile::encodeName(own).constData(), QFile::encodeName(a).constData()) == 0; },
         true},
        {"a copy in another folder", elsewhere.filePath("copy.mdb"), [&](const QString& a) { return QFile::copy(own, a); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // make creates the alias; for the list's own name it has nothing to create.
        ASSERT_TRUE(c.make(c.alias));
        for (const QStringList& args : {QStringList{"import", tlx, c.alias}, QStringList{"import-csv", c.alias, "rf", csv},
                                        QStringList{"build", c.alias, path("out.tlx")}}) {
            SCOPED_TRACE(args.front().toStdString());
            // The running TAVRO's list must be unchanged after every command, including the copy
            // case, where only the copy is written.
            const std::string before = databaseDump(own);
            const ToolRun r = run(args);
            if (c.held) {
                EXPECT_EQ(r.status, 1);
                EXPECT_EQ(r.err, QStringLiteral("tavro-tlx: %1 is the list database of an application folder that a running "
                                                "TAVRO is using (it holds %2); the list is left as it is.\n")
                                     .arg(c.alias, app.session().paths.lock));
            } else {
                EXPECT_EQ(r.status, 0) << r.err.toStdString();
            }
            EXPECT_EQ(databaseDump(own), before);
        }
    }
}

// Labels with control characters: export-csv refuses the map rather than carry raw bytes to a
// terminal or a spreadsheet, and the import report escapes every control character it quotes.
TEST_F(ToolTest, NoRawControlByteReachesTheTerminal)
{
    const QString list = listDb("list.mdb");
    addRF(list, {.logical = 2, .label = QStringLiteral("Fine")});
    // Channel 3's label holds an ESC sequence and a BEL; channel 4's holds a tab and DEL; channel
    // 2's is plain.
    addRF(list, {.logical = 3, .label = QStringLiteral("\x1b]0;owned\x07")});
    addRF(list, {.logical = 4, .label = QString::fromLatin1("Tab\there\x7f")});
    const QString tlx = path("hotel.tlx");
    ASSERT_EQ(run({"build", list, tlx}).status, 0);
    ToolRun r = run({"export-csv", tlx, "rf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QString());
    // One message names every refused channel with each control byte as \xNN, the tab as \x09
    // included.
    EXPECT_EQ(r.err, "tavro-tlx: nothing was exported: the label of channel 3 (\"\\x1b]0;owned\\x07\"), channel 4 "
                     "(\"Tab\\x09here\\x7f\") holds control characters, which a CSV file does not carry\n");

    const QString csv = write("\x1b[31mred.csv", "Logical,Physical,Major,Minor\n\"\x1b[2J\nline 9: forged\",3,3,1\n");
    r = run({"import-csv", list, "rf", csv});
    EXPECT_EQ(r.status, 1);
    // Every character of standard error is a newline or at least 0x20.
    for (const QChar c : r.err)
        EXPECT_TRUE(c == QLatin1Char(0x0a) || c.unicode() >= 0x20) << "control character " << int(c.unicode());
    EXPECT_TRUE(r.err.startsWith(path("\\x1b[31mred.csv") + ": line 2, Logical: \"\\x1b[2J\\x0aline 9: forged\" is not a "
                                                            "whole number\n"))
        << r.err.toStdString();
}

// dump writes the document packet by packet, the same text the whole document gives; a file
// far larger than any TLX file is refused by every command that reads one.
TEST_F(ToolTest, DumpIsWrittenPacketByPacketAndAHugeFileIsRefused)
{
    // A bare "TLX", a file with no packets, a mixed file with a short packet, trailing bytes, and
    // plain text. dump exits 0 on each.
    const QByteArray cases[] = {
        "TLX",
        tlxFile({}),
        tlxFile({packet(1, QByteArray(26, '\0')), packet(200, "abc"), packet(7, QByteArray("\x4c\x01\x02\x04\x00\x00\x00\x00", 8))}),
        tlxFile({packet(5, "\x01\x02\x03")}) + "\x09\x00",
        "not a TLX file at all",
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString file = write("case.tlx", bytes);
        const ToolRun r = run({"dump", file});
        EXPECT_EQ(r.status, 0);
        QByteArray image = bytes;
        // Check_TLX_File reads the session's File_Image, so it must be set first. The streamed
        // output must equal the whole indented document.
        app.session().tlx.File_Image = image;
        const auto report = Check_TLX_File(app.session());
        EXPECT_EQ(r.out.toUtf8(), QJsonDocument(Dump_TLX_File(image, report)).toJson(QJsonDocument::Indented));
    }

    const QString huge = path("huge.tlx");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over kMaxTLXFileBytes: list, show and dump exit 2, naming 16811007 bytes.
        ASSERT_TRUE(f.resize(kMaxTLXFileBytes + 1));
    }
    for (const char* command : {"list", "show", "dump"}) {
        SCOPED_TRACE(command);
        const ToolRun r = run({command, huge});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, QStringLiteral("tavro-tlx: The file %1 cannot be read: it is larger than 16811007 bytes.\n").arg(huge));
    }
    // diff refuses the oversized file with exit 2 as well.
    const ToolRun r = run({"diff", huge, huge});
    EXPECT_EQ(r.status, 2);
}

// A list row's restricted zones far longer than any list of zones is refused unread.
TEST_F(ToolTest, AZonesTextLongerThanAnyListOfZonesIsRefused)
{
    const QString list = listDb("list.mdb");
    // "1 " repeated 500000 times is 1000000 characters. The build refuses it, exits 1, and writes
    // no file.
    addRF(list, {.logical = 1, .zones = QStringLiteral("1 ").repeated(500000)});
    const ToolRun r = run({"build", list, path("out.tlx")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("the restricted zones' text has 1000000 characters, more than any list of zones (at most 64)"))
        << r.err.left(300).toStdString();
    EXPECT_FALSE(QFile::exists(path("out.tlx")));
}
