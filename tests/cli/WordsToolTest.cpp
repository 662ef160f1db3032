// tavro-tlx show and diff: a TLX file in words, and two files' contents compared.
#include "cli/ToolRun.h"
#include "format/BonusRecords.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "format/WiFiEntries.h"
#include "tlx/TlxTestData.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

// Adds a helper that builds a real TLX file through the tool's own build command. The show and
// diff tests then read that file back, so what build writes and what show or diff print are
// checked against each other.
class WordsToolTest : public ToolTest {
protected:
    // Gives the template profile for IMS_C094 from the reference database as space-separated
    // values. Tests split it on spaces and replace single values by index, then join it again.
    QString profileText() { return templateProfileText(app.session().paths.reference, QStringLiteral("IMS_C094")); }

    // A hotel's file as the tool builds it from a list: both maps, a zone-1 profile of chassis 94
    // with its Wi-Fi zones, and a TV Setup Menu entry.
    QString built(const QString& name, const QString& rfLabel = QStringLiteral("News"), const QString& wifi = wifiText(),
                  const QString& profile = {})
    {
        // The list database is named after the file, so each build in one test works on its own
        // copy.
        const QString list = listDb(name + QStringLiteral(".mdb"));
        // Provides the RF item that show prints as "Channel 2: RF Channel 14; Major-Minor 14-0",
        // with the label that the label diff case changes.
        addRF(list, {.logical = 2, .physical = 14, .major = 14, .minor = 0, .label = rfLabel, .icon = 0, .attrib = "O"});
        addIP(list, {.logical = 100, .source = QStringLiteral("10.0.0.5")});
        // The row's numbers become the item key [11 94 1 1] seen in the expected output. An empty
        // profile falls back to the template text.
        addPacketRow(list, "Installer_Menu", 11, 94, 1, 1, 131, profile.isEmpty() ? profileText() : profile);
        // The length is 3 plus the encoded Wi-Fi bytes, so it stays right for whatever Wi-Fi text
        // is passed in, such as the pass4321 variant. The Wi-Fi zones are later reported inside
        // the profile item, not as an item of their own.
        addPacketRow(list, "WiFi_Zones", 9, 94, 1, 1, 3 + tlx::Encode_WiFi_Entries(wifi).size(), wifi);
        // Two values "1 2" in zone 3, which show reports as "Setup Menu: Zone 3; Size 2 bytes".
        addPacketRow(list, "Setup_Menu", 8, 94, 1, 3, 5, QStringLiteral("1 2"));
        const QString file = path(name + QStringLiteral(".tlx"));
        // A failed build is only an EXPECT, so the test goes on and its later checks fail on the
        // missing file.
        const ToolRun r = run({"build", list, file});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        return file;
    }
};

// The packets of a file, in file order.
std::vector<QByteArray> packetsOf(const QByteArray& file)
{
    // Each packet is cut from the frame's offset over the frame header plus the payload length.
    // Bytes before the first frame are not included, which is why the diff test puts "TLX" back in
    // front.
    std::vector<QByteArray> out;
    for (const tlx::Frame& f : tlx::Walk_Frames(file))
        out.push_back(file.mid(f.offset, tlx::kFrameBytes + f.length));
    return out;
}

} // namespace

TEST_F(WordsToolTest, ShowPrintsEachListedItemWithItsContentIndented)
{
    const QString file = built(QStringLiteral("hotel"));
    const ToolRun listed = run({"list", file});
    const ToolRun r = run({"show", file});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, QString());

    // The headings are list's lines; everything else is indented content.
    QStringList headings;
    // SkipEmptyParts drops the empty piece after the final newline.
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QStringLiteral("  ")))
            continue;
        ASSERT_TRUE(line.startsWith(QLatin1Char('['))) << line.toStdString();
        // Turns a show heading into list's form: mid(1) drops the '[', which shifts every index by
        // one. So indexOf(']') - 1 in the original line points at "] " in the new string, and
        // those two characters become a tab. For example, "[1 0 255] 1 Mapped RF Channels" becomes
        // "1 0 255\t1 Mapped RF Channels".
        headings << line.mid(1).replace(line.indexOf(QLatin1Char(']')) - 1, 2, QStringLiteral("\t"));
    }
    // list ends its output with a newline, which the join does not add.
    EXPECT_EQ(headings.join(QLatin1Char('\n')) + QLatin1Char('\n'), listed.out);

    // The RF and IP items must come first, in this order, each followed by its indented content.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral(
        "[1 0 255] 1 Mapped RF Channels\n"
        "  Channel 2: RF Channel 14; Major-Minor 14-0; Label \"News\"; Icon 0 (News); Attributes OSD; Restricted Zones none\n"
        "[10 0 255] 1 Mapped IP Channels\n"
        "  Channel 100: IP Type UDP; IP Address 239.1.1.10; IP Port 5000; Prog # 1; Source Address 10.0.0.5; "
        "Label \"Films\"; Icon none; Attributes none; Restricted Zones none; Warning: Source Address 10.0.0.5 is given, "
        "but IP Address 239.1.1.10 is not a source-specific group (232.0.0.0/8).\n")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\n  Wi-Fi Zone 2: SSID \"Guest\"; Security Type WPA-PSK(AES); "
                                              "Security Key (masked)\n")));
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("[8 94 1 3] Z3 TV Setup Menu Resort 50in Smart LED\n"
                                              "  Setup Menu: Zone 3; Size 2 bytes\n")));
    // Keys stay masked unless --show-keys is given, on the same file.
    EXPECT_FALSE(r.out.contains(QStringLiteral("pass1234")));
    EXPECT_TRUE(run({"show", file, "--show-keys"}).out.contains(QStringLiteral("Security Key \"pass1234\"\n")));
}

// A start or minimum volume above the maximum, which the TV limits to the maximum, says so.
TEST_F(WordsToolTest, ShowWarnsOfVolumesAboveTheMaximum)
{
    // Indices 7, 8 and 9 of the split text are the values show labels #7, #8 and #9. With the
    // maximum at 16, both 20 and 18 must be flagged.
    QStringList profile = profileText().split(QLatin1Char(' '));
    profile[7] = QStringLiteral("20");
    profile[8] = QStringLiteral("18");
    profile[9] = QStringLiteral("16");
    // The label and Wi-Fi defaults are repeated because the profile is the fourth parameter.
    const ToolRun r = run({"show", built(QStringLiteral("hotel"), QStringLiteral("News"), wifiText(), profile.join(' '))});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("\n  #7 Start Volume: 20 (32 %) (above the maximum 16) *\n"
                                              "  #8 Minimum Volume: 18 (29 %) (above the maximum 16) *\n"
                                              "  #9 Maximum Volume: 16 (25 %) *\n")))
        << r.out.toStdString();
}

TEST_F(WordsToolTest, ShowAsJsonForScripts)
{
    const QString file = built(QStringLiteral("hotel"));
    // The same checks run once masked and once with --show-keys.
    for (const bool keys : {false, true}) {
        QStringList args{"show", "--json", file};
        if (keys)
            args << "--show-keys";
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, 0);
        QJsonParseError error;
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
        EXPECT_EQ(o.value("file").toString(), file);
        const QJsonArray items = o.value("items").toArray();
        // There are four items: the RF map, the IP map, the zone-1 profile (which carries the
        // Wi-Fi zones) and the setup menu.
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items.at(0).toObject().value("key").toString(), "1 0 255");
        const QJsonObject channel = items.at(0).toObject().value("channels").toArray().at(0).toObject();
        EXPECT_EQ(channel, (QJsonObject{{"logical", 2},
                                        {"physical", 14},
                                        {"major", 14},
                                        {"minor", 0},
                                        {"label", "News"},
                                        {"icon", 0},
                                        {"iconName", "News"},
                                        {"attributes", QJsonArray{"OSD"}},
                                        {"restrictedZones", QJsonArray{}}}));
        EXPECT_EQ(items.at(1).toObject().value("channels").toArray().at(0).toObject().value("sourceAddress").toString(),
                  "10.0.0.5");
        const QJsonObject profile = items.at(2).toObject();
        EXPECT_EQ(profile.value("chassis").toInt(), 94);
        EXPECT_EQ(profile.value("zone").toInt(), 1);
        const QJsonObject guest = profile.value("wifiZones").toArray().at(1).toObject();
        EXPECT_EQ(guest.value("ssid").toString(), "Guest");
        // Without keys the "key" member is absent, so value() gives an empty string and keyMasked
        // is true.
        EXPECT_EQ(guest.value("key").toString(), keys ? "pass1234" : "");
        EXPECT_EQ(guest.contains("key"), keys);
        EXPECT_EQ(guest.value("keyMasked").toBool(), !keys);
        EXPECT_EQ(items.at(3).toObject().value("setupMenu").toArray().at(0).toObject(),
                  (QJsonObject{{"zone", 3}, {"bytes", 2}}));
    }
}

// Exit 0 means equal contents, 1 means differences were printed, and 2 means a file could not be
// read or was rejected.
TEST_F(WordsToolTest, DiffComparesContentsAndExitsZeroOneOrTwo)
{
    const QString a = built(QStringLiteral("a"));
    const QByteArray bytesA = read(a);
    // The same packets, last first.
    std::vector<QByteArray> packets = packetsOf(bytesA);
    // Rotating the reversed range by one moves the last packet to the front: [p0, p1, p2, p3]
    // becomes [p3, p0, p1, p2].
    std::rotate(packets.rbegin(), packets.rbegin() + 1, packets.rend());
    QByteArray reordered("TLX");
    for (const QByteArray& p : packets)
        reordered += p;
    // Guards against a reorder that leaves the bytes unchanged, which would make the reorder case
    // prove nothing.
    ASSERT_NE(reordered, bytesA);
    QByteArray corrupt = bytesA;
    // Flipping the lowest bit of the last byte makes the file one that the tool rejects, as the "a
    // rejected file" case expects.
    corrupt[corrupt.size() - 1] = static_cast<char>(corrupt.back() ^ 1);
    // The fourth packet alone is the [11 94 1 1] profile without its Wi-Fi zones. Diffing against
    // it lists every other item, and those zones, as present in A only.
    const QString profileOnly = write(QStringLiteral("zone2.tlx"), tlxFile({packetsOf(bytesA).at(3)}));

    // Two zones with one profile, and the same but for one bonus value of zone 2.
    const QByteArray profile = tlx::Text_Bytes(profileText());
    // Both zones share one profile and differ only in the two values substituted for %1. "0 80"
    // reads as port 80 and "31 144" as 31 × 256 + 144 = 8080. So only zone 2 shows a difference,
    // and only in its port.
    auto zones = [&](const char* zone2Port) {
        const QString bonus = QStringLiteral("2 7 1 10 0 0 1 0 80 8 15 %1 vantix.tv.net");
        return tlxFile({profilePacket(tlx::kIMZoned11, 94, 1, 1, profile), profilePacket(tlx::kIMZoned11, 94, 1, 2, profile),
                        profilePacket(tlx::kBonusZoned, 94, 1, 1, tlx::Encode_Bonus_Records(bonus.arg("0 80"))),
                        profilePacket(tlx::kBonusZoned, 94, 1, 2, tlx::Encode_Bonus_Records(bonus.arg(zone2Port)))});
    };
    // The same two Wi-Fi zones as the default text, except that the Guest key is pass4321.
    const QString otherKey = nulJoined({"1", "8", "Lobby", "0", "2", "16", "Guest", "2", "pass4321"});
    QStringList acOn = profileText().split(QLatin1Char(' '));
    // Value 2 is the "#2 AC On" setting. Changing it also changes the profile's heading from
    // "Items Default" to "1 Item Mod".
    acOn[2] = QStringLiteral("1");
    struct Case {
        const char* name;
        QStringList args;
        int status;
        QString out;
        QString err;
    };
    const Case cases[] = {
        {"the same file", {"diff", a, a}, 0, {}, {}},
        {"the same contents in another packet order", {"diff", a, write("reordered.tlx", reordered)}, 0, {}, {}},
        {"one channel label", {"diff", a, built(QStringLiteral("label"), QStringLiteral("News 24"))}, 1,
         "[1 0 255] Channel 2: Label \"News\" -> \"News 24\"\n", {}},
        {"one menu item", {"diff", a, built(QStringLiteral("item"), QStringLiteral("News"), wifiText(), acOn.join(' '))}, 1,
         "[11 94 1 1] Z1 IMS (Items Default) Resort 50in Smart LED -> Z1 IMS (1 Item Mod) Resort 50in Smart LED\n"
         "[11 94 1 1] #2 AC On: Instant-ON  (OFF w/ reboot) -> TV always ON *\n",
         {}},
        {"one bonus value of one of two zones alike",
         {"diff", write("zones.tlx", zones("0 80")), write("zone2port.tlx", zones("31 144"))}, 1,
         "[11 94 1 2] Vantix Port #: 80 -> 8080\n", {}},
        {"one Wi-Fi key", {"diff", a, built(QStringLiteral("key"), QStringLiteral("News"), otherKey)}, 1,
         "[11 94 1 1] Wi-Fi Zone 2: Security Key changed\n", {}},
        {"items of A only", {"diff", a, profileOnly}, 1,
         "- [1 0 255] 1 Mapped RF Channels\n- [10 0 255] 1 Mapped IP Channels\n"
         "[11 94 1 1] - Wi-Fi Zone 1: SSID \"Lobby\"; Security Type None\n"
         "[11 94 1 1] - Wi-Fi Zone 2: SSID \"Guest\"; Security Type WPA-PSK(AES); Security Key (masked)\n"
         "- [8 94 1 3] Z3 TV Setup Menu Resort 50in Smart LED\n",
         {}},
        {"a file that cannot be read", {"diff", a, path("missing.tlx")}, 2, {},
         "tavro-tlx: The file " + path("missing.tlx") + " cannot be read: No such file or directory.\n"},
        {"a rejected file", {"diff", write("bad.tlx", corrupt), a}, 2, {},
         path("bad.tlx") + ": Corrupted File: TLX file data is corrupt. Data not valid in Packet 8.\n\tOperation aborted.\n"},
    };
    // Strings are compared as std::string so that a failure prints both texts.
    for (const Case& c : cases) {
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.out.toStdString(), c.out.toStdString()) << c.name;
        EXPECT_EQ(r.err.toStdString(), c.err.toStdString()) << c.name;
    }
}

TEST_F(WordsToolTest, DiffAsJsonForScripts)
{
    const QString a = built(QStringLiteral("a"));
    const QString b = built(QStringLiteral("b"), QStringLiteral("News 24"),
                            nulJoined({"1", "8", "Lobby", "0", "2", "16", "Guest", "2", "pass4321"}));
    // Label and key differ here. The key must show up only as changed, and "pass" must never
    // appear in the JSON.
    const ToolRun r = run({"diff", "--json", a, b});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.out.contains(QStringLiteral("pass")));
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out.toStdString();
    EXPECT_EQ(o.value("a").toString(), a);
    EXPECT_EQ(o.value("b").toString(), b);
    const QJsonArray d = o.value("differences").toArray();
    ASSERT_EQ(d.size(), 2);
    EXPECT_EQ(d.at(0).toObject().value("key").toString(), "1 0 255");
    EXPECT_EQ(d.at(0).toObject().value("fields").toArray().at(0).toObject().value("new").toString(), "\"News 24\"");
    // A key difference carries only "changed", never the old or new value.
    EXPECT_EQ(d.at(1).toObject().value("fields").toArray().at(0).toObject(),
              (QJsonObject{{"name", "Security Key"}, {"changed", true}}));

    // Equal contents: nothing printed, as without --json.
    const ToolRun same = run({"diff", "--json", a, a});
    // Equal files print nothing, not even an empty JSON object.
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, QString());
}

// Bad arguments and unusable folders exit 2 with nothing on stdout. A file that is read but
// rejected exits 1, as with list.
TEST_F(WordsToolTest, UsageErrorsAndRejectedFiles)
{
    const QString file = built(QStringLiteral("hotel"));
    // A folder with the reference database alone: a profile's words also need the empty one.
    ASSERT_TRUE(dir.mkdir(QStringLiteral("reference")));
    ASSERT_TRUE(QFile::copy(app.session().paths.reference, path(QStringLiteral("reference/defaults.mdb"))));
    struct Case {
        QStringList args;
        const char* err;
    };
    const Case cases[] = {
        {{"list", file, "--json"}, "tavro-tlx: unknown option --json"},
        {{"dump", "--show-keys", file}, "tavro-tlx: unknown option --show-keys"},
        {{"diff", file, file, "--show-keys"}, "tavro-tlx: unknown option --show-keys"},
        {{"show"}, "tavro-tlx: show takes 1 file names"},
        {{"diff", file}, "tavro-tlx: diff takes 2 file names"},
        {{"show", path("missing.tlx")}, "tavro-tlx: The file "},
        {{"--app-dir", path("reference"), "diff", file, file}, "tavro-tlx: "},
    };
    for (const Case& c : cases) {
        // Cases that start with --app-dir go through runTool directly, so that run does not add
        // the test folder's --app-dir in front of them.
        const ToolRun r = c.args.first() == "--app-dir" ? runTool(c.args) : run(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        // Only the start of the message is checked, since the rest carries paths or the system's
        // error text.
        EXPECT_TRUE(r.err.startsWith(QString::fromLatin1(c.err))) << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
    }
    // show fails over that folder too, naming empty.mdb as the file it lacks.
    EXPECT_TRUE(runTool({"--app-dir", path("reference"), "show", file}).err.endsWith("empty.mdb does not exist or is not a file\n"));
    // A rejected file: its report, exit 1, as list.
    QByteArray corrupt = read(file);
    corrupt[corrupt.size() - 1] = static_cast<char>(corrupt.back() ^ 1);
    const QString bad = write(QStringLiteral("bad.tlx"), corrupt);
    const ToolRun shown = run({"show", bad});
    const ToolRun listed = run({"list", bad});
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.out, QString());
    // show reports a rejected file the same way list does: same stderr and exit 1, whereas diff
    // exits 2 for the same file.
    EXPECT_EQ(shown.err, listed.err);
    EXPECT_EQ(listed.status, 1);
}
