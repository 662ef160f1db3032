// Building the file image from the list database, and saving it.
#include "format/Packets.h"
#include "tlx/TlxTestData.h"
#include "tlx/TlxFiles.h"
#include "tlx/TlxWrite.h"

#include "support/TestSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tavro;
using namespace tavro::test;

namespace {

class WriteTest : public ::testing::Test {
protected:
    // The fixture members are set up in declaration order, so app must stay above s and list: s is
    // taken from app's session, and list is read from s.paths.
    AppFolder app;
    Session& s = app.session();
    const QString list = s.paths.list;

    // Sets List_Has_Items before building because the flag, not the table contents, decides
    // whether the list counts as empty. The empty-list test shows a cleared flag gives the
    // zero-mapped-channels file even when a row is present.
    TlxBuild build()
    {
        s.list.List_Has_Items = true;
        return Build_TLX_Image(s);
    }

    // Type, chassis and zone of every packet, e.g. "11:93:0".
    static std::vector<std::string> packets(const QByteArray& image)
    {
        // Map packets carry no chassis or zone, so they appear here as "-1:-1". Type 3 and type 5
        // frames appear with a zone of -1, as in "3:40:-1".
        std::vector<std::string> out;
        for (const tlx::Frame& f : tlx::Walk_Frames(image)) {
            // EXPECT rather than ASSERT, so one bad frame is reported with its offset and the walk
            // still lists every later packet.
            EXPECT_TRUE(f.complete && f.checksumGood) << "packet at " << f.offset;
            out.push_back(std::to_string(f.type) + ":" + std::to_string(f.chassis) + ":" + std::to_string(f.zone));
        }
        return out;
    }

    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        // A missing or unreadable file gives an empty array, so comparing it with "old bytes"
        // fails rather than throwing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A profile of 128 numbers, every one `value`.
QString flatProfile(int value, int count = 128)
{
    // With the defaults, flatProfile(7) gives 128 copies of "7" joined by single spaces.
    QStringList t;
    for (int i = 0; i < count; ++i)
        t << QString::number(value);
    return t.join(QLatin1Char(' '));
}

} // namespace

TEST_F(WriteTest, EmptyListGivesTheZeroMappedChannelsFile)
{
    // The flag is cleared while a row exists, to show that the flag alone selects the empty file.
    s.list.List_Has_Items = false;
    addRF(list, {}); // the flag decides, as the Save button does
    TlxBuild b = Build_TLX_Image(s);
    ASSERT_TRUE(b.ok());
    // The empty file is nine bytes and counts as one packet.
    EXPECT_EQ(hexOf(b.image.bytes), "54 4C 58 00 00 01 00 FF FF");
    EXPECT_EQ(b.image.packetCount, 1);

    // A set flag over an empty list never gives a file of the magic alone.
    exec(list, "DELETE FROM RF_Channel_Map");
    // build() sets the flag again, but the table is now empty, so the result must still be the
    // same nine bytes.
    b = build();
    EXPECT_EQ(hexOf(b.image.bytes), "54 4C 58 00 00 01 00 FF FF");
}

// Each frame adds 5 bytes to its data: 224 = 3 + (78 + 5) + (60 + 5) + (68 + 5). The 78 is three
// 26-byte RF entries, 60 is two 30-byte type 2 entries, and 68 is two 34-byte type 10 entries.
// Each IP row therefore costs 64 bytes of data.
TEST_F(WriteTest, ThreeRFAndTwoIPRowsGive224Bytes)
{
    for (int logical : {30, 10, 20})
        addRF(list, {.logical = logical, .physical = logical});
    addIP(list, {.logical = 200, .source = QStringLiteral("10.1.1.1")});
    addIP(list, {.logical = 100});
    const TlxBuild b = build();
    ASSERT_TRUE(b.ok()) << b.error.toStdString();
    EXPECT_EQ(b.image.bytes.size(), 224);
    EXPECT_EQ(packets(b.image.bytes), (std::vector<std::string>{"1:-1:-1", "2:-1:-1", "10:-1:-1"}));
    EXPECT_EQ(b.image.packetCount, 3);
    EXPECT_TRUE(b.image.hasType10);
    EXPECT_FALSE(b.image.hasType11);

    const std::vector<tlx::Frame> f = tlx::Walk_Frames(b.image.bytes);
    // Entries in ascending logical order.
    EXPECT_EQ(f[0].data[1], 10);
    // RF entries are 26 bytes long, so byte 1 of the second and third entries sits at offsets 27
    // and 53. Rows inserted as 30, 10, 20 come out as 10, 20, 30.
    EXPECT_EQ(f[0].data[26 + 1], 20);
    EXPECT_EQ(f[0].data[52 + 1], 30);
    EXPECT_EQ(f[1].length, 60);
    EXPECT_EQ(f[2].length, 68);
    EXPECT_EQ(f[1].data[1], 100);
    // The source address only in type 10.
    EXPECT_EQ(f[2].data.sliced(34 + 30, 4).toByteArray(), hex("0A 01 01 01"));
    // The second 30-byte type 2 entry starts at offset 30 and opens with its logical number as two
    // bytes. Here that is 200, so the entries are sorted with 100 first.
    EXPECT_EQ(f[1].data.sliced(30, 2).toByteArray(), hex("00 C8"));
}

TEST_F(WriteTest, ZoneZeroTypeElevenProfileIsFollowedByItsTypeThreeCopy)
{
    const QString profile = flatProfile(7);
    // Chassis 93, version 2, zone 0, with 131 data bytes. They appear below as the leading bytes
    // "5D 02 00".
    addPacketRow(list, "Installer_Menu", 11, 93, 2, 0, 131, profile);
    const TlxBuild b = build();
    ASSERT_TRUE(b.ok()) << b.error.toStdString();
    // 3 + (131 + 5) + (130 + 5) = 274: the type 11 frame and its type 3 copy.
    EXPECT_EQ(b.image.bytes.size(), 3 + 271);
    EXPECT_TRUE(b.image.hasType11);
    const std::vector<tlx::Frame> f = tlx::Walk_Frames(b.image.bytes);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].type, 11);
    EXPECT_EQ(f[0].data.first(3).toByteArray(), hex("5D 02 00"));
    EXPECT_EQ(f[1].type, 3);
    // The copy drops the zone byte, so it is one byte shorter (130) and starts with chassis and
    // version only. Its payload is checked to equal the original's.
    EXPECT_EQ(f[1].length, 130);
    EXPECT_EQ(f[1].data.first(2).toByteArray(), hex("5D 02"));
    EXPECT_EQ(f[1].payload.toByteArray(), f[0].payload.toByteArray());

    // A zoned profile has no copy.
    exec(list, "UPDATE Installer_Menu SET Zone = 1");
    // A non-zero zone suppresses the type 3 copy, leaving a single frame.
    EXPECT_EQ(packets(build().image.bytes), (std::vector<std::string>{"11:93:1"}));
}

TEST_F(WriteTest, ZoneZeroBonusOfChassis76IsFollowedByItsTypeFourCopy)
{
    addPacketRow(list, "Bonus_Menu", 7, 76, 3, 0, 43, chassis76BonusText());
    TlxBuild b = build();
    ASSERT_TRUE(b.ok()) << b.error.toStdString();
    std::vector<tlx::Frame> f = tlx::Walk_Frames(b.image.bytes);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].type, 7);
    EXPECT_EQ(f[0].length, 43);
    EXPECT_EQ(f[1].type, 4);
    EXPECT_EQ(f[1].length, 30);
    // Chassis, version, and the records of categories 2, 3 and 5.
    EXPECT_EQ(hexOf(f[1].data.toByteArray()),
              hexOf(hex("4C 03 02 07 01 00 00 00 00 00 00 03 09 00 00 00 00 00 00 00 01 00 05 06 10 00 00 00 03 05")));
    // 3 + (43 + 5) + (30 + 5) = 86 bytes in all.
    EXPECT_EQ(b.image.bytes.size(), 3 + 48 + 35);

    exec(list, "UPDATE Bonus_Menu SET Zone = 1");
    // The type 4 copy needs both zone 0 and chassis 76. Changing either one alone leaves only the
    // type 7 frame.
    EXPECT_EQ(packets(build().image.bytes), (std::vector<std::string>{"7:76:1"}));
    exec(list, "UPDATE Bonus_Menu SET Zone = 0, ChassisID = 94");
    EXPECT_EQ(packets(build().image.bytes), (std::vector<std::string>{"7:94:0"}));
}

TEST_F(WriteTest, PacketsFollowTableOrderThenChassisVersionZone)
{
    // Rows are inserted out of order on purpose. The expected list puts RF, IP and type 10 first,
    // then Installer, Bonus, WiFi and Setup rows, each table sorted by chassis, version and zone;
    // for example, 3:40 comes before 11:94:2, which comes before 11:94:5.
    addPacketRow(list, "Setup_Menu", 8, 94, 1, 2, 5, QStringLiteral("1 2"));
    addPacketRow(list, "Setup_Menu", 5, 40, 2, 0, 3, QStringLiteral("9"));
    addPacketRow(list, "WiFi_Zones", 9, 94, 1, 2, 31, wifiText());
    addPacketRow(list, "Bonus_Menu", 7, 94, 1, 2, 12, QStringLiteral("2 7 1 10 0 0 1 0 80"));
    addPacketRow(list, "Installer_Menu", 11, 94, 1, 5, 131, flatProfile(0));
    addPacketRow(list, "Installer_Menu", 11, 94, 1, 2, 131, flatProfile(0));
    addPacketRow(list, "Installer_Menu", 3, 40, 2, 0, 130, flatProfile(1));
    addIP(list, {});
    addRF(list, {});
    const TlxBuild b = build();
    ASSERT_TRUE(b.ok()) << b.error.toStdString();
    EXPECT_EQ(packets(b.image.bytes), (std::vector<std::string>{"1:-1:-1", "2:-1:-1", "10:-1:-1", "3:40:-1", "11:94:2",
                                                                "11:94:5", "7:94:2", "9:94:2", "5:40:-1", "8:94:2"}));
    // The setup bytes as they were read.
    EXPECT_EQ(tlx::Walk_Frames(b.image.bytes).back().data.toByteArray(), hex("5E 01 02 01 02"));
}

TEST_F(WriteTest, SizeLimitCountsMapsAndProfilesButNotSetupEntries)
{
    {
        // The 511 rows go in through one transaction for speed, with logicals 0 to 510. The block
        // closes this connection before the helpers open the file again.
        SQLite::Database db(list.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction tr(db);
        for (int i = 0; i < 511; ++i)
            db.exec("INSERT INTO IP_Channel_Map VALUES (" + std::to_string(i) +
                    ", 'UDP', '239.0.0.1', 1, 1, 'x', 255, '', '', '', '0.0.0.0')");
        tr.commit();
    }
    // 3 + (64 x 511 + 10) = 32717, and a type-6 profile of chassis 82 (any length) fills
    // the last 50 bytes.
    addPacketRow(list, "Installer_Menu", 6, 82, 1, 1, 45, flatProfile(0, 42));
    // 32717 + (45 + 5) = 32767, exactly the limit, so the build must still succeed.
    TlxBuild b = build();
    ASSERT_TRUE(b.ok()) << b.error.toStdString();
    EXPECT_EQ(b.image.bytes.size(), 32767);

    // A 1002-byte setup entry adds 1007 bytes and pushes the file past 32767. The build still
    // succeeds because setup entries are left out of the size count.
    addPacketRow(list, "Setup_Menu", 5, 82, 1, 0, 1002, flatProfile(3, 1000));
    b = build();
    ASSERT_TRUE(b.ok()) << b.error.toStdString();
    EXPECT_EQ(b.image.bytes.size(), 32767 + 1007);

    // One more value and a DataLength of 46 make the counted size 32768, one byte over. The failed
    // build must also return an empty image.
    exec(list, "UPDATE Installer_Menu SET DataLength = 46, Data = Data || ' 0'");
    b = build();
    EXPECT_FALSE(b.ok());
    EXPECT_EQ(b.error, QStringLiteral("The configuration list is too large for one TLX file: its channel maps and "
                                      "profiles need 32768 bytes, and a TLX file holds at most 32767."));
    EXPECT_TRUE(b.image.bytes.isEmpty());

    // 512 IP rows alone exceed it.
    exec(list, "DELETE FROM Installer_Menu; INSERT INTO IP_Channel_Map VALUES (600, 'UDP', '239.0.0.1', 1, 1, 'x', 255, '', '', "
               "'', '0.0.0.0')");
    EXPECT_FALSE(build().ok());
}

TEST_F(WriteTest, AValueThatCannotBeWrittenFailsTheSaveAndLeavesEverythingAsItWas)
{
    struct Case {
        const char* sql;
        const char* reason;
    };
    // Each case breaks one value in an otherwise valid list. The expected reason names the row by
    // table wording and by packet type, chassis, version and zone, or by channel number.
    const Case cases[] = {
        {"UPDATE RF_Channel_Map SET Physical = 300",
         "RF channel 1: the physical channel 300 is outside 0 to 255."},
        {"UPDATE IP_Channel_Map SET Src_Addr = '10.0.0'",
         "IP channel 100: the source address \"10.0.0\" is not four numbers from 0 to 255 joined by \".\"."},
        {"UPDATE Installer_Menu SET Data = '300' || substr(Data, 2)",
         "Installer Menu profile 11 94 1 2: the value \"300\" is not a number from 0 to 255."},
        {"UPDATE Installer_Menu SET DataLength = 130",
         "Installer Menu profile 11 94 1 2: its data length 130 does not match the 131 bytes of its data."},
        {"UPDATE Installer_Menu SET DataLength = 130, Data = substr(Data, 3)",
         "Installer Menu profile 11 94 1 2: it holds 127 values instead of 128."},
        {"UPDATE Installer_Menu SET PacketType = 4",
         "Installer Menu profile 4 94 1 2: its packet type 4 is not one of 3, 6, 11."},
        {"UPDATE Installer_Menu SET ChassisID = 300",
         "Installer Menu profile 11 300 1 2: the chassis ID 300 does not fit in one byte."},
        {"UPDATE Bonus_Menu SET Data = '1 5 0 0 0 0 0 2 7 1 10 0 0 1 0 80', DataLength = 19",
         "Bonus profile 7 94 1 2: the record of category 1 does not have the number of values a TV reads."},
        {"UPDATE Bonus_Menu SET Data = '2 7 1 10 0 0 1 0'",
         "Bonus profile 7 94 1 2: the bonus data ends inside the record of category 2."},
        {"UPDATE WiFi_Zones SET Data = '1' || char(0) || '9' || char(0) || 'Lobby' || char(0) || '0'",
         "Wi-Fi zone set 9 94 1 2: Wi-Fi zone 1 gives the entry length 9, but its SSID and key need 8."},
        {"UPDATE Setup_Menu SET Data = '1 x'",
         "TV Setup Menu entry 8 94 1 2: the value \"x\" is not a number from 0 to 255."},
        // A numeric field holding text, a real or a number beyond the field is never read as another number.
        {"UPDATE RF_Channel_Map SET Physical = 'abc'",
         "The configuration list cannot be written: RF_Channel_Map: the Physical of logical channel 1 holds \"abc\", "
         "which is not a whole number."},
        {"UPDATE RF_Channel_Map SET Logical = 4294967297",
         "The configuration list cannot be written: RF_Channel_Map: a logical channel holds 4294967297, which is outside "
         "-2147483648 to 2147483647."},
        {"UPDATE IP_Channel_Map SET Port_Addr = 5000.5",
         "The configuration list cannot be written: IP_Channel_Map: the Port_Addr of logical channel 100 holds "
         "\"5000.5\", which is not a whole number."},
        {"UPDATE Installer_Menu SET ChassisID = '94x'",
         "The configuration list cannot be written: Installer_Menu: a ChassisID holds \"94x\", which is not a whole "
         "number."},
        // A logical channel twice: a row without one is channel 0, and a list made elsewhere may lack the index.
        {"INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num) VALUES (NULL, 2, 2, 1, 'A', 255), "
         "(0, 3, 3, 1, 'B', 255)",
         "RF channel 0: the RF channel map holds it more than once."},
        {"DROP INDEX IP_Channel_Map_Logical; INSERT INTO IP_Channel_Map SELECT * FROM IP_Channel_Map",
         "IP channel 100: the IP channel map holds it more than once."}, // last: the index stays dropped
    };
    const QString file = QDir(app.dir()).filePath(QStringLiteral("old.tlx"));
    for (const Case& c : cases) {
        // Every iteration clears all six tables and re-adds one valid row per table, so only the
        // current case's SQL makes the list invalid.
        exec(list, "DELETE FROM RF_Channel_Map; DELETE FROM IP_Channel_Map; DELETE FROM Installer_Menu; "
                   "DELETE FROM Bonus_Menu; DELETE FROM WiFi_Zones; DELETE FROM Setup_Menu;");
        addRF(list, {});
        addIP(list, {});
        addPacketRow(list, "Installer_Menu", 11, 94, 1, 2, 131, flatProfile(0));
        addPacketRow(list, "Bonus_Menu", 7, 94, 1, 2, 12, QStringLiteral("2 7 1 10 0 0 1 0 80"));
        addPacketRow(list, "WiFi_Zones", 9, 94, 1, 2, 31, wifiText());
        addPacketRow(list, "Setup_Menu", 8, 94, 1, 2, 5, QStringLiteral("1 2"));
        exec(list, c.sql);
        {
            // A file with known contents is written each time, so the test can show that a failed
            // save does not truncate or replace it.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old bytes");
        }
        // The session is put into a known state before each save, and the database is dumped, so
        // every field can be checked as unchanged after the failure.
        s.tlx.File_Image = tlx::Zero_Mapped_Channels_File();
        s.tlx.Packet_Count = 1;
        s.tlx.TLX_File_Name = QStringLiteral("shown.tlx");
        s.list.List_Has_Items = true;
        s.list.List_Saved = false;
        s.tlx.List_Save_Cancelled = false;
        const std::string before = databaseDump(list);

        EXPECT_EQ(Save_List_File(s, file), QString::fromUtf8(c.reason)) << c.sql;
        // A refused save marks itself as cancelled. The database, the target file, the shown name,
        // the image and both list flags must all stay as they were.
        EXPECT_TRUE(s.tlx.List_Save_Cancelled);
        EXPECT_EQ(databaseDump(list), before);
        EXPECT_EQ(readFile(file), QByteArray("old bytes"));
        EXPECT_EQ(s.tlx.TLX_File_Name, QStringLiteral("shown.tlx"));
        EXPECT_EQ(s.tlx.File_Image, tlx::Zero_Mapped_Channels_File());
        EXPECT_TRUE(s.list.List_Has_Items);
        EXPECT_FALSE(s.list.List_Saved);
    }
}

// The writer reads a bonus or Wi-Fi row as the moves read it, and refuses what they refuse.
TEST_F(WriteTest, ListRowsOfOtherReadingsAreRefusedNamingTheRowAndTheReason)
{
    struct Case {
        const char* table;
        QString data;
        const char* reason;
    };
    const Case cases[] = {
        {"Bonus_Menu", QStringLiteral("0 2 1 1 2 7 1 10 0 0 1 0 80"),
         "Bonus profile 7 94 1 2: the bonus data holds a record of category 0, which is no bonus category."},
        {"Bonus_Menu", QStringLiteral("2 7 1 10 0 0 1 0 80 8 5 1 80 a.com"),
         "Bonus profile 7 94 1 2: the bonus record of category 8 counts 5 value bytes, but holds 7."},
        {"Bonus_Menu", QStringLiteral("2 7 1 10 0 0 1 0 0080"),
         "Bonus profile 7 94 1 2: the bonus data holds \"0080\" for value 7 of category 2, which is not a byte value (0 "
         "to 255, or -1 to -255)."},
        {"WiFi_Zones", nulJoined({"1", "8", "Lobby", "0", "2"}),
         "Wi-Fi zone set 9 94 1 2: the Wi-Fi zone data ends inside the entry of zone 2."},
        {"WiFi_Zones", nulJoined({"1", "8", "Lobby", "0", "1", "5", "AB", "0"}),
         "Wi-Fi zone set 9 94 1 2: the Wi-Fi zone data holds zone 1 twice."},
        {"Installer_Menu", QStringLiteral("0007 ") + flatProfile(0).section(QLatin1Char(' '), 1),
         "Installer Menu profile 11 94 1 2: the value \"0007\" is not a number from 0 to 255."},
    };
    for (const Case& c : cases) {
        // The expected reason labels the trace, so a failure shows which case it came from.
        SCOPED_TRACE(c.reason);
        exec(list, "DELETE FROM Installer_Menu; DELETE FROM Bonus_Menu; DELETE FROM WiFi_Zones;");
        // The valid installer profile is always added first, then removed when the case itself is
        // an installer row. This way the case row is the only 11 94 1 2 profile.
        addPacketRow(list, "Installer_Menu", 11, 94, 1, 2, 131, flatProfile(0));
        // The packet type is chosen from the table name: Bonus_Menu gives 7, WiFi_Zones gives 9,
        // and anything else gives 11.
        const int type = std::string(c.table) == "Bonus_Menu" ? 7 : std::string(c.table) == "WiFi_Zones" ? 9 : 11;
        if (type == 11)
            exec(list, "DELETE FROM Installer_Menu");
        addPacketRow(list, c.table, type, 94, 1, 2, 131, c.data);
        s.list.List_Has_Items = true;
        EXPECT_EQ(build().error, QString::fromUtf8(c.reason));
    }
}

TEST_F(WriteTest, SaveReplacesAnExistingFileWhollyAndEmptiesTheList)
{
    const QString file = QDir(app.dir()).filePath(QStringLiteral("hotel.tlx"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    // The existing file is made owner-read-only to show that the save still replaces it.
    QFile::setPermissions(file, QFile::ReadOwner); // replaced also when read-only
    addRF(list, {.logical = 515, .attrib = QStringLiteral("EB")});
    s.list.List_Has_Items = true;
    s.list.List_Saved = false;
    s.tlx.List_Save_Cancelled = true;

    ASSERT_EQ(Save_List_File(s, file), QString());
    const QByteArray written = readFile(file);
    // One 26-byte RF entry plus 5 bytes of frame and the 3-byte header give 34 bytes, replacing
    // all 5000 old bytes.
    EXPECT_EQ(written.size(), 3 + 5 + 26);
    EXPECT_EQ(written.mid(6, 2), hex("A2 03"));
    // After a successful save, the session holds exactly the written bytes, and the shown name is
    // the file name without its folder.
    EXPECT_EQ(s.tlx.File_Image, written);
    EXPECT_EQ(s.tlx.Packet_Count, 1);
    EXPECT_EQ(s.tlx.TLX_File_Name, QStringLiteral("hotel.tlx"));
    EXPECT_FALSE(s.tlx.List_Save_Cancelled);
    EXPECT_TRUE(s.list.List_Saved);
    // A successful save empties the list: the flag is cleared and the RF table has no rows.
    EXPECT_FALSE(s.list.List_Has_Items);
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 0);
}

TEST_F(WriteTest, AFileThatCannotBeWrittenLeavesTheListAndTheOpenFile)
{
    addRF(list, {});
    s.list.List_Has_Items = true;
    s.tlx.TLX_File_Name = QStringLiteral("shown.tlx");
    // The folder does not exist, so opening the file fails before anything is written.
    const QString file = QDir(app.dir()).filePath(QStringLiteral("no such folder/hotel.tlx"));
    const QString reason = Save_List_File(s, file);
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The file %1 cannot be written: ").arg(file))) << reason.toStdString();
    EXPECT_TRUE(s.tlx.List_Save_Cancelled);
    EXPECT_EQ(s.tlx.TLX_File_Name, QStringLiteral("shown.tlx"));
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 1);
    // The failed save creates no file and leaves the list's single row in place.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(WriteTest, TheWindowsSaveLeavesAPipeAsItIsAndSaysWhy)
{
    addRF(list, {});
    s.list.List_Has_Items = true;
    const QString pipe = QDir(app.dir()).filePath(QStringLiteral("pipe.tlx"));
    // A named pipe stands where the chosen file would be. The prompter returns its path and
    // answers Yes to the replace question, so the save goes as far as the write.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    app.prompter().files = {pipe};
    app.prompter().answers = {Answer::Yes}; // replace the existing "file"

    EXPECT_EQ(Save_List(s), SaveOutcome::Failed);
    // Two prompts are shown: the replace question and then the failure message at index 1.
    ASSERT_EQ(app.prompter().shown.size(), 2u);
    EXPECT_EQ(app.prompter().shown[1].text,
              QStringLiteral("The TAVRO Configuration File was not saved.\n\nThe file %1 cannot be written: it is not a "
                             "regular file (it is a device, a pipe or a socket).")
                  .arg(pipe));
    struct stat st {};
    // lstat is used so the check sees the pipe itself and confirms it is still a FIFO, not
    // replaced by a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 1);
}
