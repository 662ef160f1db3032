// A profile packet in words: the Installer Menu window's texts for each stored value, and its
// marks, straight from the core.
#include "installer/ProfileWords.h"
#include "store/Db.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace tavro;
using tavro::test::AppFolder;

namespace {

class ProfileWordsTest : public ::testing::Test {
protected:
    // The profile bytes of a chassis template's defaults (MenuItemZero 0).
    QByteArray defaults(const char* table)
    {
        QByteArray bytes(128, 0);
        SQLite::Database ref = db::openRead(s().paths.reference);
        SQLite::Statement q(ref, std::string("SELECT MenuNum, InsDefault FROM ") + table);
        while (q.executeStep())
            bytes[q.getColumn(0).getInt()] = static_cast<char>(q.getColumn(1).getInt());
        return bytes;
    }
    // Line `id` of the words, as `show` prints it; empty when there is no such line.
    static QString line(const ProfileWords& w, const QString& id)
    {
        for (const std::vector<WordsLine>* lines : {&w.items, &w.bonus})
            for (const WordsLine& l : *lines)
                if (l.id == id)
                    return Words_Line_Text(l);
        return {};
    }
    Session& s() { return app.session(); }

    AppFolder app;
};

using Bytes = std::vector<std::pair<int, int>>; // profile byte -> value

QByteArray with(QByteArray profile, const Bytes& bytes)
{
    for (const auto& [n, v] : bytes)
        profile[n] = static_cast<char>(v);
    return profile;
}

struct ItemCase {
    Bytes bytes;
    const char* id;
    const char* text;
};

// Each case's line as `describe` gives it for the case's bytes.
void expectLines(const std::function<ProfileWords(const Bytes&)>& describe, const std::vector<ItemCase>& cases)
{
    for (const ItemCase& c : cases) {
        const ProfileWords w = describe(c.bytes);
        QString found;
        for (const WordsLine& l : w.items)
            if (l.id == QString::fromLatin1(c.id))
                found = Words_Line_Text(l);
        EXPECT_EQ(found, QString::fromUtf8(c.text)) << c.id;
    }
}

} // namespace

// Every kind of control of a common chassis, with values the window shows and values it
// cannot show.
TEST_F(ProfileWordsTest, ItemsReadAsTheWindowShowsThem)
{
    const QByteArray base = defaults("IMS_C094");
    const auto describe = [&](const Bytes& b) { return Describe_Profile_Packet(s(), 94, 1, with(base, b)); };
    expectLines(describe,
                {
                    // at the defaults: no mark
                    {{}, "#2", "#2 AC On: Instant-ON  (OFF w/ reboot)"},
                    {{}, "#7", "#7 Start Volume: Use Last Volume"},
                    {{}, "#120", "#120 Pseudo Power Off: Disabled"},
                    // option groups
                    {{{2, 1}}, "#2", "#2 AC On: TV always ON *"},
                    {{{97, 10}}, "#97", "#97 Audio Output: Control w/ Volume (Line Output) *"},
                    {{{46, 255}}, "#46", "#46 Starting Aux Source: Last Aux"},
                    {{{46, 8}}, "#46", "#46 Starting Aux Source: Input 8 (hidden, value 8)"},
                    {{{2, 7}}, "#2", "#2 AC On: no option (value 7) *"},
                    // combos by position, by number; lists by item data
                    {{{1, 3}}, "#1", "#1 Power Management: 3 *"},
                    {{{1, 9}}, "#1", "#1 Power Management: no entry (value 9) *"},
                    {{{86, 25}}, "#86", "#86 Video Mute Time: 2.5 seconds *"},
                    {{{22, 120}}, "#22", "#22 V-Chip Hours: no entry (value 120) *"},
                    {{{110, 7}}, "#110", "#110 Panel Delay: 7 *"},
                    {{{96, 5}}, "#96", "#96 Default Aspect Ratio: Zoom 2 *"},
                    {{{96, 9}}, "#96", "#96 Default Aspect Ratio: no entry (value 9) *"},
                    // sliders
                    {{{7, 32}}, "#7", "#7 Start Volume: 32 (51 %) *"},
                    {{{8, 40}}, "#8", "#8 Minimum Volume: 40 (63 %) *"},
                    {{{9, 100}}, "#9", "#9 Maximum Volume: out of range (value 100) *"},
                    // a start or minimum volume above the maximum, which the TV limits to it
                    {{{7, 20}, {9, 16}}, "#7", "#7 Start Volume: 20 (32 %) (above the maximum 16) *"},
                    {{{8, 20}, {9, 16}}, "#8", "#8 Minimum Volume: 20 (32 %) (above the maximum 16) *"},
                    {{{8, 20}, {9, 16}}, "#9", "#9 Maximum Volume: 16 (25 %) *"},
                    {{{7, 16}, {8, 16}, {9, 16}}, "#7", "#7 Start Volume: 16 (25 %) *"},
                    {{{7, 16}, {8, 16}, {9, 16}}, "#8", "#8 Minimum Volume: 16 (25 %) *"},
                    {{{9, 16}}, "#7", "#7 Start Volume: Use Last Volume"},
                    {{{8, 20}, {9, 100}}, "#8", "#8 Minimum Volume: 20 (32 %) *"},
                    {{{111, 100}}, "#111", "#111 Panel Preset Volume: 100 *"},
                    {{{120, 30}}, "#120", "#120 Pseudo Power Off: 30 *"},
                    // check-box groups: the boxes the chassis shows
                    {{{42, 5}}, "#42", "#42 Auto Input Sensing: AV 1, Component 1 *"},
                    {{{42, 0}}, "#42", "#42 Auto Input Sensing: none checked *"},
                    {{{118, 3}}, "#118", "#118 Power Saving: Embedded b-LAN *"},
                    {{{101, 1}}, "#101", "#101 IR Feedback: Disabled *"},
                    {{{101, 3}}, "#101", "#101 IR Feedback: Disabled, Disabled (Glidewand Remote) *"},
                    // packed items
                    {{{4, 7}, {6, 64}}, "#4", "#4 Start Channel: 257 *"},
                    {{{4, 0}}, "#4", "#4 Start Channel: Aux Input *"},
                    {{{4, 253}}, "#4", "#4 Start Channel: IP Channel *"},
                    {{{4, 7}, {104, 1}, {6, 2}}, "#104", "#104 ATSC Start Minor: 513 *"},
                    {{{4, 7}, {104, 255}, {6, 63}}, "#104", "#104 ATSC Start Minor: no entry (minor 16383) *"},
                    {{{20, 0x57}}, "#20", "#20 IR Control Codes: Multi-code 1, Bed Number 8 *"},
                    {{{20, 0x1C}}, "#20", "#20 IR Control Codes: Multi-code 1, Bed Number no entry (value 28) *"},
                    // without hospital mode on the chassis, the Pellin mode reads "Disabled"
                    {{{20, 0x0E}}, "#20", "#20 IR Control Codes: Disabled *"},
                    {{{35, 5}}, "#35", "#35 DVI/HDMI 1: Enabled - DTV/Auto, Disabled in TV Standby Mode Only *"},
                    {{{35, 4}}, "#35", "#35 DVI/HDMI 1: Disabled *"},
                    {{{87, 33}}, "#87", "#87 RGB 1: Enabled - DTV/Auto, Once After AC Cycle (grey) *"},
                    {{{93, 6}}, "#93", "#93 Remote Jack Pack: DVI Mode, Scalar type *"},
                    {{{113, 130}}, "#113", "#113 Panel Type: Type 2 *"},
                    {{{49, 5}}, "#49", "#49 Disable Audio Menu: VONTI Tonavo (Optical), Disable Menu *"},
                    {{{99, 150}}, "#99", "#99 Back Lighting: Manual Dynamic 150 *"},
                    {{{99, 100}}, "#99", "#99 Back Lighting: Manual Static 100 *"},
                    {{{99, 201}}, "#99", "#99 Back Lighting: Auto Static *"},
                    {{{99, 230}}, "#99", "#99 Back Lighting: no option (value 230) *"},
                    {{{119, 0}}, "#119", "#119 Data Channel: Disabled *"},
                    {{{119, 253}}, "#119", "#119 Data Channel: IP Address *"},
                    {{{119, 77}}, "#119", "#119 Data Channel: 77 *"},
                    {{{121, 5}, {122, 45}}, "#121", "#121- #122 Vantix RF Wake: 5 *"},
                    {{{121, 128}}, "#121", "#121- #122 Vantix RF Wake: OFF *"},
                    {{{121, 40}}, "#121", "#121- #122 Vantix RF Wake: no entry (value 40) *"},
                    {{{122, 255}}, "#122", "#122 Vantix RF Wake (Minute): 255 *"},
                });
}

// A chassis' own titles, option captions and removals; hospital mode taking over #20's
// Pellin mode.
TEST_F(ProfileWordsTest, ChassisCaptionsAndRemovalsAreUsed)
{
    const QByteArray base = defaults("IMS_C137");
    const auto describe = [&](const Bytes& b) { return Describe_Profile_Packet(s(), 137, 2, with(base, b)); };
    expectLines(describe,
                {
                    {{{20, 0x12}}, "#20", "#20 Nurse Call IR: Multi-code A, Bed Number 3 *"},
                    {{{20, 0x20}}, "#20", "#20 Nurse Call IR: Multi-code 2 (hidden, value 32), Bed Number 1 *"},
                    // bed A is on: Pellin reads "Disabled" and offers no bed
                    {{{20, 0x01}}, "#20", "#20 Nurse Call IR: Disabled *"},
                    {{{20, 0x41}, {27, 0}}, "#20", "#20 Nurse Call IR: Pellin Hospital, Bed Number 2, Pillow Speaker *"},
                    {{{27, 146}}, "#27", "#27 Hospital Mode: Bed B, +(pos) 5v Philips, Both Pillow & TV *"},
                    {{{27, 0}}, "#27", "#27 Hospital Mode: Disabled - use Item 20 *"},
                    {{{35, 1}}, "#35", "#35 DVI/HDMI 1: Enabled - TV"},
                    {{}, "#36", "#36 HDMI 2: Enabled"},
                    {{{42, 16}}, "#42", "#42 Input Auto Detect: VGA *"},
                    {{{42, 8}}, "#42", "#42 Input Auto Detect: none checked *"},
                    {{{49, 4}}, "#49", "#49 Disable Audio Menu: TV+ Ext Speaker (Optical) *"},
                    {{{49, 6}}, "#49", "#49 Disable Audio Menu: no entry (value 6) *"},
                    {{{77, 0}}, "#77", "#77 Quick Shutoff: Off *"},
                    {{{77, 1}}, "#77", "#77 Quick Shutoff: no entry (value 1) *"},
                    {{{118, 2}}, "#118", "#118 Power Saving: Wi-Fi Module *"},
                    {{{99, 201}}, "#99", "#99 Back Lighting: Auto Static (hidden, value 201) *"},
                    {{{119, 255}}, "#119", "#119 Data Channel: no entry (value 255) *"},
                    {{{4, 0}}, "#4", "#4 Start Channel: no entry (value 0) *"},
                    {{{4, 200}}, "#4", "#4 Start Channel: no entry (channel 200) *"},
                    {{{4, 135}}, "#4", "#4 Start Channel: 135 *"},
                });
    const ProfileWords w = Describe_Profile_Packet(s(), 137, 2, base);
    EXPECT_TRUE(w.registered);
    EXPECT_EQ(line(w, "#16"), QString()) << "inactive items have no line";
    EXPECT_EQ(line(w, "#46"), QString());
}

// The marks follow the window's couplings: the minor only with a channel start, the aux source
// only with the aux start, #98 and the wake time only with a data channel; a Remote Jack Pack
// takes the aux sources it uses.
TEST_F(ProfileWordsTest, MarksFollowTheWindowsCouplings)
{
    const QByteArray base = defaults("IMS_C094");
    const auto describe = [&](const Bytes& b) { return Describe_Profile_Packet(s(), 94, 1, with(base, b)); };
    expectLines(describe,
                {
                    {{{104, 5}}, "#104", "#104 ATSC Start Minor: 5"},
                    {{{104, 5}, {4, 9}}, "#104", "#104 ATSC Start Minor: 5 *"},
                    {{{104, 5}, {4, 200}, {103, 1}}, "#104", "#104 ATSC Start Minor: 5 *"}, // no entry: marks stay
                    {{{46, 3}}, "#46", "#46 Starting Aux Source: HDMI 1"},
                    {{{46, 3}, {4, 0}}, "#46", "#46 Starting Aux Source: HDMI 1 *"},
                    {{{46, 3}, {4, 0}, {93, 1}}, "#46", "#46 Starting Aux Source: Component 1 *"},
                    {{{46, 5}, {4, 0}, {93, 1}}, "#46", "#46 Starting Aux Source: HDMI 2 *"},
                    {{{98, 1}}, "#98", "#98 Vantix: Flash *"},
                    {{{98, 1}, {119, 0}}, "#98", "#98 Vantix: Flash"},
                    {{{121, 5}, {119, 0}}, "#121", "#121- #122 Vantix RF Wake: 5"},
                    {{{122, 0}}, "#122", "#122 Vantix RF Wake (Minute): 0 *"},
                    {{{122, 0}, {121, 128}}, "#122", "#122 Vantix RF Wake (Minute): 0"},
                });
    // #122 is told with #121 only.
    EXPECT_EQ(line(describe({}), "#122"), "#122 Vantix RF Wake (Minute): 30");
}

// A chassis without templates of its own: the generic template's items with the built-in
// texts, and no marks, as the window suspends them.
TEST_F(ProfileWordsTest, UnregisteredChassisUsesTheGenericTemplateWithoutMarks)
{
    const QByteArray profile = with(defaults("IMSDefault"), {{2, 1}, {7, 40}, {113, 130}});
    for (const auto& [chassis, version] : {std::pair{200, 1}, std::pair{64, 255}, std::pair{64, 3}}) {
        const ProfileWords w = Describe_Profile_Packet(s(), chassis, version, profile, QByteArray("\x02\x07\x01\x0a\x00\x00\x01\x1f\x90", 9));
        EXPECT_FALSE(w.registered) << chassis;
        EXPECT_EQ(line(w, "#2"), "#2 AC On: TV always ON");
        EXPECT_EQ(line(w, "#7"), "#7 Start Volume: 40 (63 %)");
        EXPECT_EQ(line(w, "#113"), "#113 Panel Type: Type 2, JXQ Disable");
        EXPECT_EQ(line(w, "bonus 6"), "Vantix IP Address: 10.0.0.1");
        for (const std::vector<WordsLine>* lines : {&w.items, &w.bonus})
            for (const WordsLine& l : *lines)
                EXPECT_FALSE(l.differs) << l.id.toStdString();
    }
    EXPECT_TRUE(Describe_Profile_Packet(s(), 94, 1, profile).registered);
    // A version-255 row serves every version of its chassis, as it does when "<<" gives the
    // window its templates: chassis 42 version 7 reads with chassis 42's own templates.
    const ProfileWords c42 = Describe_Profile_Packet(s(), 42, 7, with(defaults("IMS_C042"), {{7, 40}}));
    EXPECT_TRUE(c42.registered);
    EXPECT_EQ(line(c42, "#7"), "#7 Start Volume: 40 (63 %) *");
}

// A packet shorter than a full profile: the items it lacks hold their defaults; a byte 27 of
// 254 reads as 2 while the chassis has #27.
TEST_F(ProfileWordsTest, ShortPacketsAndTheOldHospitalByte)
{
    QByteArray shortProfile = defaults("IMS_C094").left(3);
    shortProfile[2] = 1;
    const ProfileWords w = Describe_Profile_Packet(s(), 94, 1, shortProfile);
    EXPECT_EQ(line(w, "#2"), "#2 AC On: TV always ON *");
    EXPECT_EQ(line(w, "#3"), "#3 Tuning Band: CATV");
    EXPECT_EQ(line(w, "#7"), "#7 Start Volume: Use Last Volume");
    EXPECT_EQ(w.items.size(), Describe_Profile_Packet(s(), 94, 1, defaults("IMS_C094")).items.size());
    EXPECT_TRUE(w.bonus.empty());

    const QByteArray old = with(defaults("IMS_C137"), {{27, 254}});
    EXPECT_EQ(line(Describe_Profile_Packet(s(), 137, 2, old), "#27"),
              "#27 Hospital Mode: Bed B, +(pos) 12v Pellin, Pillow Speaker *");
}

// Bonus frames, one line each, with the values as the frames show them and the marks.
TEST_F(ProfileWordsTest, BonusFramesReadAsTheirControls)
{
    struct Case {
        int chassis, version;
        const char* items;  // template of the profile bytes
        Bytes bytes;
        QByteArray records;
        std::vector<const char*> lines;
    };
    const auto bytes = [](std::initializer_list<int> b) {
        QByteArray out;
        for (int v : b)
            out.append(static_cast<char>(v));
        return out;
    };
    const std::vector<Case> cases = {
        // newest generation: server by address, start IP channel with source address, apps,
        // Wake On Wi-Fi and the category-7 settings
        {94, 1, "IMS_C094", {{119, 253}, {4, 253}},
         bytes({2, 7, 1, 192, 168, 1, 10, 31, 144, 3, 13, 239, 1, 2, 3, 19, 140, 1, 0, 1, 10, 0, 0, 5, 6, 10, 1, 0, 1, 1, 0,
                0, 0, 0, 0, 0, 0, 7, 7, 2, 18, 0xF4, 0, 50, 2, 5}),
         {"Wake On Wi-Fi: Power ON *", "Wake On LAN: Wake-Up Frame Power ON, Magic Packet Update *",
          "Audio PTS Offset: -120 *", "Video PTS Offset: 0", "PCR Offset: 500 *", "Vantix IP Address: 192.168.1.10 *",
          "Vantix Port #: 8080 *",
          "Start IP Channel: Multicast IP Address 239.1.2.3, Port 5004, Program Number 256, IP Type RTP, Source Address "
          "10.0.0.5 *",
          "IGMP Version: IGMPv2 *", "Media Share: Mediora, DMR *", "Pre-loaded Apps: Program Guide, Internet Radio, Weather *",
          "Vantix IP Domain Name: Type_DNS_Entry"}},
        // the server by name: the domain frame is marked, the address frame is not
        {94, 1, "IMS_C094", {{119, 253}}, bytes({8, 13, 0, 80, 't', 'v', '.', 'h', 'o', 't', 'e', 'l', '.', 'x', 'y'}),
         {"Vantix Port #: 80", "Vantix IP Domain Name: tv.hotel.xy *", "Vantix IP Address: 0.0.0.0"}},
        // without the data channel and the IP start, their frames carry no mark
        {94, 1, "IMS_C094", {}, bytes({2, 7, 1, 192, 168, 1, 10, 31, 144, 3, 9, 239, 1, 2, 3, 0, 0, 0, 1, 0}),
         {"Vantix IP Address: 192.168.1.10", "Vantix Port #: 8080",
          "Start IP Channel: Multicast IP Address 239.1.2.3, Port 0, Program Number 1, IP Type UDP, Source Address 0.0.0.0"}},
        // middle generation: a hidden wake-up option, a hidden IGMP version and hidden Media
        // Share parts; no source address below chassis 94
        {93, 2, "IMS_C093", {{4, 253}}, bytes({5, 6, 0x22, 0, 0, 0, 3, 0x1F, 3, 9, 1, 1, 1, 1, 0, 0, 0, 1, 0}),
         {"Wake On LAN: Wake-Up Frame Power ON (hidden, value 2), Magic Packet Power ON *",
          "IGMP Version: IGMPv3 (hidden, value 3) *", "Media Share: Mediora, DMR *",
          "Start IP Channel: Multicast IP Address 1.1.1.1, Port 0, Program Number 1, IP Type UDP *"}},
        // a chassis whose Wake On LAN has no magic packet
        {40, 2, "IMS_C040", {}, bytes({1, 4, 0x21, 51, 0, 0}),
         {"Wake On LAN: Wake-Up Frame Update *", "Audio PTS Offset: out of range (value 51) *"}},
    };
    for (const Case& c : cases) {
        const ProfileWords w =
            Describe_Profile_Packet(s(), c.chassis, c.version, with(defaults(c.items), c.bytes), c.records);
        for (const char* expected : c.lines) {
            const QString text = QString::fromUtf8(expected);
            bool found = false;
            for (const WordsLine& l : w.bonus)
                found = found || Words_Line_Text(l) == text;
            EXPECT_TRUE(found) << c.chassis << ": " << expected;
        }
    }
    // Frames come in frame order, one line each; without bonus data there are none.
    const ProfileWords w = Describe_Profile_Packet(s(), 94, 1, defaults("IMS_C094"), QByteArray());
    QStringList ids;
    for (const WordsLine& l : w.bonus)
        ids << l.id;
    EXPECT_EQ(ids.join(','), "bonus 1,bonus 2,bonus 3,bonus 4,bonus 6,bonus 7,bonus 8,bonus 9,bonus 10,bonus 11,bonus "
                             "12,bonus 13");
    EXPECT_TRUE(Describe_Profile_Packet(s(), 5, 12, defaults("IMS_C005"), QByteArray()).bonus.empty())
        << "a chassis without a bonus template";
}

// The texts the window's loader takes from the core.
TEST(WindowTexts, ChassisCaptionsRemovalsAndWords)
{
    EXPECT_EQ(Removal_Positions(5, "2,2"), (std::vector<int>{2, 2}));
    EXPECT_EQ(Removal_Positions(3, "9, 1, x, 2"), (std::vector<int>{1})); // "2" lies beyond the shortened list
    EXPECT_EQ(Removal_Positions(3, ""), std::vector<int>{});

    const std::vector<int> aux = {0, 1, 2, 3, 4, 5, 6, 7, 8, 255};
    EXPECT_EQ(Disabled_Options(aux, "0,8").hidden, (std::vector<int>{0, 8}));
    EXPECT_FALSE(Disabled_Options(aux, "9,100").outside) << "inside the span, no member";
    EXPECT_TRUE(Disabled_Options({0, 1, 2}, "12").outside);
    EXPECT_TRUE(Disabled_Options({0, 1, 2}, "12").hidden.empty());

    EXPECT_EQ(Caption_Piece(",Bed A,Bed B", 0), "");
    EXPECT_EQ(Caption_Piece(",Bed A,Bed B", 2), "Bed B");
    EXPECT_EQ(Caption_Piece(",Bed A", 5), "");
    const std::vector<im::Entry> quick =
        Chassis_Entries({{"Disabled", 0}, {"2.0 seconds", 1}, {"2.5 seconds", 2}}, "Off", "1");
    ASSERT_EQ(quick.size(), 2u);
    EXPECT_EQ(quick[0].text, "Off");
    EXPECT_EQ(quick[1].data, 2);

    EXPECT_EQ(Index_Text(36, QString("#36 Front S-Video")), "#36 HDMI 2");
    EXPECT_EQ(Index_Text(20, QString("#20 Nurse && Call")), "#20 Nurse & Call");
    EXPECT_EQ(Index_Text(122, std::nullopt), "#122 Vantix RF Wake (Minute)");

    EXPECT_EQ(Start_Channel_Text(1, 192), "751");
    EXPECT_EQ(Start_Channel_Text(0, 64), "Aux Input");
    EXPECT_EQ(Data_Channel_Text(253, true), "IP Domain Name");
    EXPECT_EQ(Data_Channel_Text(253, false), "IP Address");
    EXPECT_EQ(Wake_Hour_Text(200), "OFF");
    EXPECT_EQ(Virtual_Start_Channels(1).size(), 0u);
    EXPECT_EQ(Virtual_Start_Channels(0).size(), 864u);
    EXPECT_EQ(Bonus_Control(2, 3), "txtVantixIPaddr(1)");
    EXPECT_EQ(Bonus_Control(6, 9), "lstPreloadApps");
    EXPECT_EQ(Bonus_Control(2, 7), "");
}
