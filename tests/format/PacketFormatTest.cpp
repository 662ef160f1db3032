// The bytes of single entries, records and checksums, and their text forms.
#include "format/BonusRecords.h"
#include "format/ChannelFields.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "tlx/TlxTestData.h"

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::tlx;
using tavro::test::hex;
using tavro::test::hexOf;
using tavro::test::nulJoined;
using tavro::test::storedLabel;

TEST(Checksum, ComplementsOfTheHighAndLowByteOfTheSum)
{
    // An empty input sums to 0, whose complement is 0xFFFF; 01 02 sums to 3, giving 0xFFFC.
    EXPECT_EQ(Checksum(QByteArray()), 0xFFFF);
    EXPECT_EQ(Checksum(hex("00")), 0xFFFF);
    EXPECT_EQ(Checksum(hex("01 02")), 0xFFFC);
    // A sum above 16 bits keeps bits 8 to 15 only: 300 x 0xFF = 0x12AD4.
    EXPECT_EQ(Checksum(QByteArray(300, '\xFF')), static_cast<quint16>(~0x2AD4 & 0xFFFF));
    // Zero_Mapped_Channels_File is checked byte for byte; it ends in FF FF, the value Checksum
    // gives for a zero sum.
    EXPECT_EQ(Zero_Mapped_Channels_File(), hex("54 4C 58 00 00 01 00 FF FF"));
}

TEST(Attributes, SevenTextsAndEverythingElseZero)
{
    // Only E, O and B in that order are recognised, adding 32, 64 and 128; reordered, lower-case
    // or padded texts give 0, so EB is 32 + 128 = 160.
    const std::pair<const char*, int> cases[] = {{"E", 32},  {"O", 64},  {"EO", 96}, {"B", 128}, {"EB", 160}, {"OB", 192},
                                                 {"EOB", 224}, {"", 0}, {"BE", 0},  {"OE", 0},   {"e", 0},    {" E", 0}};
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(Attrib_Value(QString::fromLatin1(text)), value) << text;
        // Attrib_Text reads only the top three bits: value + 3 sets two low bits and still gives
        // the same text.
        if (value) {
            EXPECT_EQ(Attrib_Text(static_cast<quint8>(value + 3)), QString::fromLatin1(text));
        }
    }
    // 0x01 and 0x1F have none of the top three bits set and give a single space, not an empty
    // string.
    EXPECT_EQ(Attrib_Text(0x01), QStringLiteral(" "));
    EXPECT_EQ(Attrib_Text(0x1F), QStringLiteral(" "));
}

TEST(ZoneMask, TokensOneToEightBothWays)
{
    // Token n sets bit n - 1: "2 _ 4" gives 0x02 + 0x08 = 0x0A, and Zone_Text writes all eight
    // places with '_' for clear bits.
    EXPECT_EQ(Zone_Mask(QStringLiteral("2 _ 4")), 0x0A);
    EXPECT_EQ(Zone_Text(0x0A), QStringLiteral("_ 2 _ 4 _ _ _ _"));
    EXPECT_EQ(Zone_Text(0x05), QStringLiteral("1 _ 3 _ _ _ _ _"));
    EXPECT_EQ(Zone_Text(0x80), QStringLiteral("_ _ _ _ _ _ _ 8"));
    EXPECT_EQ(Zone_Text(0xFF), QStringLiteral("1 2 3 4 5 6 7 8"));
    // A zero mask gives an empty string rather than eight underscores.
    EXPECT_EQ(Zone_Text(0), QString());
    EXPECT_EQ(Zone_Mask(QString()), 0);
    // Tokens outside 1 to 8 or not numbers are ignored, so only the 8 in "0 9 _ x 8" counts.
    EXPECT_EQ(Zone_Mask(QStringLiteral("0 9 _ x 8")), 0x80);
    EXPECT_EQ(Zone_Mask(Zone_Text(0xA5)), 0xA5);
}

TEST(RFEntry, ChannelFiveFifteenEncryptedBlankAndItsRoundTrip)
{
    ChannelRow r;
    // 515 is 0x203 and EB is 160 (0xA0), and the expected entry begins A2 03: the attribute bits
    // share the high byte with the top bits of the logical number.
    r.Logical = 515;
    r.Attrib = QStringLiteral("EB");
    r.Physical = 3;
    r.Major = 0x0123;
    r.Minor = 7;
    r.label = storedLabel(QStringLiteral("News"));
    r.logo_num = 12;
    const QByteArray e = Encode_RF_Entry(r);
    // The 26 bytes hold logical and attribute (2), physical (1), major (2), minor (2), the 17-byte
    // label, the icon number 0C and a last 00 that reads back as no restricted zones.
    EXPECT_EQ(hexOf(e), hexOf(hex("A2 03 03 01 23 00 07 4E 65 77 73 00 00 00 00 00 00 00 00 00 00 00 00 00 0C 00")));

    const ChannelRow back = Decode_RF_Entry(e);
    EXPECT_EQ(back.Logical, 515);
    EXPECT_EQ(back.Attrib, QStringLiteral("EB"));
    EXPECT_EQ(back.Major, 0x0123);
    EXPECT_EQ(back.label, storedLabel(QStringLiteral("News"))); // the padding stays part of the text
    EXPECT_EQ(back.RestrictZones, QString());
    EXPECT_EQ(Encode_RF_Entry(back), e);
}

TEST(RFEntry, LabelsAreTrimmedCutAndPadded)
{
    auto labelBytes = [](const QString& label) {
        ChannelRow r;
        r.label = label;
        // Offset 7, length 17 picks out the label field of the RF entry.
        return Encode_RF_Entry(r).mid(7, 17);
    };
    EXPECT_EQ(labelBytes(QStringLiteral("  Sky News  ")), QByteArray("Sky News").leftJustified(17, '\0'));
    // Labels are trimmed, cut to 17 bytes and padded with NUL; é is written as the single Latin-1
    // byte E9.
    EXPECT_EQ(labelBytes(QStringLiteral("ABCDEFGHIJKLMNOPQRSTU")), QByteArray("ABCDEFGHIJKLMNOPQ"));
    EXPECT_EQ(labelBytes(QStringLiteral("Caf\u00E9")), QByteArray("Caf\xE9").leftJustified(17, '\0'));

    // Spaces inside the 17 bytes of a file are trimmed on reading; writing the text again
    // gives the padding back.
    QByteArray e = Encode_RF_Entry(ChannelRow{});
    e.replace(7, 17, QByteArray(" Ten ").leftJustified(17, '\0'));
    const ChannelRow read = Decode_RF_Entry(e);
    // Only the leading space is dropped: " Ten " reads as "Ten " followed by 12 NULs, 16
    // characters, and writing it pads back to 17 bytes.
    EXPECT_EQ(read.label, QStringLiteral("Ten ") + QString(12, QChar(0)));
    EXPECT_EQ(Encode_RF_Entry(read).mid(7, 17), QByteArray("Ten ").leftJustified(17, '\0'));
}

TEST(IPEntry, ThirtyOrThirtyFourBytes)
{
    ChannelRow r;
    r.Logical = 1023;
    r.Attrib = QStringLiteral("O");
    r.IP_Addr = QStringLiteral("239.1.2.250");
    r.Port_Addr = 5004;
    r.Prog_Num = 258;
    r.Broadcast = QStringLiteral("RTP");
    r.label = storedLabel(QStringLiteral("Films"));
    r.logo_num = 255;
    r.RestrictZones = QStringLiteral("1 _ _ _ _ _ _ 8");
    r.Src_Addr = QStringLiteral("10.0.0.1");
    // 1023 with O (64) gives 43 FF, the address EF 01 02 FA, port 5004 13 8C, program 258 01 02,
    // RTP the byte 01 at offset 10, then the label, icon FF and zone mask 0x01 | 0x80 = 0x81; the
    // source adds four bytes.
    const QByteArray head = hex("43 FF EF 01 02 FA 13 8C 01 02 01 46 69 6C 6D 73 00 00 00 00 00 00 00 00 00 00 00 00 FF 81");
    EXPECT_EQ(hexOf(Encode_IP_Entry(r, false)), hexOf(head));
    EXPECT_EQ(hexOf(Encode_IP_Entry(r, true)), hexOf(head + hex("0A 00 00 01")));

    const ChannelRow without = Decode_IP_Entry(head, false);
    // Without the four source bytes the source address reads as 0.0.0.0.
    EXPECT_EQ(without.Src_Addr, QStringLiteral("0.0.0.0"));
    EXPECT_EQ(without.IP_Addr, QStringLiteral("239.1.2.250"));
    EXPECT_EQ(without.Broadcast, QStringLiteral("RTP"));
    EXPECT_EQ(without.Port_Addr, 5004);
    EXPECT_EQ(without.Prog_Num, 258);
    EXPECT_EQ(without.RestrictZones, QStringLiteral("1 _ _ _ _ _ _ 8"));
    EXPECT_EQ(Decode_IP_Entry(head + hex("0A 00 00 01"), true).Src_Addr, QStringLiteral("10.0.0.1"));

    QByteArray other = head;
    // A broadcast byte of 7 reads as an empty text, and the name "udp" is written as 0.
    other[10] = 7;
    EXPECT_EQ(Decode_IP_Entry(other, false).Broadcast, QString());
    r.Broadcast = QStringLiteral("udp");
    EXPECT_EQ(Encode_IP_Entry(r, false)[10], 0);
}

TEST(Entries, ValuesThatDoNotFitAreRefusedWithAReason)
{
    struct Case {
        const char* what;
        void (*change)(ChannelRow&);
        const char* reason;
    };
    const Case cases[] = {
        {"logical", [](ChannelRow& r) { r.Logical = 1024; }, "the logical channel 1024 is outside 0 to 1023"},
        {"negative logical", [](ChannelRow& r) { r.Logical = -1; }, "the logical channel -1 is outside 0 to 1023"},
        {"physical", [](ChannelRow& r) { r.Physical = 256; }, "the physical channel 256 is outside 0 to 255"},
        {"major", [](ChannelRow& r) { r.Major = 65536; }, "the major number 65536 is outside 0 to 65535"},
        {"icon", [](ChannelRow& r) { r.logo_num = 300; }, "the icon number 300 is outside 0 to 255"},
        {"label", [](ChannelRow& r) { r.label = QStringLiteral("\u20AC News"); }, "which a TLX file cannot carry"},
        {"port", [](ChannelRow& r) { r.Port_Addr = 70000; }, "the port 70000 is outside 0 to 65535"},
        {"program", [](ChannelRow& r) { r.Prog_Num = -2; }, "the program number -2 is outside 0 to 65535"},
        {"address", [](ChannelRow& r) { r.IP_Addr = QStringLiteral("239.1.1"); }, "is not four numbers"},
        {"octet", [](ChannelRow& r) { r.IP_Addr = QStringLiteral("239.1.1.256"); }, "is not four numbers"},
        {"source", [](ChannelRow& r) { r.Src_Addr = QStringLiteral("a.b.c.d"); }, "the source address \"a.b.c.d\""},
    };
    // Each case starts from a row with valid addresses, changes one value and keeps the reason of
    // the first EncodeError; if neither encoder throws, the reason stays empty and the substring
    // check fails.
    for (const Case& c : cases) {
        ChannelRow r;
        r.IP_Addr = QStringLiteral("239.1.1.1");
        r.Src_Addr = QStringLiteral("0.0.0.0");
        c.change(r);
        QString reason;
        try {
            Encode_RF_Entry(r);
            Encode_IP_Entry(r, true);
        } catch (const EncodeError& e) {
            reason = e.reason;
        }
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << c.what << ": " << reason.toStdString();
    }
}

TEST(ProfileText, NumbersSeparatedBySingleSpaces)
{
    EXPECT_EQ(Bytes_Text(hex("00 FE 07")), QStringLiteral("0 254 7"));
    EXPECT_EQ(Text_Bytes(QStringLiteral("0 254 7")), hex("00 FE 07"));
    EXPECT_EQ(Text_Bytes(QString()), QByteArray());
    // The text must be byte values 0 to 255 split by single spaces: a doubled space, a negative
    // number or a non-digit is refused.
    for (const char* bad : {"0 256", "0  1", "1 -1", "1 x"})
        EXPECT_THROW(Text_Bytes(QString::fromLatin1(bad)), EncodeError) << bad;
}

TEST(BonusRecords, TextFormAndBytesBothWays)
{
    struct Case {
        const char* text;
        const char* bytes;
    };
    // In "8 7 1 80 a.com" the values 1 and 80 are two bytes and a.com five more, so the count is
    // 7.
    const Case cases[] = {
        // A negative value is its two's complement.
        {"1 4 16 254 0 6", "01 04 10 FE 00 06"},
        // The domain name from the third value on, its count the characters plus 2.
        {"8 7 1 80 a.com", "08 07 01 50 61 2E 63 6F 6D"},
        // Category 9: every value byte is the text.
        {"9 3 xyz", "09 03 78 79 7A"},
        {"3 2 1 2 6 0 9 0", "03 02 01 02 06 00 09 00"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(hexOf(Encode_Bonus_Records(text)), hexOf(hex(c.bytes))) << c.text;
        EXPECT_EQ(Bonus_Records_Text(hex(c.bytes)), text);
    }
    // -2 becomes FE (254) and -6 becomes FA (250).
    EXPECT_EQ(Encode_Bonus_Records(QStringLiteral("1 4 16 -2 0 -6")), hex("01 04 10 FE 00 FA"));
    // The category-6 record is left out whole, the next record follows without a gap.
    EXPECT_EQ(Drop_Category(hex("02 01 05 06 02 01 01 05 01 09"), 6), hex("02 01 05 05 01 09"));

    // Refused: a count of 4 with three values, a lone category, a count of 3 for five value bytes,
    // 256, -0, -256, and a text character that has no single byte.
    for (const char* bad : {"1 4 16 0 0", "1", "8 3 1 80 abc", "2 1 256", "2 1 -0", "2 1 -256", "9 2 \xE2"})
        EXPECT_THROW(Encode_Bonus_Records(QString::fromUtf8(bad)), EncodeError) << bad;
}

TEST(BonusRecords, StructureRules)
{
    // Categories 1, 2, 5 and 7 need exactly 4, 7, 6 and 7 value bytes; Bad_Category returns the
    // CategoryID of the first record breaking a rule, or nullopt.
    EXPECT_EQ(Bad_Category(hex("01 04 00 00 00 00 02 07 00 00 00 00 00 00 00 05 06 00 00 00 00 00 00 07 07 00 00 00 00 00 00 00")),
              std::nullopt);
    // Categories 3, 4 and the others may have any length.
    EXPECT_EQ(Bad_Category(hex("03 02 00 00 04 00 06 01 01")), std::nullopt);
    EXPECT_EQ(Bad_Category(hex("01 05 00 00 00 00 00")), 1);
    EXPECT_EQ(Bad_Category(hex("03 01 00 02 06 00 00 00 00 00 00")), 2);
    EXPECT_EQ(Bad_Category(hex("05 07 00 00 00 00 00 00 00")), 5);
    EXPECT_EQ(Bad_Category(hex("07 06 00 00 00 00 00 00")), 7);
    // A record running past the end of the packet, or a lone CategoryID.
    EXPECT_EQ(Bad_Category(hex("03 05 00 00")), 3);
    EXPECT_EQ(Bad_Category(hex("03 01 00 04")), 4);
}

TEST(WiFiEntries, OpenZoneStoresNoKey)
{
    const QChar nul(0);
    // Open zone 1: length 5 covers "AB", its NUL, security 0 and the empty key's NUL, so its text
    // form has four tokens and no key.
    const QString open = nulJoined({"1", "5", "AB", "0"});
    EXPECT_EQ(hexOf(Encode_WiFi_Entries(open)), hexOf(hex("01 05 41 42 00 00 00")));
    EXPECT_EQ(WiFi_Entries_Text(hex("01 05 41 42 00 00 00")), open);

    const QString two = open + nul + nulJoined({"2", "6", "C", "3", "kk"});
    // Zone 2 with security 3 and key kk needs 1 + 1 + 1 + 2 + 1 = 6 bytes: SSID, NUL, security,
    // key, NUL.
    const QByteArray bytes = hex("01 05 41 42 00 00 00 02 06 43 00 03 6B 6B 00");
    EXPECT_EQ(hexOf(Encode_WiFi_Entries(two)), hexOf(bytes));
    EXPECT_EQ(WiFi_Entries_Text(bytes), two);

    // The entry length must be what the SSID and key need; a secured zone needs its key.
    EXPECT_THROW(Encode_WiFi_Entries(nulJoined({"1", "6", "AB", "0"})), EncodeError);
    // Security 2 without a key token is refused, as is a length other than what SSID and key need.
    EXPECT_THROW(Encode_WiFi_Entries(nulJoined({"1", "5", "AB", "2"})), EncodeError);
}

TEST(WiFiEntries, MalformedBytesAreReadWithinTheirPacket)
{
    // 0x40 claims 64 bytes but two follow: the entry comes back incomplete with the SSID read so
    // far, and a lone zone byte still yields one entry.
    const std::vector<WiFiEntry> e = WiFi_Entries(hex("01 40 41 42"));
    ASSERT_EQ(e.size(), 1u);
    EXPECT_FALSE(e[0].complete);
    EXPECT_EQ(e[0].ssid, QStringLiteral("AB"));
    EXPECT_EQ(WiFi_Entries(hex("01")).size(), 1u);
}

TEST(Frames, WalkStopsAtAFrameRunningPastTheEnd)
{
    // The second frame, raw bytes at offset 13, runs past the file's end; Walk_Frames lists it as
    // incomplete rather than dropping it.
    const QByteArray file = tavro::test::tlxFile({tavro::test::packet(7, hex("4C 03 02 01 00")), hex("01 00 1A 00")});
    const std::vector<Frame> f = Walk_Frames(file);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_TRUE(f[0].complete);
    EXPECT_TRUE(f[0].checksumGood);
    EXPECT_EQ(f[0].chassis, 76);
    EXPECT_EQ(f[0].version, 3);
    EXPECT_EQ(f[0].zone, 2);
    // The chassis, version and zone bytes 4C 03 02 are read into their fields, leaving 01 00 as
    // payload.
    EXPECT_EQ(f[0].payload.toByteArray(), hex("01 00"));
    EXPECT_EQ(f[1].offset, 13);
    EXPECT_FALSE(f[1].complete);

    // One byte left over after the last packet is not a packet.
    EXPECT_EQ(Walk_Frames(Zero_Mapped_Channels_File() + hex("00")).size(), 1u);
    EXPECT_EQ(Walk_Frames(Zero_Mapped_Channels_File() + hex("00 00")).size(), 2u);
}
