// The packet-kind table, and the one reader of each list-row text (bonus records, Wi-Fi
// entries) that the writer, the moves and the modified-value count share.
#include "format/BonusRecords.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "tlx/TlxTestData.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavro;
using namespace tavro::tlx;
using tavro::test::hex;
using tavro::test::hexOf;
using tavro::test::nulJoined;

TEST(PacketKinds, EveryTypeByteOfTheFormatHasItsEntryAndNoOtherByteHasOne)
{
    for (int b = 0; b <= 255; ++b) {
        const PacketKind k = Packet_Kind(b);
        EXPECT_EQ(k.known, b <= 11) << b;
        if (k.known) {
            EXPECT_EQ(Type_Byte(k.type), b) << "the entry of another kind";
        }
    }
    // Header bytes: none for the maps and the marker, chassis and version, and the zone byte.
    const std::pair<int, int> headers[] = {{0, 0}, {1, 0}, {2, 0}, {10, 0}, {3, 2}, {4, 2}, {5, 2},
                                           {6, 3}, {7, 3}, {8, 3}, {9, 3},  {11, 3}, {12, 0}};
    for (const auto& [type, bytes] : headers)
        EXPECT_EQ(Header_Bytes(type), bytes) << type;
    // The list table of each kind, and the tables' names written once.
    const std::pair<int, const char*> tables[] = {{1, "RF_Channel_Map"}, {2, "IP_Channel_Map"}, {10, "IP_Channel_Map"},
                                                  {3, "Installer_Menu"}, {6, "Installer_Menu"}, {11, "Installer_Menu"},
                                                  {4, "Bonus_Menu"},     {7, "Bonus_Menu"},     {9, "WiFi_Zones"},
                                                  {5, "Setup_Menu"},     {8, "Setup_Menu"}};
    for (const auto& [type, name] : tables)
        EXPECT_STREQ(List_Table_Name(Packet_Kind(type).listTable.value()), name) << type;
    EXPECT_FALSE(Packet_Kind(0).listTable);
    EXPECT_EQ(std::vector<std::string>(kListTableNames.begin(), kListTableNames.end()),
              (std::vector<std::string>{"RF_Channel_Map", "IP_Channel_Map", "Installer_Menu", "Bonus_Menu", "Setup_Menu",
                                        "WiFi_Zones"}));
}

TEST(PacketKinds, AWrittenFileFollowsTheOrderOfItsListTables)
{
    // RF map, IP map as type 2 then type 10, Installer Menu rows, bonus rows, Wi-Fi rows, setup rows.
    EXPECT_EQ(Write_Order(), (std::vector<PacketType>{PacketType::RFMap, PacketType::IPMap, PacketType::IPMapSrc,
                                                      PacketType::IMProfile, PacketType::Bonus, PacketType::WiFi,
                                                      PacketType::Setup}));
}

TEST(PacketKinds, LengthRules)
{
    struct Case {
        int type;
        int length;
        int chassis;
        bool accepted;
    };
    const Case cases[] = {
        {1, 52, -1, true},   {1, 27, -1, false},  {2, 60, -1, true},   {2, 34, -1, false}, {10, 34, -1, true},
        {10, 30, -1, false}, {3, 130, 94, true},  {3, 131, 94, false}, {11, 131, 94, true}, {11, 130, 94, false},
        // Type 6: any length below chassis 83.
        {6, 131, 83, true},  {6, 4, 83, false},   {6, 4, 82, true},
        // Room for chassis, version and zone; no rule for the others, nor for a type the format lacks.
        {7, 2, 94, false},   {7, 3, 94, true},    {5, 1, 94, false},   {0, 7, -1, true},   {12, 0, -1, true},
    };
    for (const Case& c : cases) {
        Frame f;
        f.type = c.type;
        f.length = c.length;
        f.chassis = c.chassis;
        f.complete = true;
        EXPECT_EQ(Length_Accepted(f), c.accepted) << "type " << c.type << ", length " << c.length;
    }
}

namespace {

// Why `text` is not a row of its kind, as the moves show it, after checking that the writer
// refuses it for the same reason.
template <typename Parse, typename Encode>
std::string readerVerdict(const QString& text, Parse&& parse, Encode&& encode)
{
    const auto parsed = parse(text);
    QString thrown;
    try {
        encode(text);
    } catch (const EncodeError& e) {
        thrown = e.reason;
    }
    EXPECT_EQ(thrown, parsed.reason) << "the writer reads the row otherwise";
    EXPECT_EQ(parsed.error.isEmpty(), parsed.reason.isEmpty());
    return parsed.error.toStdString();
}

} // namespace

TEST(ListRowText, OneReaderOfBonusRecords)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        // Rows the program writes.
        {"2 7 1 10 0 0 1 0 80 8 7 1 80 a.com 9 3 xyz 1 4 16 -2 0 -6", ""},
        {"8 2 1 80", ""},
        // A number written with more than three digits.
        {"2 7 1 10 0 0 1 0 0080", "The bonus data holds \"0080\" for value 7 of category 2, which is not a byte value (0 to "
                                  "255, or -1 to -255)."},
        {"0002 7 1 10 0 0 1 0 80",
         "The bonus data holds \"0002\" where a category number belongs; it is not a number from 0 to 255."},
        // A record of category 0: one number for the list, a count and values for a TV.
        {"0 2 1 1 2 7 1 10 0 0 1 0 80", "The bonus data holds a record of category 0, which is no bonus category."},
        // The count against the text: it counts the text's characters.
        {"8 5 1 80 a.com", "The bonus record of category 8 counts 5 value bytes, but holds 7."},
        {"9 2 xyz", "The bonus record of category 9 counts 2 value bytes, but holds 3."},
        {"9 4 xyz 5", "The bonus record of category 9 counts 4 value bytes, but holds 3."},
        {"9 3 x\xC4\x80z", "The text \"x\xC4\x80z\" of bonus category 9 holds the character \"\xC4\x80\", which a TLX file "
                          "cannot carry."},
        {"1 4 16 0 0", "The bonus data ends inside the record of category 1."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readerVerdict(QString::fromUtf8(c.text), Parse_Bonus_Data, Encode_Bonus_Records), c.error) << c.text;
    }
    EXPECT_EQ(hexOf(Encode_Bonus_Records(QStringLiteral("8 7 1 80 a.com 1 4 16 -2 0 -6"))),
              hexOf(hex("08 07 01 50 61 2E 63 6F 6D 01 04 10 FE 00 FA")));
}

TEST(ListRowText, OneReaderOfWiFiEntries)
{
    struct Case {
        QString text;
        const char* error;
    };
    const Case cases[] = {
        // Rows the program writes.
        {nulJoined({"1", "5", "AB", "0", "2", "9", "Lobby", "3", "k"}), ""},
        {QString(), ""},
        // A token left over after the last entry.
        {nulJoined({"1", "5", "AB", "0", "2"}), "The Wi-Fi zone data ends inside the entry of zone 2."},
        // A zone given twice.
        {nulJoined({"1", "5", "AB", "0", "1", "5", "CD", "0"}), "The Wi-Fi zone data holds zone 1 twice."},
        // A number written with more than three digits.
        {nulJoined({"0001", "5", "AB", "0"}),
         "The Wi-Fi zone data holds \"0001\" as a zone number; it is not a number from 0 to 255."},
        // The entry length against the SSID and key.
        {nulJoined({"1", "6", "AB", "0"}), "Wi-Fi zone 1 gives the entry length 6, but its SSID and key need 5."},
        {nulJoined({"1", "5", "AB", "2"}), "The Wi-Fi zone data ends inside the entry of zone 1."},
        {nulJoined({"1", "5", "A\xC4\x80", "0"}),
         "The SSID of Wi-Fi zone 1 \"A\xC4\x80\" holds the character \"\xC4\x80\", which a TLX file cannot carry."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readerVerdict(c.text, Parse_WiFi_Data, Encode_WiFi_Entries), c.error) << c.error;
    }
}
