// A TLX file in words, and the comparison of two files' contents.
#include "channelmap/MapEditing.h"
#include "format/BonusRecords.h"
#include "format/ChannelFields.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "installer/MenuCatalogue.h"
#include "installer/ProfileWords.h"
#include "shell/Reference.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxTestData.h"
#include "tlx/TlxWords.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

using namespace tavro;
using namespace tavro::test;

namespace {

// Builds the RF row the expected texts assume: RF Channel 14, Major-Minor 14-0 and Attributes OSD,
// so a test only sets the fields it checks. An omitted icon is 0, which the texts show as "Icon 0
// (News)".
ChannelRow rf(int logical, const QString& label, int icon = 0)
{
    ChannelRow r;
    r.Logical = logical;
    r.Physical = 14;
    r.Major = 14;
    r.Minor = 0;
    r.label = label;
    r.logo_num = icon;
    r.Attrib = QStringLiteral("O");
    return r;
}

ChannelRow ip(int logical, const QString& label)
{
    ChannelRow r;
    r.Logical = logical;
    r.Broadcast = QStringLiteral("UDP");
    r.IP_Addr = QStringLiteral("239.1.1.10");
    r.Port_Addr = 5000;
    r.Prog_Num = 1;
    r.Src_Addr = QStringLiteral("10.0.0.5");
    r.label = label;
    r.logo_num = kNoIcon;
    return r;
}

// Encodes the rows in the order given and joins them into one packet. The map item is therefore
// keyed "1 0 255" whatever the rows hold.
QByteArray rfPacket(std::initializer_list<ChannelRow> rows)
{
    QByteArray data;
    for (const ChannelRow& r : rows)
        data += tlx::Encode_RF_Entry(r);
    return packet(tlx::kRFMap, data);
}

// Encodes the source address only for a kIPMapSrc packet, so the same rows can build either kind
// of IP map.
QByteArray ipPacket(int type, std::initializer_list<ChannelRow> rows)
{
    QByteArray data;
    for (const ChannelRow& r : rows)
        data += tlx::Encode_IP_Entry(r, type == tlx::kIPMapSrc);
    return packet(type, data);
}

// The Wi-Fi list goes into a profile-style packet keyed by chassis, version and zone. That key is
// what later ties the zones to the type-11 profile with the same three numbers.
QByteArray wifiPacket(int chassis, int version, int zone, const QString& listText)
{
    return profilePacket(tlx::kWiFi, chassis, version, zone, tlx::Encode_WiFi_Entries(listText));
}

// Bonus records of a type-11 profile: server address 10.0.0.1 and port 80 (its high and low
// byte, kept in categories 2 and 8 alike), a start IP channel, apps, offsets and a domain name.
QByteArray bonusRecords(const QString& port = QStringLiteral("0 80"))
{
    // Both %1 are filled from one argument, so one change moves the port in both categories. "31
    // 144" reads as 31 × 256 + 144 = 8080, the value the bonus case expects in place of 80.
    return tlx::Encode_Bonus_Records(QStringLiteral("2 7 1 10 0 0 1 %1 3 13 239 1 1 1 19 136 0 1 1 10 0 0 1 "
                                                    "6 10 1 1 0 0 1 0 0 0 0 0 7 7 0 16 0 0 0 3 5 8 15 %1 vantix.tv.net")
                                         .arg(port));
}

// Gives the text of each described line, in order, for comparing against what a whole file's words
// show.
QStringList lineTexts(const std::vector<WordsLine>& lines)
{
    QStringList out;
    for (const WordsLine& l : lines)
        out << Words_Line_Text(l);
    return out;
}

// Each test opens files into the one session of a fresh app folder. The helpers below always open
// before describing, so each call replaces whatever file was open.
class WordsTest : public ::testing::Test {
protected:
    AppFolder app;
    // This is bound to the folder's session, and it relies on app being declared, and so
    // constructed, first.
    Session& s = app.session();

    // The profile bytes of chassis 94 at its template's defaults.
    QByteArray defaults94() const
    {
        // Reads the chassis 94 template from the reference folder and turns its text into profile
        // bytes, so "defaults" follow the template and not fixed numbers.
        return tlx::Text_Bytes(templateProfileText(s.paths.reference, QStringLiteral("IMS_C094")));
    }
    // A type-11 zoned profile packet for chassis 94, version 1, holding the template's defaults.
    QByteArray profile94(int zone) const { return profilePacket(tlx::kIMZoned11, 94, 1, zone, defaults94()); }
    QByteArray profile94(int zone, std::initializer_list<std::pair<int, int>> items) const
    {
        // Each pair writes the value into byte n of a copy of the defaults; a later pair for the
        // same n wins.
        QByteArray profile = defaults94();
        for (const auto& [n, value] : items)
            profile[n] = static_cast<char>(value);
        return profilePacket(tlx::kIMZoned11, 94, 1, zone, profile);
    }

    void open(const QByteArray& bytes)
    {
        // Loads the bytes as the session's open file under a fixed name; the last test checks that
        // this name survives a comparison.
        s.tlx.File_Image = bytes;
        s.tlx.TLX_File_Name = QStringLiteral("hotel.tlx");
        const auto report = Check_TLX_File(s);
        // A report means the check found a problem, which stops this helper with its text. As with
        // any gtest ASSERT in a void helper, the calling test carries on.
        ASSERT_FALSE(report) << report->text.toStdString();
    }

    std::vector<ItemWords> words(const QByteArray& bytes, bool showKeys = false)
    {
        // Opening first means the words always describe these bytes, not a file an earlier call
        // left open.
        open(bytes);
        return TLX_File_Words(s, showKeys);
    }

    // Every item's text as show prints it.
    QString shown(const QByteArray& bytes, bool showKeys = false)
    {
        // Joins the text of every item in list order, headings included, as one string.
        QString text;
        for (const ItemWords& w : words(bytes, showKeys))
            text += Item_Words_Text(w);
        return text;
    }

    // The lines of one group of the item with `key`, as text.
    QStringList lines(const QByteArray& bytes, const QString& key, const QString& group, bool showKeys = false)
    {
        // Collects lines across every item whose key matches, keeping only the named group; an
        // unknown key or group gives an empty list.
        QStringList out;
        for (const ItemWords& w : words(bytes, showKeys)) {
            if (w.item.key != key)
                continue;
            for (const ContentLine& l : w.lines) {
                if (l.group == group)
                    out << Content_Line_Text(l);
            }
        }
        return out;
    }

    QString compared(const QByteArray& a, const QByteArray& b)
    {
        // Each words() call reopens the session. The first result is held as its own vector before
        // the second open, and the session ends with b open.
        const std::vector<ItemWords> wa = words(a);
        const std::vector<ItemWords> wb = words(b);
        return Compare_TLX_Words(wa, wb).text;
    }

    QString write(const char* name, const QByteArray& bytes) const
    {
        // Files go into the app folder, so the comparison test can read them back by path.
        const QString path = QDir(app.dir()).filePath(QString::fromLatin1(name));
        QFile f(path);
        // A failed open is only recorded, and the path is returned either way.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

} // namespace

TEST_F(WordsTest, EveryFieldOfTheMapEditorInOneLinePerChannel)
{
    // Every field is set here: icon 14 reads as "(Sports)", and attributes "EOB" read as
    // Encrypted, OSD, Blank Video.
    ChannelRow all = rf(515, QStringLiteral("Sports, Live"), 14);
    all.Physical = 37;
    all.Major = 150;
    all.Minor = 2;
    all.Attrib = QStringLiteral("EOB");
    // Underscores leave a zone unrestricted, so only zones 1 and 8 are listed.
    all.RestrictZones = QStringLiteral("1 _ _ _ _ _ _ 8");
    // No icon and empty attributes both print "none"; an empty label prints as "".
    ChannelRow bare = rf(7, QString(), kNoIcon);
    bare.Attrib = QString();
    ChannelRow unlisted = rf(8, QStringLiteral("X"), 230);  // no such icon in the icon list
    ChannelRow icon254 = rf(9, QStringLiteral("Y"), 254);    // 254 stands for icon 0, as a copy keeps it
    ChannelRow foreign = rf(10, QStringLiteral("A\"b\\c"), 0);
    // The label is changed in the encoded bytes rather than in the row. The expected text shows
    // how such a byte is escaped: quotes and backslashes get a backslash, and the line break
    // prints as \x0a.
    QByteArray foreignEntry = tlx::Encode_RF_Entry(foreign);
    foreignEntry[7 + 5] = '\n'; // a line break inside the label, after "A\"b\\c"

    ChannelRow rtp = ip(100, QStringLiteral("Pay Per View"));
    rtp.Broadcast = QStringLiteral("RTP");
    rtp.Attrib = QStringLiteral("EB");
    rtp.RestrictZones = QStringLiteral("_ 2 _ 4");
    rtp.logo_num = 240;
    QByteArray oddType = tlx::Encode_IP_Entry(ip(101, QStringLiteral("Odd")), true);
    // Byte 10 of the encoded entry is set to 7, a value that is neither UDP nor RTP, so it prints
    // as "unknown (7)".
    oddType[10] = 7;

    struct Case {
        const char* name;
        QByteArray file;
        const char* key;
        QStringList expected;
    };
    // The RF cases look under key "1 0 255", IP maps with sources under "10 0 255", and IP maps
    // without under "2 0 255".
    const Case cases[] = {
        {"RF with every field set", tlxFile({rfPacket({all})}), "1 0 255",
         {"Channel 515: RF Channel 37; Major-Minor 150-2; Label \"Sports, Live\"; Icon 14 (Sports); Attributes Encrypted, "
          "OSD, Blank Video; Restricted Zones 1, 8"}},
        {"RF without label, icon, attributes or zones", tlxFile({rfPacket({bare})}), "1 0 255",
         {"Channel 7: RF Channel 14; Major-Minor 14-0; Label \"\"; Icon none; Attributes none; Restricted Zones none"}},
        {"icons not in the list and 254", tlxFile({rfPacket({unlisted, icon254})}), "1 0 255",
         {"Channel 8: RF Channel 14; Major-Minor 14-0; Label \"X\"; Icon 230 (not in the icon list); Attributes OSD; "
          "Restricted Zones none",
          "Channel 9: RF Channel 14; Major-Minor 14-0; Label \"Y\"; Icon 0 (News); Attributes OSD; Restricted Zones none"}},
        {"a label holding quotes, backslashes and a line break", tlxFile({packet(tlx::kRFMap, foreignEntry)}), "1 0 255",
         {"Channel 10: RF Channel 14; Major-Minor 14-0; Label \"A\\\"b\\\\c\\x0a\"; Icon 0 (News); Attributes OSD; "
          "Restricted Zones none"}},
        {"IP with source addresses", tlxFile({ipPacket(tlx::kIPMapSrc, {rtp, ip(102, QStringLiteral("Films"))})}), "10 0 255",
         {"Channel 100: IP Type RTP; IP Address 239.1.1.10; IP Port 5000; Prog # 1; Source Address 10.0.0.5; "
          "Label \"Pay Per View\"; Icon 240 (IP Stream); Attributes Encrypted, Blank Video; Restricted Zones 2, 4; "
          "Warning: Source Address 10.0.0.5 is given, but IP Address 239.1.1.10 is not a source-specific group (232.0.0.0/8). Channel 102 already has IP Address 239.1.1.10 and Port 5000.",
          "Channel 102: IP Type UDP; IP Address 239.1.1.10; IP Port 5000; Prog # 1; Source Address 10.0.0.5; "
          "Label \"Films\"; Icon none; Attributes none; Restricted Zones none; "
          "Warning: Source Address 10.0.0.5 is given, but IP Address 239.1.1.10 is not a source-specific group (232.0.0.0/8). Channel 100 already has IP Address 239.1.1.10 and Port 5000."}},
        {"IP without source addresses (type 2 alone)", tlxFile({ipPacket(tlx::kIPMap, {ip(102, QStringLiteral("Films"))})}),
         "2 0 255",
         {"Channel 102: IP Type UDP; IP Address 239.1.1.10; IP Port 5000; Prog # 1; Label \"Films\"; Icon none; "
          "Attributes none; Restricted Zones none"}},
        {"an IP type byte other than UDP and RTP", tlxFile({packet(tlx::kIPMapSrc, oddType)}), "10 0 255",
         {"Channel 101: IP Type unknown (7); IP Address 239.1.1.10; IP Port 5000; Prog # 1; Source Address 10.0.0.5; "
          "Label \"Odd\"; Icon none; Attributes none; Restricted Zones none; Warning: Source Address 10.0.0.5 is given, but IP Address 239.1.1.10 is not a source-specific group (232.0.0.0/8)."}},
    };
    // Only the "channels" group of the item is compared, so the item's heading does not enter
    // these expectations.
    for (const Case& c : cases)
        EXPECT_EQ(lines(c.file, QString::fromLatin1(c.key), QStringLiteral("channels")), c.expected) << c.name;
}

// The map editor's warnings of every channel of an IP map, against the whole map, whatever
// the order and sharing of addresses and ports.
TEST_F(WordsTest, TheStreamWarningsOfAnIPMapAreTheEditorsAgainstTheWholeMap)
{
    auto stream = [](int logical, const char* address, long port, const char* source = "0.0.0.0") {
        ChannelRow r = ip(logical, QStringLiteral("S%1").arg(logical));
        r.IP_Addr = QString::fromLatin1(address);
        r.Port_Addr = port;
        r.Src_Addr = QString::fromLatin1(source);
        return r;
    };
    struct Case {
        const char* name;
        std::vector<ChannelRow> rows;
    };
    // The cases cover shared addresses, shared ports, duplicate logical numbers, and addresses in
    // special ranges. The expected warnings are not written out: they come from the editor's own
    // check.
    const Case cases[] = {
        {"one address on other ports", {stream(1, "239.1.1.1", 5000), stream(2, "239.1.1.1", 5001), stream(3, "239.1.1.1", 5002)}},
        {"one port on other addresses", {stream(1, "239.1.1.1", 5000), stream(2, "239.1.1.2", 5000), stream(3, "239.1.2.1", 5000)}},
        {"address and port shared by channels between others",
         {stream(5, "239.1.1.1", 5000), stream(6, "239.1.1.2", 5000), stream(7, "239.1.1.1", 5000),
          stream(8, "239.1.1.1", 5001), stream(9, "239.1.1.1", 5000)}},
        {"one logical channel twice, and a third sharing its stream",
         {stream(7, "239.1.1.1", 5000), stream(7, "239.1.1.1", 5000), stream(8, "239.1.1.1", 5000)}},
        {"addresses a TV drops or that want a source",
         {stream(1, "224.0.0.5", 5000), stream(2, "232.1.1.1", 5000), stream(3, "232.1.1.1", 5000, "10.0.0.9"),
          stream(4, "10.0.0.1", 5000), stream(5, "0.0.0.0", 0), stream(6, "0.0.0.0", 0)}},
    };
    // Every case runs for both IP map types. kIPMap encodes no source, so a warning that depends
    // on one can differ between the two runs.
    for (const int type : {tlx::kIPMapSrc, tlx::kIPMap}) {
        for (const Case& c : cases) {
            QByteArray data;
            for (const ChannelRow& r : c.rows)
                data += tlx::Encode_IP_Entry(r, type == tlx::kIPMapSrc);
            const std::vector<ItemWords> w = words(tlxFile({packet(type, data)}));
            // One packet gives one item, with one line per encoded row, duplicates included.
            ASSERT_EQ(w.size(), 1u) << c.name;
            ASSERT_EQ(w[0].lines.size(), c.rows.size()) << c.name;

            // The editor's check of each channel as the file holds it, against all of them.
            std::vector<ChannelRow> map;
            // The rows are read back from the packet, so the check sees the values the file really
            // holds.
            for (const tlx::MapEntry& e : tlx::Map_Entries(type, data))
                map.push_back(e.row);
            for (size_t i = 0; i < map.size(); ++i) {
                ChannelRow row = map[i];
                if (type == tlx::kIPMap)
                    row.Src_Addr = QStringLiteral("0.0.0.0");
                const QStringList expected = IP_Channel_Warnings(row, map);
                const ContentLine& line = w[0].lines[i];
                // Keeps the value of the last Warning field; it stays empty when the line has
                // none, which matches an empty join.
                QString shown;
                for (const WordsField& f : line.fields) {
                    if (f.name == QStringLiteral("Warning"))
                        shown = f.value;
                }
                // The text joins all warnings with single spaces.
                EXPECT_EQ(shown, expected.join(QLatin1Char(' '))) << c.name << ", type " << type << ", channel " << i;
                // The JSON lists each warning as its own string, and gives an empty array when
                // there are none.
                EXPECT_EQ(Content_Line_Json(line).value("warnings").toArray(),
                          expected.isEmpty() ? QJsonArray() : QJsonArray::fromStringList(expected))
                    << c.name << ", type " << type << ", channel " << i;
            }
        }
    }
}

TEST_F(WordsTest, ShowPrintsEveryItemInListOrderUnderItsListHeading)
{
    // Six packets go in, both IP map types among them. In the expected text the type-10 map
    // appears and no "2 0 255" item does, and the zero-mapped item shows a heading with no lines.
    const QByteArray file = tlxFile({rfPacket({rf(2, QStringLiteral("News"))}), ipPacket(tlx::kIPMap, {ip(100, "Films")}),
                                     ipPacket(tlx::kIPMapSrc, {ip(100, "Films")}),
                                     profilePacket(tlx::kSetupZoned, 94, 1, 3, hex("01 02 03 04")),
                                     packet(tlx::kSetup, hex("28 02 09")), packet(tlx::kZeroMapped, hex("00"))});
    // Each heading is "[key] text"; each content line below it is indented by two spaces.
    EXPECT_EQ(shown(file).toStdString(),
              "[1 0 255] 1 Mapped RF Channels\n"
              "  Channel 2: RF Channel 14; Major-Minor 14-0; Label \"News\"; Icon 0 (News); Attributes OSD; Restricted Zones none\n"
              "[10 0 255] 1 Mapped IP Channels\n"
              "  Channel 100: IP Type UDP; IP Address 239.1.1.10; IP Port 5000; Prog # 1; Source Address 10.0.0.5; "
              "Label \"Films\"; Icon none; Attributes none; Restricted Zones none; Warning: Source Address 10.0.0.5 is given, but IP Address 239.1.1.10 is not a source-specific group (232.0.0.0/8).\n"
              "[8 94 1 3] Z3 TV Setup Menu Resort 50in Smart LED\n"
              "  Setup Menu: Zone 3; Size 4 bytes\n"
              "[5 40 2 0] Z0 Setup Menu Harbor 26in LCD\n"
              "  Setup Menu: Zone 0; Size 1 byte\n"
              "[0 0 255] Zero Mapped Channels\n");

    // The headings are the listing's lines, key and text.
    QStringList headings;
    // The headings of the words must be the contents listing's items, key and text, in the same
    // order.
    for (const ItemWords& w : words(file))
        headings << w.item.key + QLatin1Char('\t') + w.item.text;
    QStringList listed;
    for (const ContentsItem& i : TLX_File_Contents(s))
        listed << i.key + QLatin1Char('\t') + i.text;
    EXPECT_EQ(headings, listed);
}

TEST_F(WordsTest, WiFiZonesGoWithTheirProfileAndKeysAreShownOnlyWhenAskedFor)
{
    // The expected lines show that a zone whose security type reads None has no key entry. Zones 2
    // and 7 have one, and zone 7's is empty.
    const QString zones = nulJoined({"1", "8", "Lobby", "0", "2", "16", "Guest", "4", "pass1234", "7", "6", "Bar", "9", ""});
    // Wi-Fi packets for zones 2 and 1 land under the type-11 profile with the same chassis,
    // version and zone, whatever their order in the file.
    const QByteArray file = tlxFile({profile94(1), profile94(2), wifiPacket(94, 1, 2, zones),
                                     wifiPacket(94, 1, 1, nulJoined({"5", "11", "Zone1Net", "0"}))});

    EXPECT_EQ(lines(file, QStringLiteral("11 94 1 1"), QStringLiteral("wifiZones")),
              QStringList{"Wi-Fi Zone 5: SSID \"Zone1Net\"; Security Type None"});
    EXPECT_EQ(lines(file, QStringLiteral("11 94 1 2"), QStringLiteral("wifiZones")),
              (QStringList{"Wi-Fi Zone 1: SSID \"Lobby\"; Security Type None",
                           "Wi-Fi Zone 2: SSID \"Guest\"; Security Type WPA-PSK2(AES); Security Key (masked)",
                           "Wi-Fi Zone 7: SSID \"Bar\"; Security Type unknown (9); Security Key \"\""}));
    // Asked for keys, the key is shown quoted in place of "(masked)".
    EXPECT_EQ(lines(file, QStringLiteral("11 94 1 2"), QStringLiteral("wifiZones"), true).value(1),
              "Wi-Fi Zone 2: SSID \"Guest\"; Security Type WPA-PSK2(AES); Security Key \"pass1234\"");

    // Masked, the key appears nowhere: not in the text, not in the JSON.
    for (const ItemWords& w : words(file)) {
        EXPECT_FALSE(Item_Words_Text(w).contains(QStringLiteral("pass1234")));
        EXPECT_FALSE(QJsonDocument(Item_Words_Json(w)).toJson().contains("pass1234"));
    }
    const std::vector<ItemWords> revealed = words(file, true);
    // Index 1 is the zone-2 profile, the second item in list order.
    const QJsonArray wifi = Item_Words_Json(revealed.at(1)).value("wifiZones").toArray();
    EXPECT_EQ(wifi.at(1).toObject().value("key").toString(), "pass1234");
    EXPECT_EQ(wifi.at(1).toObject().value("securityType").toString(), "WPA-PSK2(AES)");
    // Zone 1's type is None, so its JSON object has no key member at all, not even an empty one.
    EXPECT_FALSE(wifi.at(0).toObject().contains("key")); // "None" carries no key
}

TEST_F(WordsTest, TheSameContentsInAnotherPacketOrderAreEqual)
{
    // The same channels in swapped order make a second packet with the same contents.
    const QByteArray rfMap = rfPacket({rf(2, QStringLiteral("News")), rf(3, QStringLiteral("Sport"))});
    const QByteArray rfMapReordered = rfPacket({rf(3, QStringLiteral("Sport")), rf(2, QStringLiteral("News"))});
    const QByteArray wifi = wifiPacket(94, 1, 1, wifiText());
    const QByteArray setup = profilePacket(tlx::kSetupZoned, 94, 1, 3, hex("01 02"));
    const QByteArray a = tlxFile({rfMap, profile94(1), profile94(2), wifi, setup});
    // Every packet of a appears in b in another order, and the map rows are reordered too; the
    // comparison must find nothing.
    const QByteArray b = tlxFile({setup, wifi, profile94(2), rfMapReordered, profile94(1)});
    EXPECT_EQ(compared(a, b), QString());
    EXPECT_TRUE(Compare_TLX_Words(words(a), words(b)).differences.isEmpty());
}

TEST_F(WordsTest, EachDifferenceIsOneLineNamingTheItemAndWhatChanged)
{
    // File A, packet by packet; each case changes one part of it.
    struct Parts {
        QByteArray map, profile, bonus, wifi, setup, more;
        // An empty part adds no packet; the last case empties parts to remove their items.
        QByteArray file() const { return tlxFile({map, profile, bonus, wifi, setup, more}); }
    };
    // File A's profile has byte 6 set to 1, so its menu lines already show one change from the
    // template.
    const Parts a{rfPacket({rf(2, QStringLiteral("News")), rf(3, QStringLiteral("Sport"))}), profile94(1, {{6, 1}}),
                  profilePacket(tlx::kBonusZoned, 94, 1, 1, bonusRecords()), wifiPacket(94, 1, 1, wifiText()),
                  profilePacket(tlx::kSetupZoned, 94, 1, 3, hex("01 02")), {}};
    // Copies A and applies one change, so each case's file differs from A only in that part.
    auto with = [&a](const std::function<void(Parts&)>& change) {
        Parts b = a;
        change(b);
        return b.file();
    };

    // Two fields differ from A's channel 3: RF channel 20 and icon 14.
    ChannelRow moved = rf(3, QStringLiteral("Sport"), 14);
    moved.Physical = 20;
    const QByteArray profile2 = profile94(2);
    // Opens the zone-2 profile alone to learn its item text, which the "only in B" case expects
    // after "+".
    open(tlxFile({profile2}));
    const QString profile2Text = TLX_File_Contents(s).front().text;
    open(a.file());
    // Index 1 is the profile's item, after the RF map; its text is the "before" side of the menu
    // cases.
    const QString profileText = TLX_File_Contents(s).at(1).text;

    struct Case {
        const char* name;
        QByteArray b;
        QString expected;
    };
    // Each expected line begins with the item's key. A line that changes lists only the fields
    // that differ, as old -> new. Whole lines or items that are removed or added start with "-" or
    // "+".
    const Case cases[] = {
        {"one channel label",
         with([](Parts& p) { p.map = rfPacket({rf(2, QStringLiteral("News 24")), rf(3, QStringLiteral("Sport"))}); }),
         "[1 0 255] Channel 2: Label \"News\" -> \"News 24\"\n"},
        {"two fields of one channel", with([&](Parts& p) { p.map = rfPacket({rf(2, QStringLiteral("News")), moved}); }),
         "[1 0 255] Channel 3: RF Channel 14 -> 20; Icon 0 (News) -> 14 (Sports)\n"},
        {"a channel removed and one added",
         with([](Parts& p) { p.map = rfPacket({rf(2, QStringLiteral("News")), rf(4, QStringLiteral("Kids"))}); }),
         "[1 0 255] - Channel 3: RF Channel 14; Major-Minor 14-0; Label \"Sport\"; Icon 0 (News); Attributes OSD; "
         "Restricted Zones none\n"
         "[1 0 255] + Channel 4: RF Channel 14; Major-Minor 14-0; Label \"Kids\"; Icon 0 (News); Attributes OSD; "
         "Restricted Zones none\n"},
        {"one channel more changes the item's text too",
         with([](Parts& p) {
             // Adding a row changes the item's heading text as well, so the comparison reports the
             // heading first and then the added channel.
             p.map = rfPacket({rf(2, QStringLiteral("News")), rf(3, QStringLiteral("Sport")), rf(4, QStringLiteral("Kids"))});
         }),
         "[1 0 255] 2 Mapped RF Channels -> 3 Mapped RF Channels\n"
         "[1 0 255] + Channel 4: RF Channel 14; Major-Minor 14-0; Label \"Kids\"; Icon 0 (News); Attributes OSD; "
         "Restricted Zones none\n"},
        {"one menu item", with([&](Parts& p) { p.profile = profile94(1, {{6, 1}, {2, 1}}); }),
         "[11 94 1 1] " + profileText + " -> Z1 IMS (4 Items Mod) Resort 50in Smart LED\n"
         "[11 94 1 1] #2 AC On: Instant-ON  (OFF w/ reboot) -> TV always ON *\n"},
        // #104 reads 256 in both (its high part is in #6); #4 leaving "Last Channel" makes the
        // window mark it.
        {"a mark alone, beside the item that moves it", with([&](Parts& p) { p.profile = profile94(1, {{6, 1}, {4, 100}}); }),
         "[11 94 1 1] " + profileText + " -> Z1 IMS (5 Items Mod) Resort 50in Smart LED\n"
         "[11 94 1 1] #4 Start Channel: Last Channel -> 100 *\n"
         "[11 94 1 1] #104 ATSC Start Minor: 256 -> 256 *\n"},
        {"one bonus value",
         with([](Parts& p) { p.bonus = profilePacket(tlx::kBonusZoned, 94, 1, 1, bonusRecords(QStringLiteral("31 144"))); }),
         "[11 94 1 1] Vantix Port #: 80 -> 8080\n"},
        {"one Wi-Fi key",
         with([](Parts& p) {
             // Only zone 2's key differs, and the comparison names the field without showing
             // either key.
             p.wifi = wifiPacket(94, 1, 1, nulJoined({"1", "8", "Lobby", "0", "2", "16", "Guest", "2", "pass4321"}));
         }),
         "[11 94 1 1] Wi-Fi Zone 2: Security Key changed\n"},
        {"a Wi-Fi zone's security type and key",
         with([](Parts& p) { p.wifi = wifiPacket(94, 1, 1, nulJoined({"1", "8", "Lobby", "0", "2", "8", "Guest", "0"})); }),
         "[11 94 1 1] Wi-Fi Zone 2: Security Type WPA-PSK(AES) -> None; Security Key changed\n"},
        {"the bytes of a Setup Menu entry",
         with([](Parts& p) { p.setup = profilePacket(tlx::kSetupZoned, 94, 1, 3, hex("01 03")); }),
         "[8 94 1 3] Setup Menu: Data changed\n"},
        {"a profile only in B", with([&](Parts& p) { p.more = profile2; }), "+ [11 94 1 2] " + profile2Text + "\n"},
        {"items only in A", with([](Parts& p) { p.map = p.setup = {}; }),
         "- [1 0 255] 2 Mapped RF Channels\n- [8 94 1 3] Z3 TV Setup Menu Resort 50in Smart LED\n"},
    };
    // Every case compares unchanged A against its B, A always first.
    for (const Case& c : cases)
        EXPECT_EQ(compared(a.file(), c.b).toStdString(), c.expected.toStdString()) << c.name;
}

TEST_F(WordsTest, AProfileInTheInstallerMenuWindowsWordsWithItsMarks)
{
    // Chassis 110 (its template has captions of its own, #3 among them), a profile whose first
    // item of each kind of control (option group, combo box, list box, slider, check-box group,
    // packed value) holds the first value the window marks, with bonus values.
    const int chassis = 110;
    const int version = 3;
    // Chassis 110's template bytes are the starting profile; each kind's changed item is written
    // into it.
    QByteArray profile = tlx::Text_Bytes(templateProfileText(s.paths.reference, QStringLiteral("IMS_C110")));
    const QByteArray bonus = bonusRecords(QStringLiteral("31 144"));
    // Held for the rest of the test, across every Describe_Profile_Packet call below.
    const ReferenceScope scope(s);
    // Describes the whole profile and returns the line of item #n, or nothing when the words have
    // no line for that item.
    auto lineOf = [&](const QByteArray& p, int item) -> std::optional<WordsLine> {
        for (const WordsLine& l : Describe_Profile_Packet(s, chassis, version, p).items) {
            if (l.id == QStringLiteral("#%1").arg(item))
                return l;
        }
        return std::nullopt;
    };
    // Maps each handler kind to the number of the item changed for it, at most one per kind.
    std::map<im::Handler, int> changed;
    for (const im::Handler kind : {im::Handler::O, im::Handler::Ci, im::Handler::Ld, im::Handler::S, im::Handler::B,
                                   im::Handler::P}) {
        for (const im::MenuItem& m : im::Menu_Items()) {
            // Skips items of other kinds, kinds already found, and items the profile's words do
            // not show.
            if (m.handler != kind || changed.count(kind) || !lineOf(profile, m.number))
                continue;
            // Tries byte values from 0 up. The first value whose line differs is kept in the
            // profile, so later kinds are sought in a profile that already holds the earlier
            // changes.
            for (int value = 0; value < 256; ++value) {
                QByteArray p = profile;
                p[m.number] = static_cast<char>(value);
                if (lineOf(p, m.number)->differs) {
                    profile = p;
                    changed[kind] = m.number;
                    break;
                }
            }
        }
        // A kind with no item whose line could be made to differ fails here, naming the kind.
        EXPECT_TRUE(changed.count(kind)) << "no item of handler kind " << static_cast<int>(kind);
    }

    // The profile and bonus packets share chassis, version and zone, so they make one item.
    const std::vector<ItemWords> w = words(tlxFile({profilePacket(tlx::kIMZoned11, chassis, version, 1, profile),
                                                    profilePacket(tlx::kBonusZoned, chassis, version, 1, bonus)}));
    ASSERT_EQ(w.size(), 1u);
    QStringList items, bonusLines;
    for (const ContentLine& l : w[0].lines)
        (l.group == QStringLiteral("menuItems") ? items : bonusLines) << Content_Line_Text(l);
    // The bonus bytes are passed here as well, so the expected items and bonus lines are described
    // from the same inputs as the file's item.
    const ProfileWords expected = Describe_Profile_Packet(s, chassis, version, profile, QByteArrayView(bonus));
    EXPECT_EQ(items, lineTexts(expected.items));
    EXPECT_EQ(bonusLines, lineTexts(expected.bonus));
    EXPECT_FALSE(bonusLines.isEmpty());
    for (const auto& [kind, item] : changed) {
        // The trailing space in the pattern keeps #1 from matching #10 and up.
        const QString line = items.filter(QRegularExpression(QStringLiteral("^#%1 ").arg(item))).value(0);
        EXPECT_TRUE(line.endsWith(QStringLiteral(" *"))) << line.toStdString();
    }
    // Item #3 must appear once, with chassis 110's own caption.
    EXPECT_EQ(items.filter(QStringLiteral("#3 Tuning Band (Air/Cable): ")).size(), 1) << items.join('\n').toStdString();

    const QJsonObject json = Item_Words_Json(w[0]);
    EXPECT_TRUE(json.value("registered").toBool());
    const QJsonObject first = json.value("menuItems").toArray().at(0).toObject();
    EXPECT_EQ(first.value("id").toString(), expected.items.front().id);
    EXPECT_EQ(first.value("meaning").toString(), expected.items.front().meaning);
    EXPECT_EQ(first.value("differs").toBool(), expected.items.front().differs);
    // The JSON keeps one bonus entry per bonus line.
    EXPECT_EQ(json.value("bonus").toArray().size(), static_cast<qsizetype>(expected.bonus.size()));
}

// Profiles that agree in all but one of what their words follow from (the profile bytes, the
// bonus records, chassis and version) share a file: each is told as when it is alone in one.
TEST_F(WordsTest, EachProfileOfAFileIsToldAsWhenItIsAlone)
{
    const QByteArray defaults = defaults94();
    QByteArray acOn = defaults;
    // Byte 2 set to 1 is the change the comparison test shows as "AC On: ... TV always ON".
    acOn[2] = 1;
    QByteArray itemZero = defaults;
    // Item zero is changed too, so this case checks that the first byte is described like any
    // other.
    itemZero[0] = 7;
    struct Case {
        const char* name;
        int chassis, version, zone;
        QByteArray profile;
        std::optional<QByteArray> bonus;
    };
    // Each case has its own chassis, version and zone, so every case makes its own item in the
    // combined file.
    const Case cases[] = {
        {"defaults with bonus values", 94, 1, 1, defaults, bonusRecords()},
        {"the same again", 94, 1, 2, defaults, bonusRecords()},
        {"other bonus values", 94, 1, 3, defaults, bonusRecords(QStringLiteral("31 144"))},
        {"no bonus packet", 94, 1, 4, defaults, std::nullopt},
        {"one item changed", 94, 1, 5, acOn, bonusRecords()},
        {"item zero changed", 94, 1, 6, itemZero, bonusRecords()},
        {"another version", 94, 2, 1, defaults, bonusRecords()},
        {"another chassis", 93, 2, 1, defaults, bonusRecords()},
        {"an unregistered chassis", 250, 1, 1, defaults, bonusRecords()},
    };
    auto packets = [](const Case& c) {
        // The bonus packet, when there is one, takes the same key as its profile.
        QByteArray out = profilePacket(tlx::kIMZoned11, c.chassis, c.version, c.zone, c.profile);
        if (c.bonus)
            out += profilePacket(tlx::kBonusZoned, c.chassis, c.version, c.zone, *c.bonus);
        return out;
    };
    // The combined file starts with "TLX", and the packets follow in case order, so item i belongs
    // to case i.
    QByteArray whole("TLX");
    for (const Case& c : cases)
        whole += packets(c);
    const std::vector<ItemWords> all = words(whole);
    ASSERT_EQ(all.size(), std::size(cases));

    // Drops the heading line, leaving only the content, so cases that differ only in zone can be
    // compared.
    auto contentText = [](const ItemWords& w) { return Item_Words_Text(w).section(QLatin1Char('\n'), 1); };
    for (size_t i = 0; i < all.size(); ++i) {
        const Case& c = cases[i];
        const std::vector<ItemWords> alone = words(QByteArray("TLX") + packets(c));
        ASSERT_EQ(alone.size(), 1u) << c.name;
        EXPECT_EQ(Item_Words_Text(all[i]).toStdString(), Item_Words_Text(alone[0]).toStdString()) << c.name;
        EXPECT_EQ(Item_Words_Json(all[i]), Item_Words_Json(alone[0])) << c.name;
        // The cases do tell apart what they change.
        if (i == 1) {
            EXPECT_EQ(contentText(all[i]), contentText(all[0]));
        } else if (i >= 2 && i <= 4) {
            // Other bonus values, no bonus packet and one changed item must each change the
            // content. The cases after these are not compared with case 0.
            EXPECT_NE(contentText(all[i]), contentText(all[0])) << c.name;
        }
    }
}

TEST_F(WordsTest, AnUnregisteredChassisIsToldWithTheBuiltInTexts)
{
    // An all-zero profile of the full size with byte 2 set, for chassis 250, which has no
    // template.
    QByteArray profile(tlx::kProfileBytes, '\0');
    profile[2] = 1;
    const std::vector<ItemWords> w = words(tlxFile({profilePacket(tlx::kIMZoned6, 250, 1, 0, profile)}));
    ASSERT_EQ(w.size(), 1u);
    const ProfileWords expected = Describe_Profile_Packet(s, 250, 1, profile);
    // A guard: if chassis 250 ever became registered, this test would no longer check the built-in
    // texts.
    ASSERT_FALSE(expected.registered);
    QStringList shown;
    for (const ContentLine& l : w[0].lines)
        shown << Content_Line_Text(l);
    EXPECT_EQ(shown, lineTexts(expected.items));
    EXPECT_FALSE(shown.isEmpty());
    // The default of true makes a missing "registered" member fail as well.
    EXPECT_FALSE(Item_Words_Json(w[0]).value("registered").toBool(true));
}

TEST_F(WordsTest, TheComparisonForScriptsNamesTheSameDifferencesWithoutTheKey)
{
    const QByteArray a = tlxFile({rfPacket({rf(2, QStringLiteral("News"))}), profile94(1), wifiPacket(94, 1, 1, wifiText())});
    const QByteArray b = tlxFile({rfPacket({rf(2, QStringLiteral("Newz"))}), profile94(1),
                                  wifiPacket(94, 1, 1, nulJoined({"1", "8", "Lobby", "0", "2", "16", "Guest", "2", "secret99"}))});
    const WordsComparison d = Compare_TLX_Words(words(a), words(b));
    const QByteArray json = QJsonDocument(d.differences).toJson();
    // The JSON holds neither file's key.
    EXPECT_FALSE(json.contains("pass1234"));
    EXPECT_FALSE(json.contains("secret99"));

    const QJsonArray back = QJsonDocument::fromJson(json).array();
    // Two differences, the label first and the key second.
    ASSERT_EQ(back.size(), 2);
    const QJsonObject label = back.at(0).toObject();
    EXPECT_EQ(label.value("change").toString(), "lineChanged");
    EXPECT_EQ(label.value("key").toString(), "1 0 255");
    // The id is lower case here, "channel 2", unlike the line text.
    EXPECT_EQ(label.value("id").toString(), "channel 2");
    EXPECT_EQ(label.value("fields").toArray().at(0).toObject(),
              (QJsonObject{{"name", "Label"}, {"old", "\"News\""}, {"new", "\"Newz\""}}));
    EXPECT_EQ(back.at(1).toObject().value("fields").toArray().at(0).toObject(),
              (QJsonObject{{"name", "Security Key"}, {"changed", true}}));
}

TEST_F(WordsTest, TheFileManagerSeesOneItemAndComparesWithoutChangingTheOpenFile)
{
    const QByteArray file = tlxFile({rfPacket({rf(2, QStringLiteral("News"))}), profile94(1), wifiPacket(94, 1, 1, wifiText())});
    open(file);
    const std::vector<ItemWords> all = TLX_File_Words(s);
    // The text of one item looked up by key is the same as that item's text among all the words.
    EXPECT_EQ(Contents_Item_Words(s, QStringLiteral("1 0 255")), Item_Words_Text(all.at(0)));
    EXPECT_EQ(Contents_Item_Words(s, QStringLiteral("11 94 1 1")), Item_Words_Text(all.at(1)));
    // Passing true shows the key in quotes.
    EXPECT_TRUE(Contents_Item_Words(s, QStringLiteral("11 94 1 1"), true).contains(QStringLiteral("\"pass1234\"")));
    // A key not in the open file gives an empty string.
    EXPECT_EQ(Contents_Item_Words(s, QStringLiteral("3 94 1 0")), QString());

    const QString same = write("same.tlx", file);
    const QString other = write("other.tlx", tlxFile({rfPacket({rf(2, QStringLiteral("Newz"))})}));
    QByteArray corrupt = file;
    // Flipping the lowest bit of the last byte must make the file fail its check, which is
    // reported as "Corrupted File".
    corrupt[corrupt.size() - 1] = static_cast<char>(corrupt.back() ^ 1);
    const QString rejected = write("rejected.tlx", corrupt);

    struct Case {
        QString path;
        std::optional<QString> problemTitle;
        QString text;
    };
    const Case cases[] = {
        {same, std::nullopt, {}},
        {other, std::nullopt,
         "[1 0 255] Channel 2: Label \"News\" -> \"Newz\"\n- [11 94 1 1] " + all.at(1).item.text + "\n"},
        {rejected, QStringLiteral("Corrupted File"), {}},
        {QDir(app.dir()).filePath("missing.tlx"), QStringLiteral("TAVRO"), {}},
    };
    for (const Case& c : cases) {
        const TlxComparison cmp = Compare_Open_File_With(s, c.path);
        EXPECT_EQ(cmp.problem.has_value(), c.problemTitle.has_value()) << c.path.toStdString();
        // The title is checked only when both sides have a problem; a mismatch in whether there is
        // one is already reported above.
        if (cmp.problem && c.problemTitle) {
            EXPECT_EQ(cmp.problem->title, *c.problemTitle);
        }
        // A rejected or missing file gives an empty text, like an identical one.
        EXPECT_EQ(cmp.text.toStdString(), c.text.toStdString()) << c.path.toStdString();
        // The open file stays as it was.
        EXPECT_EQ(s.tlx.File_Image, file);
        EXPECT_EQ(s.tlx.TLX_File_Name, "hotel.tlx");
        EXPECT_EQ(s.tlx.Packet_Count, 3);
    }
    // No prompt may appear: every problem is returned in the result.
    EXPECT_TRUE(app.prompter().shown.empty());
}
