// The channel maps as CSV files: export then import gives the same map, every row passes the
// editor's checks with each fault reported by line and column, and the File menu's import and
// export with their dialogs.
#include "channelmap/MapCsv.h"
#include "channelmap/MapEditing.h"
#include "channelmap/WorkingMaps.h"
#include "MapRows.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace tavro;
using namespace tavro::test;

namespace {

// The headers end in LF, while exports end lines in CRLF, so comparisons against exports replace
// "\n" with "\r\n".
const QString kRFHeader = QStringLiteral("Logical,Physical,Major,Minor,Label,Icon,Attributes,Zones\n");
const QString kIPHeader = QStringLiteral("Logical,Type,Address,Port,Program,Source,Label,Icon,Attributes,Zones\n");

class MapCsvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The IP map holds channel 12, which no RF file may bring.
        add(s(), IPRow{12});
    }

    Session& s() { return app.session(); }

    // The text is parsed against the working database, so a row can be checked against channels
    // already in the other map.
    MapCsv read(MapKind kind, const QByteArray& text) { return Read_Map_Csv(s(), kind, text, s().paths.working); }

    // Faults become their full message text, so cases compare whole messages in order.
    static std::vector<std::string> problems(const MapCsv& m)
    {
        std::vector<std::string> out;
        for (const CsvProblem& p : m.problems)
            out.push_back(Problem_Text(p).toStdString());
        return out;
    }

    // Each row's cells are joined with '|' rather than a comma, because labels may hold commas and
    // semicolons.
    static std::vector<std::string> cells(MapKind kind, const MapCsv& m)
    {
        std::vector<std::string> out;
        for (const ChannelRow& r : m.rows)
            out.push_back(Csv_Cells(kind, r).join(QLatin1Char('|')).toStdString());
        return out;
    }

    // Adds a channel as the map editor does.
    void addChannel(MapKind kind, const ChannelInput& in) { ASSERT_TRUE(Add_Channel(s(), kind, Build_Row(s(), kind, in))); }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(app.dir()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        // An unreadable path gives empty bytes, so a missing export compares unequal instead of
        // throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    AppFolder app;
};

// Fields stay text, as the editor's boxes give them, so Build_Row does the parsing and checks.
ChannelInput rfInput(int logical, const char* physical, const char* major, const char* minor, const QString& label,
                     const char* icon, Attributes a, Zones z)
{
    ChannelInput in;
    in.logical = logical;
    in.physical = QString::fromLatin1(physical);
    in.major = QString::fromLatin1(major);
    in.minor = QString::fromLatin1(minor);
    in.labelText = label;
    in.iconEntry = QString::fromLatin1(icon);
    in.attributes = a;
    in.zones = z;
    return in;
}

ChannelInput ipInput(int logical, const char* type, std::array<QString, 4> ip, const char* port, const char* prog,
                     std::array<QString, 4> src, const QString& label, const char* icon, Attributes a, Zones z)
{
    ChannelInput in;
    in.logical = logical;
    in.ipType = QString::fromLatin1(type);
    in.ip = ip;
    in.port = QString::fromLatin1(port);
    in.prog = QString::fromLatin1(prog);
    in.src = src;
    in.labelText = label;
    in.iconEntry = QString::fromLatin1(icon);
    in.attributes = a;
    in.zones = z;
    return in;
}

} // namespace

// An export then an import through a fresh database gives byte-identical tables, the same counts
// and both maps marked present.
TEST_F(MapCsvTest, ExportThenImportGivesTheSameMaps)
{
    // Channel 12 is removed so the IP map holds only the channels added here.
    Delete_Channel(s(), MapKind::IP, 12);
    // The attribute flags map to letters in E, O, B order: true, true, false gives "EO". Zone
    // flags 2 and 5 being true gives "2 5". The label's comma and quotes make the cell quoted,
    // with each quote doubled.
    addChannel(MapKind::RF, rfInput(1, "3", "3", "1", "News, \"24\" h", "0", {true, true, false}, {false, true, false, false, true}));
    addChannel(MapKind::RF, rfInput(7, "1", "1", "0", "", "None", {}, {}));
    // The label is padded with blanks and exports trimmed, 17 characters long. Flags true, false,
    // true give "EB". Zones first and last of eight give "1 8".
    addChannel(MapKind::RF, rfInput(515, "137", "999", "999", QString::fromUtf8("  Caf\u00e9 \u00bd 1234567890 "), "212",
                                    {true, false, true}, {true, false, false, false, false, false, false, true}));
    addChannel(MapKind::IP, ipInput(2, "RTP", {"239", "1", "1", "10"}, "65535", "0", {"10", "0", "0", "1"},
                                    "Films; \"Series\"", "17", {false, true, false}, {false, false, true}));
    addChannel(MapKind::IP, ipInput(999, "UDP", {"0", "0", "0", "0"}, "0", "1", {"0", "0", "0", "0"}, "", "", {}, {}));
    const std::string rfBefore = tableDump(s().paths.working, "RF_Channel_Map");
    const std::string ipBefore = tableDump(s().paths.working, "IP_Channel_Map");

    const QByteArray rf = Map_To_Csv(MapKind::RF, Read_RF_Rows(s().paths.working));
    const QByteArray ip = Map_To_Csv(MapKind::IP, Read_IP_Rows(s().paths.working));
    EXPECT_EQ(rf, "Logical,Physical,Major,Minor,Label,Icon,Attributes,Zones\r\n"
                  "1,3,3,1,\"News, \"\"24\"\" h\",0,EO,2 5\r\n"
                  "7,1,1,0,,,,\r\n"
                  "515,137,999,999,Caf\xC3\xA9 \xC2\xBD 1234567890,212,EB,1 8\r\n");
    EXPECT_EQ(ip, "Logical,Type,Address,Port,Program,Source,Label,Icon,Attributes,Zones\r\n"
                  "2,RTP,239.1.1.10,65535,0,10.0.0.1,\"Films; \"\"Series\"\"\",17,O,3\r\n"
                  "999,UDP,0.0.0.0,0,1,,,,,\r\n");

    // A fresh database and a cleared store make the import rebuild both maps from nothing, so
    // equal dumps show nothing was carried over.
    app.freshWorkingDatabase();
    s().store = {};
    for (const auto& [kind, text] : {std::pair{MapKind::RF, rf}, std::pair{MapKind::IP, ip}}) {
        const MapCsv m = read(kind, text);
        EXPECT_EQ(problems(m), std::vector<std::string>{});
        EXPECT_TRUE(Replace_Working_Map(s(), kind, m.rows));
    }
    EXPECT_EQ(tableDump(s().paths.working, "RF_Channel_Map"), rfBefore);
    EXPECT_EQ(tableDump(s().paths.working, "IP_Channel_Map"), ipBefore);
    EXPECT_EQ(s().store.RF_Count, 3);
    EXPECT_EQ(s().store.IP_Count, 2);
    EXPECT_TRUE(s().store.RF_Present && s().store.IP_Present);
    // Replacing a map from a file leaves Project_Current false.
    EXPECT_FALSE(s().project.Project_Current);
}

TEST_F(MapCsvTest, EveryRowIsCheckedAndEveryFaultReported)
{
    struct Case {
        const char* name;
        MapKind kind;
        QByteArray text;
        std::vector<std::string> rows;     // the rows read, as their cells
        std::vector<std::string> problems; // or the faults
    };
    const MapKind RF = MapKind::RF;
    const MapKind IP = MapKind::IP;
    const QByteArray rfHead = kRFHeader.toUtf8();
    const QByteArray ipHead = kIPHeader.toUtf8();
    const Case cases[] = {
        {"semicolons, a byte-order mark, CRLF, columns in any order and letter case", RF,
         "\xEF\xBB\xBFzones;LABEL;logical;Minor;major;physical;icon;attributes\r\n2 5;News;1;1;3;3;0;oe\r\n"
         "  ;Sport;2;0;4;4; ; \r\n",
         {"1|3|3|1|News|0|EO|2 5", "2|4|4|0|Sport|||"},
         {}},
        {"the optional columns left out", RF, "Logical,Physical,Major,Minor\n4,5,6,7\n", {"4|5|6|7||||"}, {}},
        {"quoted labels with commas and quotes", RF,
         rfHead + "1,3,3,1,\"News, \"\"24\"\" h\",,,\n2,3,3,2,\"A;B \"\"C\"\"\",,,\n",
         {"1|3|3|1|News, \"24\" h|||", "2|3|3|2|A;B \"C\"|||"},
         {}},
        {"a label of 17 characters a TV can show, blanks around it trimmed", RF,
         rfHead + "1,3,3,1,\"  Caf\xC3\xA9 \xC2\xBD 1234567890 \",,,\n",
         {"1|3|3|1|Caf\xC3\xA9 \xC2\xBD 1234567890|||"},
         {}},
        {"only a header: an empty map", RF, rfHead, {}, {}},
        {"an IP row with lowercase type, leading zeros and no source", IP,
         ipHead + "3,rtp,239.001.1.010,05000,1,,Films,,,\n",
         {"3|RTP|239.1.1.10|5000|1||Films|||"},
         {}},
        {"an empty file", RF, "", {}, {"line 1: the first line must name the columns, but it is empty"}},
        {"missing and repeated columns, beside a column the map does not use", RF,
         "Logical,Physical,Colour,Minor,physical,\n1,2,x,3,2,\n",
         {},
         {"line 1, physical: the column is named twice", "line 1, Major: the column is missing"}},
        {"IP columns in an RF file", RF, ipHead,
         {},
         {"line 1, Physical: the column is missing", "line 1, Major: the column is missing",
          "line 1, Minor: the column is missing"}},
        {"several bad rows, each reported, the good rows between them not", RF,
         rfHead + "1,0,1,0,,,,\n2,3,3,1,,,,\n3,138,1000,1000,,,,\n4,3,3,1,,,,\n1000,x,,1,,,,\n",
         {},
         {"line 2, Physical: 0 is outside 1 to 137", "line 4, Physical: 138 is outside 1 to 137",
          "line 4, Major: 1000 is outside 1 to 999", "line 4, Minor: 1000 is outside 0 to 999",
          "line 6, Logical: 1000 is outside 0 to 999", "line 6, Physical: \"x\" is not a whole number",
          "line 6, Major: a value is needed"}},
        {"labels a TV cannot show", RF,
         rfHead + "1,3,3,1,5 \xE2\x82\xAC \xE2\x82\xAC,,,\n2,3,3,1,\"tab\there\",,,\n3,3,3,1,ABCDEFGHIJKLMNOPQR,,,\n",
         {},
         {"line 2, Label: a TV cannot show \"\xE2\x82\xAC\" (U+20AC)", "line 3, Label: a TV cannot show U+0009",
          "line 4, Label: the label has 18 characters; a TV shows at most 17"}},
        {"a logical channel twice in the file, and one of the other map", RF,
         rfHead + "5,3,3,1,,,,\n6,3,3,1,,,,\n5,4,4,1,,,,\n12,3,3,1,,,,\n",
         {},
         {"line 4, Logical: logical channel 5 is also on line 2", "line 5, Logical: logical channel 12 is in the IP map"}},
        {"icons, attributes and zones", RF,
         rfHead + "1,3,3,1,,213,EE,0\n2,3,3,1,,x,X,\"1,2\"\n3,3,3,1,,-1,E O,9\n",
         {},
         {"line 2, Icon: 213 is outside 0 to 212 (empty: no icon)",
          "line 2, Attributes: \"EE\" is not made of the letters E, O and B, each at most once",
          "line 2, Zones: \"0\" is not zone numbers from 1 to 8 separated by blanks",
          "line 3, Icon: \"x\" is not a whole number (empty: no icon)",
          "line 3, Attributes: \"X\" is not made of the letters E, O and B, each at most once",
          "line 3, Zones: \"1,2\" is not zone numbers from 1 to 8 separated by blanks",
          "line 4, Icon: \"-1\" is not a whole number (empty: no icon)",
          "line 4, Attributes: \"E O\" is not made of the letters E, O and B, each at most once",
          "line 4, Zones: \"9\" is not zone numbers from 1 to 8 separated by blanks"}},
        {"IP types, addresses, ports and program numbers", IP,
         ipHead + "1,TCP,239.1.1,70000,x,1.2.3.256,,,,\n2,,,,,,,,,\n3,UDP,239.1.1.1.1,65536,65536,a.b.c.d,,,,\n",
         {},
         {"line 2, Type: \"TCP\" is neither UDP nor RTP",
          "line 2, Address: \"239.1.1\" is not an address: four numbers from 0 to 255 joined by \".\"",
          "line 2, Port: 70000 is outside 0 to 65535", "line 2, Program: \"x\" is not a whole number",
          "line 2, Source: \"1.2.3.256\" is not an address: four numbers from 0 to 255 joined by \".\"",
          "line 3, Type: a value is needed", "line 3, Address: a value is needed", "line 3, Port: a value is needed",
          "line 3, Program: a value is needed",
          "line 4, Address: \"239.1.1.1.1\" is not an address: four numbers from 0 to 255 joined by \".\"",
          "line 4, Port: 65536 is outside 0 to 65535", "line 4, Program: 65536 is outside 0 to 65535",
          "line 4, Source: \"a.b.c.d\" is not an address: four numbers from 0 to 255 joined by \".\""}},
        {"lines with too few or too many fields", RF, "Logical,Physical,Major,Minor\n1,2,3\n2,2,3,4,5\n",
         {},
         {"line 2: the line has 3 fields, the first line names 4 columns",
          "line 3: the line has 5 fields, the first line names 4 columns"}},
        {"text that is not UTF-8", RF, rfHead + "1,3,3,1,Caf\xE9,,,\n",
         {},
         {"line 2, Label: the text is not UTF-8; save the file as \"CSV UTF-8\""}},
        {"a quote out of place ends the reading, faults before it still reported", RF,
         rfHead + "1,0,1,0,,,,\n2,3,3,1,News \"24\",,,\n3,3,3,1,,,,\n",
         {},
         {"line 2, Physical: 0 is outside 1 to 137",
          "line 3: a quote is out of place: a quoted field starts and ends with a quote, a quote inside it is written "
          "twice, and nothing but the separator or the line end follows it"}},
    };
    // A file with any fault yields no rows at all, so every case with faults expects an empty row
    // list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapCsv m = read(c.kind, c.text);
        EXPECT_EQ(problems(m), c.problems);
        EXPECT_EQ(cells(c.kind, m), c.rows);
    }
}

TEST_F(MapCsvTest, ColumnsTheMapDoesNotUseAreIgnoredAndNamed)
{
    struct Case {
        const char* name;
        MapKind kind;
        QByteArray text;
        std::vector<std::string> rows;
        QStringList ignored;
        QString notice;
    };
    // An unnamed column is named by its 1-based position: "column 7" in the IP case. The notice is
    // singular for one column and plural for more.
    const Case cases[] = {
        {"a Notes column between the others", MapKind::RF,
         "Logical,Physical,Notes,Major,Minor,Label\n2,14,\"rewired 3/5, \"\"check\"\"\",14,0,News\n3,17,,17,1,Sports\n",
         {"2|14|14|0|News|||", "3|17|17|1|Sports|||"},
         {"Notes"},
         "This column is not used by the channel map and ignored: Notes."},
        {"several, one without a name, in any letter case", MapKind::IP,
         "Room;Logical;Type;Address;Port;Program;;Source\nLobby;100;UDP;239.10.1.20;5000;1;x;\n",
         {"100|UDP|239.10.1.20|5000|1|||||"},
         {"Room", "column 7"},
         "These columns are not used by the channel map and ignored: Room, column 7."},
        {"none", MapKind::RF, "Logical,Physical,Major,Minor\n4,5,6,7\n", {"4|5|6|7||||"}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MapCsv m = read(c.kind, c.text);
        EXPECT_EQ(problems(m), std::vector<std::string>{});
        EXPECT_EQ(cells(c.kind, m), c.rows);
        EXPECT_EQ(m.ignored, c.ignored);
        EXPECT_EQ(Ignored_Columns_Notice(m), c.notice);
    }

    // A required column missing still refuses the file, and the notice still names the others.
    const MapCsv m = read(MapKind::RF, "Logical,Physical,Notes,Minor\n1,2,x,3\n");
    EXPECT_EQ(problems(m), std::vector<std::string>{"line 1, Major: the column is missing"});
    EXPECT_TRUE(m.rows.empty());
    EXPECT_EQ(m.ignored, QStringList{"Notes"});
}

// Channels 0 to 999 are written, skipping 12, which is in the IP map: 1000 - 1 = 999 rows. The
// modulo terms keep each field in range, for example physical ch % 137 + 1 within 1 to 137.
TEST_F(MapCsvTest, A999RowFileReplacesTheMapWholeOrNotAtAll)
{
    add(s(), RFRow{500});
    QByteArray text = kRFHeader.toUtf8();
    for (int ch = 0; ch <= 999; ++ch)
        if (ch != 12)
            text += QStringLiteral("%1,%2,%3,%4,Channel %1,%5,O,\n").arg(ch).arg(ch % 137 + 1).arg(ch % 999 + 1).arg(ch % 1000).arg(ch % 213).toUtf8();
    const MapCsv m = read(MapKind::RF, text);
    ASSERT_EQ(problems(m), std::vector<std::string>{});
    ASSERT_EQ(m.rows.size(), 999u);
    EXPECT_EQ(m.rows.back().Logical, 999);
    // Row 999 gets icon 999 % 213 = 999 - 852 = 147.
    EXPECT_EQ(m.rows.back().logo_num, 147); // 999 % 213
    // Each row's icon text is looked up by number in the reference Logo table.
    EXPECT_EQ(m.rows.back().logo_text, scalarText(s().paths.reference, "SELECT logo FROM Logo WHERE logo_num = 147"));
    ASSERT_TRUE(Replace_Working_Map(s(), MapKind::RF, m.rows));
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM RF_Channel_Map"), 999);
    EXPECT_EQ(s().store.RF_Count, 999);

    // The same file with one bad row at its end changes nothing.
    const std::string before = tableDump(s().paths.working, "RF_Channel_Map");
    const MapCsv bad = read(MapKind::RF, text + "1000,3,3,1,,,,\n");
    EXPECT_EQ(problems(bad), std::vector<std::string>{"line 1001, Logical: 1000 is outside 0 to 999"});
    EXPECT_TRUE(bad.rows.empty());
    EXPECT_EQ(tableDump(s().paths.working, "RF_Channel_Map"), before);
}

// Replace_Working_Map checks rows itself, not only through the reader. A channel of the IP map, or
// a logical number given twice, makes it return false with the database and count unchanged.
TEST_F(MapCsvTest, ReplacingRefusesChannelsOfTheOtherMapOrTwiceAndChangesNothing)
{
    add(s(), RFRow{1});
    const std::string before = databaseDump(s().paths.working);
    ChannelRow a;
    a.Logical = 2;
    a.Physical = a.Major = 3;
    ChannelRow b = a;
    b.Logical = 12; // in the IP map
    EXPECT_FALSE(Replace_Working_Map(s(), MapKind::RF, {a, b}));
    EXPECT_FALSE(Replace_Working_Map(s(), MapKind::RF, {a, a}));
    EXPECT_EQ(databaseDump(s().paths.working), before);
    EXPECT_EQ(s().store.RF_Count, 1);
}

TEST_F(MapCsvTest, ImportAsksBeforeReplacingAndReportsAFileWithFaultsAsATable)
{
    add(s(), RFRow{1});
    add(s(), RFRow{2});
    ScriptedPrompter& ui = app.prompter();
    const QString good = file("good.csv", kRFHeader.toUtf8() + "5,3,3,1,Five,,,\n6,4,4,1,Six,,,\n7,5,5,1,Seven,,,\n");
    const QString bad = file("bad.csv", kRFHeader.toUtf8() + "5,3,3,1,,,,\n12,3,3,1,,,,\n5,0,3,1,,,,\n");
    const std::string before = databaseDump(s().paths.working);

    // Cancelled dialog, then a file with faults: nothing changes and no question is asked.
    ui.files = {"", bad};
    // An empty path means the dialog was cancelled: false, with no message. The prompter records
    // each dialog as "title | start folder | filter".
    EXPECT_FALSE(Import_Map_Csv(s(), MapKind::RF));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(ui.fileDialogs.back(), "Import RF Map from CSV | " + s().paths.tlxFolder + " | CSV File (*.csv);;All Files (*)");
    EXPECT_FALSE(Import_Map_Csv(s(), MapKind::RF));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "\"bad.csv\" was not imported: 2 lines have faults. The RF map is unchanged.");
    EXPECT_EQ(ui.shown[0].title, "Import RF Map from CSV");
    EXPECT_EQ(ui.shown[0].icon, Icon::Warning);
    EXPECT_EQ(ui.shown[0].headings, (QStringList{"Line", "Column", "Reason"}));
    EXPECT_EQ(ui.shown[0].rows, (std::vector<QStringList>{{"3", "Logical", "logical channel 12 is in the IP map"},
                                                          {"4", "Logical", "logical channel 5 is also on line 2"},
                                                          {"4", "Physical", "0 is outside 1 to 137"}}));
    EXPECT_EQ(databaseDump(s().paths.working), before);

    // A good file: the question names both numbers of channels; No keeps the map.
    ui.shown.clear();
    // The same file is queued twice. No on the first question keeps the map, and Yes on the second
    // replaces it.
    ui.files = {good, good};
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(Import_Map_Csv(s(), MapKind::RF));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Replace the RF map's 2 channels with the 3 channels of \"good.csv\"?");
    EXPECT_EQ(ui.shown[0].title, "Import RF Map from CSV");
    EXPECT_EQ(ui.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(databaseDump(s().paths.working), before);

    EXPECT_TRUE(Import_Map_Csv(s(), MapKind::RF));
    EXPECT_EQ(scalarText(s().paths.working, "SELECT group_concat(Logical, ' ') FROM RF_Channel_Map"), "5 6 7");
    EXPECT_EQ(s().store.RF_Count, 3);
    // Replacing the RF map leaves the IP map's one channel alone.
    EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM IP_Channel_Map"), 1);

    // A spreadsheet's own column is named in the question as ignored.
    ui.shown.clear();
    // The question names the ignored Notes column after a blank line, and uses "1 channel" in the
    // singular.
    ui.files = {file("notes.csv", "Logical,Physical,Major,Minor,Label,Notes\n8,3,3,1,Eight,new aerial\n")};
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(Import_Map_Csv(s(), MapKind::RF));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Replace the RF map's 3 channels with the 1 channel of \"notes.csv\"?\n\n"
                                "This column is not used by the channel map and ignored: Notes.");
    EXPECT_EQ(scalarText(s().paths.working, "SELECT group_concat(Logical, ' ') FROM RF_Channel_Map"), "8");

    // A file that cannot be read.
    ui.shown.clear();
    // A file that does not exist is reported as unreadable, under the IP import's title.
    ui.files = {QDir(app.dir()).filePath("missing.csv")};
    EXPECT_FALSE(Import_Map_Csv(s(), MapKind::IP));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.startsWith("The file cannot be read.\n\n")) << ui.shown[0].text.toStdString();
    EXPECT_EQ(ui.shown[0].title, "Import IP Map from CSV");
}

TEST_F(MapCsvTest, ExportWritesTheWorkingMapAfterTheOverwriteQuestion)
{
    add(s(), RFRow{3, 5, 5, 0, "Three"});
    ScriptedPrompter& ui = app.prompter();
    const QString taken = file("taken.csv", "old");
    const QString other = QDir(app.dir()).filePath("other.csv");

    // The dialogs start in the TLX folder, then in the folder of the CSV file last chosen.
    QSettings settings(QDir(app.dir()).filePath("settings.ini"), QSettings::IniFormat);
    // The settings are set so that the last folder chosen is remembered. The pointer is cleared at
    // the end because the local QSettings would otherwise dangle.
    s().settings = &settings;
    ui.files = {""};
    // A cancelled dialog writes nothing and returns false. The first dialog starts in the TLX
    // folder.
    EXPECT_FALSE(Export_Map_Csv(s(), MapKind::RF));
    EXPECT_EQ(ui.fileDialogs.back(), "Export RF Map to CSV | " + s().paths.tlxFolder + " | CSV File (*.csv);;All Files (*)");

    // "No" asks for another name.
    ui.files = {taken, other};
    // No to the overwrite question opens the dialog again. The second path gets the export and the
    // taken file keeps "old".
    ui.answers = {Answer::No};
    EXPECT_TRUE(Export_Map_Csv(s(), MapKind::RF));
    EXPECT_EQ(contents(taken), "old");
    // A row added with defaults exports its attributes as "O".
    EXPECT_EQ(contents(other), kRFHeader.toUtf8().replace("\n", "\r\n") + "3,5,5,0,Three,,O,\r\n");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Do want to replace the existing file?");
    EXPECT_EQ(ui.shown[0].title, "Filename Already Exists");
    // The second dialog starts in the folder of the file chosen before, the app folder.
    EXPECT_EQ(ui.fileDialogs.back(), "Export RF Map to CSV | " + app.dir() + " | CSV File (*.csv);;All Files (*)");

    ui.files = {taken};
    ui.answers = {Answer::Yes};
    EXPECT_TRUE(Export_Map_Csv(s(), MapKind::IP));
    EXPECT_EQ(contents(taken), kIPHeader.toUtf8().replace("\n", "\r\n") + "12,UDP,239.1.1.10,5000,1,,Films,,O,\r\n");
    ui.files = {""};
    // Import dialogs start in that same remembered folder, so import and export share it.
    EXPECT_FALSE(Import_Map_Csv(s(), MapKind::IP));
    EXPECT_EQ(ui.fileDialogs.back(), "Import IP Map from CSV | " + app.dir() + " | CSV File (*.csv);;All Files (*)");
    s().settings = nullptr;
}

TEST_F(MapCsvTest, IconTextsComeFromTheIconListAndAMissingIconIsToldOnce)
{
    // Icon 5 is removed from the reference list. Two rows still use it, but the message appears
    // once.
    exec(s().paths.reference, "DELETE FROM Logo WHERE logo_num = 5");
    const MapCsv m = read(MapKind::RF, kRFHeader.toUtf8() + "1,3,3,1,,5,,\n2,3,3,1,,5,,\n3,3,3,1,,0,,\n4,3,3,1,,,,\n");
    ASSERT_EQ(problems(m), std::vector<std::string>{});
    ASSERT_EQ(m.rows.size(), 4u);
    // As the editor stores an icon the list lacks: its number and an empty text.
    EXPECT_EQ(m.rows[0].logo_num, 5);
    EXPECT_EQ(m.rows[1].logo_text, "");
    EXPECT_EQ(m.rows[2].logo_text, Get_Logo_Text(s(), 0));
    // An empty icon cell means no icon: kNoIcon with an empty text.
    EXPECT_EQ(m.rows[3].logo_num, kNoIcon);
    EXPECT_EQ(m.rows[3].logo_text, "");
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, "Error - No Match for ICON Number");
}

// Export writes only to a regular file, through the writer every file of the program uses;
// import reads only a regular file of a sensible size, so that a pipe does not hang the window
// and a device is not read without end.
TEST_F(MapCsvTest, ExportAndImportRefuseEverySpecialFile)
{
    ScriptedPrompter& ui = app.prompter();
    const QString dir = app.dir();
    const QString fifo = dir + "/pipe.csv";
    // A named pipe opened for reading blocks until a writer appears, which is why import must
    // refuse it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(fifo, dir + "/link-to-pipe.csv"));
    // The header plus kMaxCsvBytes blanks puts the file just above the size limit the message
    // states.
    const QString big = file("big.csv", kRFHeader.toUtf8() + QByteArray(kMaxCsvBytes, ' '));
    const struct {
        const char* name;
        QString path;
        bool exportToo;
        const char* why;
    } cases[] = {
        {"FIFO", fifo, true, "it is not a regular file (it is a device, a pipe or a socket)"},
        {"link to a FIFO", dir + "/link-to-pipe.csv", true, "it is not a regular file (it is a device, a pipe or a socket)"},
        {"character device", "/dev/zero", true, "it is not a regular file (it is a device, a pipe or a socket)"},
        {"folder", dir, true, "it is a folder"},
        {"file above the limit", big, false, "it is larger than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = databaseDump(s().paths.working);
        ui.shown.clear();
        ui.files = {c.path};
        EXPECT_FALSE(Import_Map_Csv(s(), MapKind::RF));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, QStringLiteral("The file cannot be read.\n\n%1\n%2").arg(c.path, c.why));
        EXPECT_EQ(databaseDump(s().paths.working), before);
        // The oversized file is a regular file, so only import refuses it.
        if (!c.exportToo)
            continue;
        ui.shown.clear();
        ui.files = {c.path};
        ui.answers = {Answer::Yes};
        EXPECT_FALSE(Export_Map_Csv(s(), MapKind::IP));
        // The file exists, so the overwrite question (answered Yes) comes first and the write
        // error second.
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[1].text, QStringLiteral("The file %1 cannot be written: %2.").arg(c.path, c.why));
        EXPECT_EQ(ui.shown[1].title, "Export IP Map to CSV");
    }
    struct stat st {};
    // lstat does not follow links, so this shows the pipe is still a FIFO. The link is still a
    // link, meaning neither export replaced them with regular files.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(dir + "/link-to-pipe.csv").isSymLink());
}

// A label that a spreadsheet would run as a formula is written with a leading "'", which the
// import removes again, so that every label comes back as it was.
TEST_F(MapCsvTest, AFormulaLikeLabelIsWrittenAsTextAndComesBackAsItWas)
{
    // A leading =, +, -, @ or ' gets one more quote. An already-quoted label that continues with
    // plain text, like "'plain", stays as it is. The import removes only a quote that the export
    // would have added, so each label comes back unchanged.
    const struct {
        const char* label;
        const char* cell;
    } cases[] = {
        {"=HYPERLINK(1)", "'=HYPERLINK(1)"},
        {"+1 News", "'+1 News"},
        {"-5 Sport", "'-5 Sport"},
        {"@Home", "'@Home"},
        {"'=quoted", "''=quoted"},
        {"'plain", "'plain"},
        {"News = 1", "News = 1"},
    };
    Delete_Channel(s(), MapKind::IP, 12);
    int logical = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Escape_Csv_Label(QString::fromLatin1(c.label)), QString::fromLatin1(c.cell));
        // Channels are numbered 1 to 7 in case order, so rows read back in the same order as the
        // cases.
        add(s(), RFRow{logical++, 5, 5, 0, c.label});
    }
    // A tab and a carriage return at the start are escaped too, though no label the editor
    // takes holds them.
    EXPECT_EQ(Escape_Csv_Label("\tTab"), "'\tTab");
    EXPECT_EQ(Escape_Csv_Label("\rCR"), "'\rCR");
    EXPECT_EQ(Unescape_Csv_Label("'\tTab"), "\tTab");

    const QByteArray csv = Map_To_Csv(MapKind::RF, Read_RF_Rows(s().paths.working));
    EXPECT_TRUE(csv.contains("\r\n1,5,5,0,'=HYPERLINK(1),,O,\r\n")) << csv.toStdString();
    const MapCsv m = read(MapKind::RF, csv);
    EXPECT_EQ(problems(m), std::vector<std::string>{});
    ASSERT_EQ(m.rows.size(), std::size(cases));
    for (size_t i = 0; i < m.rows.size(); ++i)
        EXPECT_EQ(Display_Text(m.rows[i].label), QString::fromLatin1(cases[i].label));
    ASSERT_TRUE(Replace_Working_Map(s(), MapKind::RF, m.rows));
    // Exporting the imported map again gives the same bytes as the first export.
    EXPECT_EQ(Map_To_Csv(MapKind::RF, Read_RF_Rows(s().paths.working)), csv);
}

// A fault quotes the cell it is about with every control character escaped: an escape
// sequence, a NUL or a quoted line break cannot reach a terminal or forge a line of the report.
TEST_F(MapCsvTest, AFaultShowsTheCellsControlCharactersEscaped)
{
    const struct {
        const char* name;
        QByteArray row;
        const char* fault;
    } cases[] = {
        {"escape sequence", "\x1b[2J,3,3,1,,,,", "line 2, Logical: \"\\x1b[2J\" is not a whole number"},
        {"NUL", QByteArray("5\0x,3,3,1,,,,", 13), "line 2, Logical: \"5\\x00x\" is not a whole number"},
        {"quoted line break", "\"5\nline 3, Logical: fine\",3,3,1,,,,",
         "line 2, Logical: \"5\\x0aline 3, Logical: fine\" is not a whole number"},
        {"DEL and C1", "5,3,3,1,,,\x7f\xc2\x9b,", "line 2, Attributes: \"\\x7f\\x9b\" is not made of the letters E, O and B, "
                                                  "each at most once"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MapCsv m = read(MapKind::RF, kRFHeader.toUtf8() + c.row + "\n");
        ASSERT_FALSE(m.problems.empty());
        EXPECT_EQ(Problem_Text(m.problems.front()).toStdString(), c.fault);
    }
}

// A zones cell far longer than any list of zones is refused before it is split into tokens.
TEST_F(MapCsvTest, AZonesCellLongerThanAnyListOfZonesIsRefused)
{
    // "1 " repeated 2 << 20 times is 4194304 characters. The trailing blank is trimmed, giving
    // 4194303. Length alone refuses the cell, and the valid row after it adds no fault.
    const QByteArray zones = QByteArray("1 ").repeated(2 << 20);
    const MapCsv m = read(MapKind::RF, kRFHeader.toUtf8() + "5,3,3,1,,,," + zones + "\n6,3,3,1,,,,1 2 3 4 5 6 7 8\n");
    EXPECT_EQ(problems(m), (std::vector<std::string>{"line 2, Zones: the text has 4194303 characters; zone numbers take at "
                                                     "most 64"}));
}
