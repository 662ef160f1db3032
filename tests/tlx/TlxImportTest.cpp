// Copying items of an opened TLX file into the configuration list, and the round trip
// list -> file -> list -> file.
#include "format/Packets.h"
#include "tlx/TlxImport.h"
#include "tlx/TlxTestData.h"
#include "tlx/TlxWrite.h"

#include "support/TestSupport.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

const char* const kListTables[] = {"RF_Channel_Map", "IP_Channel_Map", "Installer_Menu", "Bonus_Menu", "WiFi_Zones", "Setup_Menu"};

class ImportTest : public ::testing::Test {
protected:
    AppFolder app;
    Session& s = app.session();
    const QString list = s.paths.list;

    // Opens `bytes` as the TLX file and returns its contents items.
    std::vector<ContentsItem> open(const QByteArray& bytes)
    {
        s.tlx.File_Image = bytes;
        if (auto r = Check_TLX_File(s))
            ADD_FAILURE() << "rejected: " << r->text.toStdString();
        return TLX_File_Contents(s);
    }

    ContentsItem item(const std::vector<ContentsItem>& items, const char* key)
    {
        for (const ContentsItem& i : items) {
            if (i.key == QLatin1String(key))
                return i;
        }
        ADD_FAILURE() << "no item " << key;
        return {};
    }

    QByteArray built() { return builtImage(s); }

    void clearList()
    {
        for (const char* t : kListTables)
            exec(list, std::string("DELETE FROM ") + t);
    }

    // The rows of a packet table as "type chassis version zone length|data".
    std::vector<std::string> rows(const char* table)
    {
        SQLite::Database db(list.toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement q(db, std::string("SELECT PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data FROM ") + table +
                                    " ORDER BY ChassisID, PTCNVRAMver, Zone");
        std::vector<std::string> out;
        while (q.executeStep()) {
            std::string data = q.getColumn(5).getString();
            std::replace(data.begin(), data.end(), '\0', '|');
            out.push_back(q.getColumn(0).getString() + " " + q.getColumn(1).getString() + " " + q.getColumn(2).getString() +
                          " " + q.getColumn(3).getString() + " " + q.getColumn(4).getString() + "|" + data);
        }
        return out;
    }
};

QString numbers(int value, int count)
{
    QStringList t;
    for (int i = 0; i < count; ++i)
        t << QString::number(value);
    return t.join(QLatin1Char(' '));
}

} // namespace

TEST_F(ImportTest, AMapItemReplacesBothListMaps)
{
    addRF(list, {.logical = 1, .physical = 9, .label = QStringLiteral("Old")});
    addIP(list, {.logical = 99});
    // Entries: 515 "EB" with icon 254, and byte 0 of 0x01 (logical 256, no attributes).
    QByteArray rf515 = hex("A2 03 05 00 05 00 01") + QByteArray("News").leftJustified(17, '\0') + hex("FE 0A");
    QByteArray rf256 = hex("01 00 06 00 06 00 00") + QByteArray(" Ten ").leftJustified(17, '\0') + hex("01 00");
    QByteArray ip = hex("40 07 EF 01 01 0A 13 88 00 01 01") + QByteArray("Films").leftJustified(17, '\0') + hex("FF 00");
    const std::vector<ContentsItem> items = open(tlxFile({packet(1, rf515 + rf256), packet(2, ip), packet(10, ip + hex("0A 00 00 01"))}));
    s.list.List_Saved = true;

    const TlxCopy c = Copy_Contents_Item(s, item(items, "1 0 255"));
    EXPECT_TRUE(c.copied);
    EXPECT_EQ(c.flashKeys, (QStringList{"1 0 255", "10 0 255"}));
    EXPECT_EQ(tableDump(list, "RF_Channel_Map"),
              "515|5|5|1|News" + std::string(13, '\0') + "|0|" +
                  scalarText(s.paths.reference, "SELECT trim(logo) FROM Logo WHERE logo_num = 0").toStdString() +
                  "|EB|_ 2 _ 4 _ _ _ _|\n"
                  "256|6|6|0|Ten " + std::string(12, '\0') + "|1|" +
                  scalarText(s.paths.reference, "SELECT trim(logo) FROM Logo WHERE logo_num = 1").toStdString() + "| ||\n");
    // The type-10 entries, source address included.
    EXPECT_EQ(tableDump(list, "IP_Channel_Map"),
              "7|RTP|239.1.1.10|5000|1|Films" + std::string(12, '\0') + "|255||O||10.0.0.1|\n");
    EXPECT_FALSE(s.list.List_Saved);
    EXPECT_TRUE(s.list.List_Has_Items);

    // A file without an RF map leaves the list without one; type 2 alone has no sources.
    open(tlxFile({packet(2, ip)}));
    EXPECT_EQ(Copy_Contents_Item(s, {QStringLiteral("2 0 255"), {}, 2, 0, 255, 0}).flashKeys, QStringList{"10 0 255"});
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map"), 0);
    EXPECT_EQ(scalarText(list, "SELECT Src_Addr FROM IP_Channel_Map"), QStringLiteral("0.0.0.0"));
}

TEST_F(ImportTest, AMapHoldingALogicalChannelTwiceIsNotCopied)
{
    addRF(list, {.logical = 1});
    const QByteArray e = hex("00 05 05 00 05 00 01") + QByteArray(17, '\0') + hex("FF 00");
    const std::vector<ContentsItem> items = open(tlxFile({packet(1, e + e)}));
    const std::string before = databaseDump(list);
    const TlxCopy c = Copy_Contents_Item(s, items.at(0));
    EXPECT_FALSE(c.copied);
    ASSERT_TRUE(c.problem.has_value());
    EXPECT_EQ(c.problem->title, QStringLiteral("Invalid Channel Map"));
    EXPECT_EQ(c.problem->text, QStringLiteral("The RF channel map of this TLX file holds logical channel 5 more than once.\n"
                                              "The channel maps were not copied."));
    EXPECT_EQ(databaseDump(list), before);
}

TEST_F(ImportTest, AnIconMissingFromTheIconListIsReportedOncePerMap)
{
    const QByteArray one = hex("00 01 05 00 05 00 01") + QByteArray(17, '\0') + hex("E6 00");
    const QByteArray two = hex("00 02 05 00 05 00 01") + QByteArray(17, '\0') + hex("E6 00");
    const std::vector<ContentsItem> items = open(tlxFile({packet(1, one + two)}));
    EXPECT_TRUE(Copy_Contents_Item(s, items.at(0)).copied);
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, QStringLiteral("Error - No Match for ICON Number"));
    EXPECT_EQ(scalar(list, "SELECT count(*) FROM RF_Channel_Map WHERE logo_num = 230 AND logo_text = ''"), 2);
}

TEST_F(ImportTest, AZonedProfileBringsExactlyItsBonusAndWiFiPackets)
{
    // The list holds the same key with other rows, and another zone of the chassis.
    addPacketRow(list, "Installer_Menu", 11, 94, 1, 3, 131, numbers(9, 128));
    addPacketRow(list, "Bonus_Menu", 7, 94, 1, 3, 5, QStringLiteral("4 0"));
    addPacketRow(list, "WiFi_Zones", 9, 94, 1, 3, 10, nulJoined({"3", "5", "XY", "0"}));
    addPacketRow(list, "Installer_Menu", 11, 94, 1, 4, 131, numbers(8, 128));

    const QByteArray profile(128, '\x05');
    const QByteArray bonus = packet(7, hex("5E 01 03 02 07 01 0A 00 00 01 00 50"));
    const QByteArray wifi = packet(9, hex("5E 01 03 01 08 4C 6F 62 62 79 00 00 00 02 10 47 75 65 73 74 00 02 70 61 73 73 31 32 33 34 00"));
    std::vector<ContentsItem> items = open(tlxFile({profilePacket(11, 94, 1, 3, profile), bonus, wifi}));
    const TlxCopy c = Copy_Contents_Item(s, item(items, "11 94 1 3"));
    EXPECT_TRUE(c.copied);
    EXPECT_EQ(c.flashKeys, QStringList{"11 94 1 3"});
    EXPECT_FALSE(c.setupList);
    EXPECT_EQ(rows("Installer_Menu"), (std::vector<std::string>{"11 94 1 3 131|" + numbers(5, 128).toStdString(),
                                                                "11 94 1 4 131|" + numbers(8, 128).toStdString()}));
    EXPECT_EQ(rows("Bonus_Menu"), (std::vector<std::string>{"7 94 1 3 12|2 7 1 10 0 0 1 0 80"}));
    EXPECT_EQ(rows("WiFi_Zones"), (std::vector<std::string>{"9 94 1 3 31|1|8|Lobby|0|2|16|Guest|2|pass1234"}));

    // Without a bonus packet the list keeps no bonus row for the profile; its Wi-Fi zones
    // are still copied.
    items = open(tlxFile({profilePacket(11, 94, 1, 3, profile), wifi}));
    Copy_Contents_Item(s, item(items, "11 94 1 3"));
    EXPECT_TRUE(rows("Bonus_Menu").empty());
    EXPECT_EQ(rows("WiFi_Zones").size(), 1u);

    // A model without a bonus template: the bonus packet stays behind, the Wi-Fi packet comes.
    items = open(tlxFile({profilePacket(6, 64, 255, 1, profile), packet(7, hex("40 FF 01 04 00")),
                          packet(9, hex("40 FF 01 01 05 41 42 00 00 00"))}));
    Copy_Contents_Item(s, item(items, "6 64 255 1"));
    EXPECT_TRUE(rows("Bonus_Menu").empty());
    EXPECT_EQ(rows("WiFi_Zones")[0], "9 64 255 1 10|1|5|AB|0");
}

TEST_F(ImportTest, AProfileWhoseTextsTheListCannotKeepIsNotCopied)
{
    // Read back from the list, the blank or the 0x00 byte would separate further values: category 3
    // values 1 and 0 out of the category-9 text, a zone 2 out of zone 1's key; category 0, read as
    // one number there, would leave category 3 with the values 7 and 7.
    struct Case {
        const char* name;
        QByteArray packet;
        const char* why;
    };
    const Case cases[] = {
        {"bonus text", packet(7, hex("5E 01 03 03 02 07 07 09 09") + QByteArray("x 3 2 1 0")),
         "the text \"x 3 2 1 0\" of bonus category 9 holds a blank"},
        {"category 0", packet(7, hex("5E 01 03 00 03 02 07 07")), "it holds a record of bonus category 0"},
        {"Wi-Fi key", packet(9, hex("5E 01 03 01 0D 41 00 02") + QByteArray("k\0" "2\0" "4\0" "S\0" "0\0", 10)),
         "the key of Wi-Fi zone 1 holds a 0x00 byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearList();
        addPacketRow(list, "Installer_Menu", 11, 94, 1, 3, 131, numbers(9, 128));
        const std::string before = databaseDump(list);
        const std::vector<ContentsItem> items = open(tlxFile({profilePacket(11, 94, 1, 3, QByteArray(128, '\x05')), c.packet}));
        const TlxCopy copy = Copy_Contents_Item(s, item(items, "11 94 1 3"));
        EXPECT_FALSE(copy.copied);
        ASSERT_TRUE(copy.problem.has_value());
        EXPECT_EQ(copy.problem->title, QStringLiteral("TAVRO"));
        EXPECT_EQ(copy.problem->text, QStringLiteral("The profile 11 94 1 3 of this TLX file cannot be kept in the TAVRO "
                                                     "Configuration List: %1.\nThe profile was not copied.")
                                          .arg(QString::fromUtf8(c.why)));
        EXPECT_EQ(databaseDump(list), before);
    }
}

TEST_F(ImportTest, ZonelessProfilesAndSetupEntries)
{
    const std::vector<ContentsItem> items = open(tlxFile({
        profilePacket(3, 40, 2, 0, QByteArray(128, '\x01')),
        packet(4, hex("28 02 01 04 10 FE 00 FA")),
        packet(5, hex("28 02 01 02")),
        packet(8, hex("5E 01 03 09 08")),
        profilePacket(6, 82, 1, 2, hex("00 03 04")),
    }));
    EXPECT_EQ(Copy_Contents_Item(s, item(items, "3 40 2 0")).flashKeys, QStringList{"3 40 2 0"});
    EXPECT_EQ(rows("Installer_Menu"), (std::vector<std::string>{"3 40 2 0 130|" + numbers(1, 128).toStdString()}));
    EXPECT_EQ(rows("Bonus_Menu"), (std::vector<std::string>{"4 40 2 0 8|1 4 16 254 0 250"}));

    // A short type-6 profile of an older chassis keeps its length.
    Copy_Contents_Item(s, item(items, "6 82 1 2"));
    EXPECT_EQ(rows("Installer_Menu")[1], "6 82 1 2 6|0 3 4");

    for (const char* key : {"5 40 2 0", "8 94 1 3"}) {
        const TlxCopy c = Copy_Contents_Item(s, item(items, key));
        EXPECT_TRUE(c.setupList);
        EXPECT_EQ(c.flashKeys, QStringList{QString::fromLatin1(key)});
    }
    EXPECT_EQ(rows("Setup_Menu"), (std::vector<std::string>{"5 40 2 0 4|1 2", "8 94 1 3 5|9 8"}));
}

TEST_F(ImportTest, TheZeroMappedChannelsItemIsNotCopied)
{
    const std::vector<ContentsItem> items = open(tlx::Zero_Mapped_Channels_File());
    const std::string before = databaseDump(list);
    EXPECT_FALSE(Copy_Contents_Item(s, items.at(0)).copied);
    ASSERT_EQ(app.prompter().shown.size(), 1u);
    EXPECT_EQ(app.prompter().shown[0].text, QStringLiteral("A Zero Mapped Channels file may not be viewed or edited."));
    EXPECT_EQ(app.prompter().shown[0].title, QStringLiteral("Zero Mapped Channels"));
    EXPECT_EQ(app.prompter().shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(databaseDump(list), before);
}

TEST_F(ImportTest, CopyAllCopiesMapsProfilesAndSetupEntries)
{
    // (A channel without attributes comes back with the attribute text " ".)
    addRF(list, {.logical = 5, .attrib = QStringLiteral("E")});
    addIP(list, {.logical = 6, .attrib = QStringLiteral("OB")});
    addPacketRow(list, "Installer_Menu", 11, 94, 1, 1, 131, numbers(0, 128));
    addPacketRow(list, "Installer_Menu", 11, 94, 1, 2, 131, numbers(1, 128));
    for (int zone : {1, 2}) {
        addPacketRow(list, "Bonus_Menu", 7, 94, 1, zone, 12, QStringLiteral("2 7 1 10 0 0 1 0 80"));
        addPacketRow(list, "WiFi_Zones", 9, 94, 1, zone, 31, wifiText());
    }
    addPacketRow(list, "Setup_Menu", 8, 94, 1, 1, 4, QStringLiteral("7"));
    const QByteArray file = built();
    const std::string before = databaseDump(list);
    clearList();

    EXPECT_TRUE(Copy_All(s, open(file)).empty());
    EXPECT_EQ(databaseDump(list), before);
}

// Every kind of row the list can hold, as moving maps and profiles into the list stores
// them; all written to a file, opened, copied with Copy All into an empty list and written
// again.
TEST_F(ImportTest, RoundTripGivesTheSameBytes)
{
    addRF(list, {.logical = 515, .physical = 137, .major = 999, .minor = 12, .label = QStringLiteral("News 24"), .icon = 7,
                 .attrib = QStringLiteral("EB"), .zones = QStringLiteral("_ 2 _ 4 _ _ _ _")});
    addRF(list, {.logical = 3, .label = QStringLiteral("ABCDEFGHIJKLMNOPQ"), .attrib = QStringLiteral("EOB")});
    addRF(list, {.logical = 999, .label = QStringLiteral("Caf\u00E9"), .icon = 212, .zones = QStringLiteral("1 2 3 4 5 6 7 8")});
    addIP(list, {.logical = 100, .broadcast = QStringLiteral("RTP"), .port = 65535, .program = 300, .source = QStringLiteral("10.0.0.1")});
    addIP(list, {.logical = 4, .address = QStringLiteral("232.0.0.255"), .attrib = QStringLiteral("O")});

    const QString ref = s.paths.reference;
    // A zone-0 type-11 profile of a chassis other than 76 (written with its type-3 copy),
    // chassis 76 in zone 0 (its bonus written with the type-4 copy) and zone 4, a type-3
    // profile and a type-6 profile.
    addPacketRow(list, "Installer_Menu", 11, 93, 2, 0, 131, templateProfileText(ref, "IMS_C093", 1));
    addPacketRow(list, "Installer_Menu", 11, 76, 3, 0, 131, templateProfileText(ref, "IMS_C076"));
    addPacketRow(list, "Installer_Menu", 11, 76, 3, 4, 131, templateProfileText(ref, "IMS_C076", 2));
    addPacketRow(list, "Installer_Menu", 3, 40, 2, 0, 130, templateProfileText(ref, "IMS_C040"));
    addPacketRow(list, "Installer_Menu", 6, 82, 1, 2, 131, templateProfileText(ref, "IMS_C082"));
    addPacketRow(list, "Bonus_Menu", 7, 93, 2, 0, 29, QStringLiteral("2 7 1 10 0 0 1 0 80 8 15 0 80 vantix.tv.net"));
    addPacketRow(list, "Bonus_Menu", 7, 76, 3, 0, 43, chassis76BonusText());
    addPacketRow(list, "Bonus_Menu", 7, 76, 3, 4, 43, chassis76BonusText());
    addPacketRow(list, "Bonus_Menu", 4, 40, 2, 0, 8, QStringLiteral("1 4 16 -2 0 -6"));
    addPacketRow(list, "Bonus_Menu", 7, 82, 1, 2, 13, QStringLiteral("5 6 16 0 0 0 3 5 9 0"));
    addPacketRow(list, "WiFi_Zones", 9, 93, 2, 0, 31, wifiText());
    addPacketRow(list, "WiFi_Zones", 9, 76, 3, 4, 10, nulJoined({"1", "5", "AB", "0"}));
    addPacketRow(list, "Setup_Menu", 5, 40, 2, 0, 5, QStringLiteral("0 255 7"));
    addPacketRow(list, "Setup_Menu", 8, 94, 1, 3, 4, QStringLiteral("1"));

    const QByteArray first = built();
    ASSERT_GT(first.size(), 1000);
    clearList();
    const std::vector<ContentsItem> items = open(first);
    EXPECT_TRUE(Copy_All(s, items).empty());
    EXPECT_TRUE(app.prompter().shown.empty());
    // The zone-0 profile of chassis 93 stays one of type 11.
    EXPECT_EQ(rows("Installer_Menu").back().substr(0, 14), "11 93 2 0 131|");
    const QByteArray second = built();
    EXPECT_EQ(hexOf(second), hexOf(first));

    // And once more from the copied list.
    clearList();
    Copy_All(s, open(second));
    EXPECT_EQ(hexOf(built()), hexOf(first));
}

// Copying the type-3 legacy copy of a zone-0 type-11 profile on its own makes the list's
// profile of that key the zone-less one the item shows.
TEST_F(ImportTest, TheLegacyCopyOfAZoneZeroProfileCopiedOnItsOwn)
{
    addPacketRow(list, "Installer_Menu", 11, 93, 2, 0, 131, numbers(3, 128));
    addPacketRow(list, "Bonus_Menu", 7, 93, 2, 0, 12, QStringLiteral("2 7 1 10 0 0 1 0 80"));
    const QByteArray file = built();
    const std::vector<ContentsItem> items = open(file);
    ASSERT_EQ(items.size(), 2u);

    Copy_Contents_Item(s, item(items, "11 93 2 0"));
    Copy_Contents_Item(s, item(items, "3 93 2 0"));
    EXPECT_EQ(rows("Installer_Menu"), (std::vector<std::string>{"3 93 2 0 130|" + numbers(3, 128).toStdString()}));
    EXPECT_TRUE(rows("Bonus_Menu").empty());
}
