// Checking a file packet by packet, and the items of the "TLX File Contents" view.
#include "format/Packets.h"
#include "format/Text.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxTestData.h"
#include "tlx/TlxWrite.h"

#include "installer/CountFixture.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace tavro;
using namespace tavro::test;

namespace {

// Fixture that gives each test its own AppFolder; the session's tlx fields are the shared state
// that every helper and assertion below reads and writes.
class ReadTest : public ::testing::Test {
protected:
    // Runs before each test, so the reference database already holds the count chassis when any
    // file is checked or listed.
    void SetUp() override { addCountChassis(s.paths.reference); }

    AppFolder app;
    // Bound to `app`, so it must stay declared after `app` to refer to a constructed folder.
    Session& s = app.session();

    // Checks and lists `bytes` as an opened file.
    std::optional<TlxReport> check(const QByteArray& bytes)
    {
        // Check_TLX_File reads the image and the name from the session, so both are stored first.
        // An empty optional means the file was accepted, and a value carries the rejection report.
        s.tlx.File_Image = bytes;
        s.tlx.TLX_File_Name = QStringLiteral("hotel.tlx");
        return Check_TLX_File(s);
    }

    // "key|text" of every item.
    std::vector<std::string> listed(const QByteArray& bytes)
    {
        // A rejection is only a non-fatal failure, so listing still runs and the test sees both
        // the report and what was listed, which is nothing after a rejection.
        if (auto r = check(bytes))
            ADD_FAILURE() << "rejected: " << r->text.toStdString();
        std::vector<std::string> out;
        // Each item becomes "key|text", e.g. "0 0 255|Zero Mapped Channels" for kZeroMapped, whose
        // key is type, chassis, version and zone.
        for (const ContentsItem& i : TLX_File_Contents(s))
            out.push_back((i.key + QLatin1Char('|') + i.text).toStdString());
        return out;
    }

    // builtImage sets List_Has_Items and fails the test if the build fails.
    QByteArray built() { return builtImage(s); }
};

// A minimal accepted packet: type 0 with one data byte 0x00. Placed first, it shows that a later
// bad packet still rejects the whole file.
const QByteArray kZeroMapped = packet(0, hex("00"));

} // namespace

TEST_F(ReadTest, CorruptFilesGiveTheirReportAndListNothing)
{
    // 26 bytes of 0x01 with a correct checksum; flipping bit 0 of the last byte leaves the frame
    // intact and makes only the checksum wrong.
    QByteArray badChecksum = packet(1, QByteArray(26, '\x01'));
    badChecksum[badChecksum.size() - 1] = static_cast<char>(badChecksum.back() ^ 1);
    // Byte 3 is the first data byte after the type and the two length bytes; changing it breaks
    // the stored checksum, yet the expected report is the category one, so categories are checked
    // before checksums.
    QByteArray badCategoryAndChecksum = packet(7, hex("4C 03 01 02 06 00 00 00 00 00 00"));
    badCategoryAndChecksum[3] = 0x4D;

    struct Case {
        const char* name;
        QByteArray bytes;
        const char* title;
        const char* text;
    };
    const char* corrupt = "Corrupted File";
    const char* category = "Invalid Category Structure";
    // The number in "Packet N" is the packet's type byte, not its position. The truncated frame
    // starting 0A reports Packet 10, and a bad magic or an empty file reports Packet 0.
    const Case cases[] = {
        {"wrong magic", "TLY" + kZeroMapped, corrupt, "TLX file data is corrupt. Data not valid in Packet 0.\n\tOperation aborted."},
        {"empty file", QByteArray(), corrupt, "TLX file data is corrupt. Data not valid in Packet 0.\n\tOperation aborted."},
        {"shorter than the magic", "TL", corrupt, "TLX file data is corrupt. Data not valid in Packet 0.\n\tOperation aborted."},
        {"RF length", tlxFile({packet(1, QByteArray(25, '\0'))}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 1.\n\tOperation aborted."},
        {"IP length", tlxFile({packet(2, QByteArray(31, '\0'))}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 2.\n\tOperation aborted."},
        {"IP with source length", tlxFile({packet(10, QByteArray(35, '\0'))}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 10.\n\tOperation aborted."},
        {"type 3 length", tlxFile({profilePacket(3, 40, 2, 0, QByteArray(127, '\0'))}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 3.\n\tOperation aborted."},
        {"type 6 length from chassis 83", tlxFile({profilePacket(6, 83, 1, 1, QByteArray(127, '\0'))}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 6.\n\tOperation aborted."},
        {"type 11 length", tlxFile({profilePacket(11, 93, 2, 1, QByteArray(129, '\0'))}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 11.\n\tOperation aborted."},
        {"bad checksum in a later packet", tlxFile({kZeroMapped, badChecksum}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 1.\n\tOperation aborted."},
        {"truncated frame", tlxFile({kZeroMapped, hex("0A 00")}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 10.\n\tOperation aborted."},
        {"truncated data", tlxFile({kZeroMapped, packet(1, QByteArray(26, '\0')).left(20)}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 1.\n\tOperation aborted."},
        {"missing checksum", tlxFile({packet(0, hex("00")).left(5)}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 0.\n\tOperation aborted."},
        {"setup entry without its version", tlxFile({packet(5, hex("28"))}), corrupt,
         "TLX file data is corrupt. Data not valid in Packet 5.\n\tOperation aborted."},
        {"category 2 with six values", tlxFile({kZeroMapped, packet(7, hex("4C 03 01 02 06 00 00 00 00 00 00"))}), category,
         "This TLX file structure is not recognized. Packet 7, Category 2's structure is invalid.\n\t\t\tOperation aborted."},
        {"category 1 with five values in type 4", tlxFile({packet(4, hex("4C 03 01 05 00 00 00 00 00"))}), category,
         "This TLX file structure is not recognized. Packet 4, Category 1's structure is invalid.\n\t\t\tOperation aborted."},
        {"record past its packet", tlxFile({packet(7, hex("4C 03 01 03 09 00 00"))}), category,
         "This TLX file structure is not recognized. Packet 7, Category 3's structure is invalid.\n\t\t\tOperation aborted."},
        {"category checked before the checksum", tlxFile({badCategoryAndChecksum}), category,
         "This TLX file structure is not recognized. Packet 7, Category 2's structure is invalid.\n\t\t\tOperation aborted."},
    };
    // Each case starts from stale state (a count of 5 and the type-10 flag set), so the checks
    // below prove that a rejection resets them.
    for (const Case& c : cases) {
        s.tlx.Packet_Count = 5;
        s.tlx.Has_Type10 = true;
        const std::optional<TlxReport> r = check(c.bytes);
        ASSERT_TRUE(r.has_value()) << c.name;
        EXPECT_EQ(r->title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(r->text, QString::fromLatin1(c.text)) << c.name;
        // A rejection clears the count, the type-10 flag, the items and the name, but File_Image
        // keeps the rejected bytes.
        EXPECT_EQ(s.tlx.Packet_Count, 0) << c.name;
        EXPECT_FALSE(s.tlx.Has_Type10) << c.name;
        EXPECT_TRUE(TLX_File_Contents(s).empty()) << c.name;
        EXPECT_EQ(s.tlx.TLX_File_Name, QString()) << c.name;
        EXPECT_EQ(s.tlx.File_Image, c.bytes) << c.name; // the rejected bytes stay
    }
}

TEST_F(ReadTest, AcceptedOddities)
{
    // A type-12 packet with a good checksum, a type-6 packet of chassis 82 of any length,
    // one of chassis 83 with length 131, and one byte after the last packet.
    const QByteArray file = tlxFile({kZeroMapped, packet(12, hex("01 02 03")), profilePacket(6, 82, 1, 4, hex("00")),
                                     profilePacket(6, 83, 1, 2, tlx::Text_Bytes(templateProfileText(s.paths.reference, "IMS_C083")))}) +
                            hex("00");
    // The type-12 packet and the trailing byte add no item, yet Packet_Count is 4, so the type-12
    // packet is counted. The chassis-82 packet has a one-byte profile and is still listed.
    EXPECT_EQ(listed(file), (std::vector<std::string>{"0 0 255|Zero Mapped Channels",
                                                      "6 82 1 4|Z4 IMS (Items Default) Ward 22in Bedside",
                                                      "6 83 1 2|Z2 IMS (Items Default) Ward Set Top Box with Panel"}));
    EXPECT_EQ(s.tlx.Packet_Count, 4);
    EXPECT_EQ(s.tlx.TLX_File_Name, QStringLiteral("hotel.tlx"));
    // "TLX" with no packets is accepted (nullopt) and lists nothing.
    EXPECT_TRUE(check(tlxFile({})) == std::nullopt); // the magic alone: nothing to list
    EXPECT_TRUE(TLX_File_Contents(s).empty());
}

TEST_F(ReadTest, MapsAreListedOnceWithTheirChannelCounts)
{
    // Three RF rows and two IP rows become one item per map carrying its row count, and the IP map
    // is listed under type 10, which sets Has_Type10.
    for (int logical : {1, 2, 3})
        addRF(s.paths.list, {.logical = logical});
    addIP(s.paths.list, {.logical = 10});
    addIP(s.paths.list, {.logical = 11});
    EXPECT_EQ(listed(built()), (std::vector<std::string>{"1 0 255|3 Mapped RF Channels", "10 0 255|2 Mapped IP Channels"}));
    EXPECT_TRUE(s.tlx.Has_Type10);

    // Type 2 alone is listed under its own key.
    EXPECT_EQ(listed(tlxFile({packet(2, QByteArray(90, '\0'))})), (std::vector<std::string>{"2 0 255|3 Mapped IP Channels"}));
}

TEST_F(ReadTest, ProfileItemsWithCountsAndModelTexts)
{
    // `one` differs from the defaults in item 7, and `several` differs in item 7 and in value(1,
    // 1). The model text counts the differing items, e.g. "(1 Item Mod)".
    TestProfile p = defaultCountProfile();
    const QByteArray bonus = p.bonusBytes();
    // The bonus packets start with chassis 0xC8 (200) and version 1; type 7 adds a zone byte, and
    // type 4 has none.
    const QByteArray zone2Bonus = hex("C8 01 02") + bonus;
    TestProfile one = p;
    one.item(7) = 1;
    TestProfile several = p;
    several.item(7) = 1;
    several.value(1, 1) = 17;
    const QByteArray severalBonus = several.bonusBytes();
    const QByteArray file = tlxFile({
        profilePacket(11, 200, 1, 2, p.profileBytes()),
        profilePacket(11, 200, 1, 3, one.profileBytes()),
        profilePacket(6, 200, 1, 4, several.profileBytes()),
        profilePacket(3, 200, 1, 0, several.profileBytes()),
        packet(7, zone2Bonus),
        packet(7, hex("C8 01 04") + severalBonus),
        packet(4, hex("C8 01") + bonus),
        packet(5, hex("28 02 01 02")),
        packet(8, hex("5E 01 03 09")),
    });
    // The zone-2 bonus is at its defaults, so Z2 stays "Items Default". Zone 4 gets one change
    // from its profile and one from its bonus: "2 Items Mod". Types 7 and 4 add no item of their
    // own; the type-5 packet (0x28 = chassis 40, version 2) and the type-8 packet (0x5E = chassis
    // 94, version 1, zone 3) do.
    EXPECT_EQ(listed(file), (std::vector<std::string>{
                                "11 200 1 2|Z2 IMS (Items Default) Count Test Set",
                                "11 200 1 3|Z3 IMS (1 Item Mod) Count Test Set",
                                // The bonus packet of its own zone counts too.
                                "6 200 1 4|Z4 IMS (2 Items Mod) Count Test Set",
                                // The zone-less profile takes the type-4 packet, which is at its defaults.
                                "3 200 1 0|Z0 IMS (1 Item Mod) Count Test Set",
                                "5 40 2 0|Z0 Setup Menu Harbor 26in LCD",
                                "8 94 1 3|Z3 TV Setup Menu Resort 50in Smart LED",
                            }));
    // A chassis the reference database does not list: no message.
    const std::vector<std::string> unknown = listed(tlxFile({profilePacket(11, 150, 7, 1, QByteArray(128, '\0'))}));
    // Chassis 150 is not in the reference database: the item still appears with "Unknown Model",
    // and the prompter records nothing.
    ASSERT_EQ(unknown.size(), 1u);
    EXPECT_TRUE(unknown[0].starts_with("11 150 7 1|Z1 IMS (") && unknown[0].ends_with(") Unknown Model")) << unknown[0];
    EXPECT_TRUE(app.prompter().shown.empty());
}

TEST_F(ReadTest, Chassis76ListsOnlyItsTypeElevenProfile)
{
    // With a type-11 profile for chassis 76 in the image, its type-5 row and the added type-6
    // packet give no item, so only three items remain.
    const QString p76 = templateProfileText(s.paths.reference, QStringLiteral("IMS_C076"));
    const QString p93 = templateProfileText(s.paths.reference, QStringLiteral("IMS_C093"));
    addPacketRow(s.paths.list, "Installer_Menu", 11, 76, 3, 0, 131, p76);
    addPacketRow(s.paths.list, "Installer_Menu", 11, 93, 2, 0, 131, p93);
    addPacketRow(s.paths.list, "Setup_Menu", 5, 76, 3, 0, 4, QStringLiteral("1 2"));
    QByteArray file = built();
    file += profilePacket(6, 76, 3, 1, QByteArray(128, '\0'));

    std::vector<std::string> items = listed(file);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].substr(0, 13), "11 76 3 0|Z0 ");
    EXPECT_EQ(items[1].substr(0, 13), "11 93 2 0|Z0 ");
    EXPECT_EQ(items[2].substr(0, 12), "3 93 2 0|Z0 ");
    EXPECT_TRUE(items[2].ends_with("Lodge 40in Smart LED"));

    // Without a type-11 packet the zone-less packets of chassis 76 are listed; type 6 never.
    EXPECT_EQ(listed(tlxFile({profilePacket(3, 76, 3, 0, QByteArray(128, '\0')),
                              packet(5, hex("4C 03 01")), profilePacket(6, 76, 3, 1, QByteArray(128, '\0'))}))
                  .size(),
              2u);
}

TEST_F(ReadTest, Item27Of254CountsAsTwoAndBecomesTwoInTheImage)
{
    // Item 27 at 254 still lists as "Items Default", so checking treats 254 as 2.
    TestProfile p = defaultCountProfile();
    p.item(27) = 254;
    const QByteArray file = tlxFile({profilePacket(11, 200, 1, 1, p.profileBytes())});
    EXPECT_EQ(listed(file), (std::vector<std::string>{"11 200 1 1|Z1 IMS (Items Default) Count Test Set"}));
    // The offset is 3 bytes of magic, 3 of packet header and 3 of chassis, version and zone, then
    // item 27. Checking rewrote the session's copy to 2, while the input bytes still hold 0xFE.
    EXPECT_EQ(static_cast<quint8>(s.tlx.File_Image[3 + 3 + 3 + 27]), 2);
    EXPECT_EQ(file[3 + 3 + 3 + 27], '\xFE');
}

TEST_F(ReadTest, ModelWarningsAppearWhileListing)
{
    // Listing a chassis-12 profile with a setup packet makes the prompter record two messages, the
    // first a legacy-format warning.
    listed(tlxFile({profilePacket(3, 12, 1, 0, QByteArray(128, '\0')), packet(5, hex("0C 01 07"))}));
    ASSERT_EQ(app.prompter().shown.size(), 2u);
    EXPECT_EQ(app.prompter().shown[0].title,
              QStringLiteral("This Legacy product does not support the latest TAVRO Configuration file format"));
}

TEST_F(ReadTest, OpenReadsChecksAndNamesTheFile)
{
    const QString path = QDir(app.dir()).filePath(QStringLiteral("lobby.tlx"));
    {
        // Written in its own scope so the QFile closes before the file is opened.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tlxFile({kZeroMapped}));
    }
    // An accepted open stores only the file name, without its directory, and counts one packet.
    TlxOpen o = Open_TLX_File(s, path);
    EXPECT_EQ(o.status, TlxOpen::Listed);
    EXPECT_EQ(s.tlx.TLX_File_Name, QStringLiteral("lobby.tlx"));
    EXPECT_EQ(s.tlx.Packet_Count, 1);

    // A missing file leaves the session as the previous open left it.
    o = Open_TLX_File(s, QDir(app.dir()).filePath(QStringLiteral("missing.tlx")));
    EXPECT_EQ(o.status, TlxOpen::Unreadable);
    EXPECT_TRUE(o.report.text.startsWith(QStringLiteral("The file "))) << o.report.text.toStdString();
    EXPECT_EQ(s.tlx.TLX_File_Name, QStringLiteral("lobby.tlx"));
    EXPECT_EQ(s.tlx.Packet_Count, 1);
    // A directory is also refused as unreadable.
    EXPECT_EQ(Open_TLX_File(s, app.dir()).status, TlxOpen::Unreadable);
    // Reading a device or a pipe would not end: neither is read.
    const QString pipe = QDir(app.dir()).filePath(QStringLiteral("pipe.tlx"));
    // mkfifo creates a named pipe. Both it and /dev/zero must be refused by their file kind before
    // any read, with the "not a regular file" text.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& other : {QStringLiteral("/dev/zero"), pipe}) {
        o = Open_TLX_File(s, other);
        EXPECT_EQ(o.status, TlxOpen::Unreadable);
        EXPECT_EQ(o.report.text, QStringLiteral("The file %1 cannot be read: it is not a regular file.").arg(other));
    }
    EXPECT_EQ(s.tlx.TLX_File_Name, QStringLiteral("lobby.tlx"));

    // Starting a new file clears the name and the listed items.
    New_TLX_File(s);
    EXPECT_EQ(s.tlx.TLX_File_Name, QString());
    EXPECT_TRUE(TLX_File_Contents(s).empty());

    // The three letters and no packet: accepted, with the text that it holds no items.
    const QString empty = QDir(app.dir()).filePath(QStringLiteral("empty.tlx"));
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("TLX");
    }
    // The magic alone opens with status Empty and a report naming the file; the packet count is 0.
    o = Open_TLX_File(s, empty);
    EXPECT_EQ(o.status, TlxOpen::Empty);
    EXPECT_EQ(o.report.text, QStringLiteral("The TLX file empty.tlx holds no items."));
    EXPECT_EQ(s.tlx.Packet_Count, 0);
}
