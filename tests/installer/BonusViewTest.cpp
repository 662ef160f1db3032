// The bonus frames' view: what each frame and control shows of a chassis' bonus rows, the
// defaults a pending request writes, and the marks as the items #4 and #119 leave them.
#include "configlist/TemplateChooser.h"
#include "installer/BonusMarks.h"
#include "installer/BonusView.h"
#include "installer/MenuCatalogue.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;

namespace {

using Key = std::pair<int, int>;

// Each test gets a fresh AppFolder, and s() is its session. load() writes the chassis' template
// into the working store and then runs the case's SQL on top, so the UPDATEs change the rows the
// template has just written. view() reads the rows and template keys again on every call, so a
// change made between two calls shows in the second.
class BonusViewTest : public ::testing::Test {
protected:
    // The chassis' template in the working store, then the changes of `sql` (statements
    // separated by ";").
    void load(int chassis, int version, const std::string& sql = {})
    {
        // The template goes in first so that the later UPDATEs find their rows; an empty `sql`
        // skips exec entirely.
        Load_Template(s(), {chassis, version});
        if (!sql.empty())
            exec(s().paths.working, sql);
    }
    BonusView view(bool applyDefaults = false)
    {
        // applyDefaults is passed straight through; with false, `defaulted` is expected to stay
        // empty, and with true, pending defaults are written into the view.
        return Bonus_View(Read_Bonus_Rows(s()), Bonus_Template_Keys(s()), applyDefaults);
    }
    Session& s() { return app.session(); }

    AppFolder app;
};

// What a control shows, in one line: "-" for a control the rows do not fill.
std::string shows(const BonusView& v, const char* name)
{
    // A null control means the rows fill nothing for this name, which is shown as "-" so that a
    // missing control can be expected like any other text.
    const BonusControlView* c = v.control(QString::fromLatin1(name));
    if (!c)
        return "-";
    QString out;
    switch (c->kind) {
    case BonusShows::Options: {
        QStringList hidden;
        // The start value tells apart a shown group whose value matches no option ("no member")
        // from a hidden group ("none"). Only a shown group lets a matching option replace it with
        // its plain caption. Hidden option indexes are then appended, e.g. value 1 with option 2
        // hidden gives "Update [hidden 2]".
        out = c->shown ? QStringLiteral("no member") : QStringLiteral("none");
        for (const BonusOption& o : c->options) {
            if (c->shown && o.index == c->value)
                out = im::Plain_Caption(o.caption);
            if (o.hidden)
                hidden << QString::number(o.index);
        }
        if (!hidden.isEmpty())
            out += " [hidden " + hidden.join(',') + ']';
        break;
    }
    case BonusShows::Slider:
    case BonusShows::Entry:
        // Sliders and entries show the number alone when shown, and with " hidden" otherwise, e.g.
        // "0 hidden" for a cboMediaShare member the rows hide.
        out = QString::number(c->value) + (c->shown ? "" : " hidden");
        break;
    case BonusShows::Box:
        out = c->text;
        break;
    case BonusShows::Apps: {
        QStringList apps;
        for (const BonusApp& a : c->apps)
            apps << a.caption + (a.checked ? '+' : '-');
        out = apps.join(", ");
        break;
    }
    case BonusShows::Part:
        out = c->shown ? "shown" : "hidden";
        break;
    }
    return out.toStdString();
}

// Collects the numbers of the available frames into a set, so a case compares them without regard
// to the order of v.frames.
std::set<int> available(const BonusView& v)
{
    std::set<int> out;
    for (const BonusFrameView& f : v.frames)
        if (f.available)
            out.insert(f.frame);
    return out;
}

} // namespace

TEST_F(BonusViewTest, EachControlShowsItsRowsAsTheChassisLaysThemOut)
{
    struct Case {
        const char* what;
        int chassis, version;
        std::string sql;
        std::set<int> frames;
        bool sourceAddress;
        std::vector<std::pair<const char*, const char*>> controls;
    };
    // Builds one UPDATE for a (category, position) pair ending in ";", so several can be
    // concatenated into one case's SQL.
    const auto set = [](int category, int position, const char* assignment) {
        return "UPDATE Bonus SET " + std::string(assignment) + " WHERE CategoryID = " + std::to_string(category) +
               " AND CateNum = " + std::to_string(position) + ";";
    };
    // The two-row numbers join a high and a low row: the port 31 * 256 + 144 = 8080, and the
    // program number from (3,7) = 19 and (3,8) = 140 gives 19 * 256 + 140 = 5004. For chassis 94
    // the port shown is 81, the value set in row (8,2).
    const Case cases[] = {
        {"middle layout: two-row numbers, nibbles, hidden options and switches",
         93, 2,
         set(2, 6, "CateVal = 31") + set(2, 7, "CateVal = 144") + set(3, 7, "CateVal = 19") + set(3, 8, "CateVal = 140") +
             set(5, 1, "CateVal = 17") + set(5, 3, "CateVal = -7") + set(5, 6, "CateVal = 5") + set(3, 9, "CateVal = 1"),
         {1, 2, 3, 4, 6, 7, 8, 9, 10},
         false,
         {{"txtVantixPortNum", "8080"}, {"txtSTProgNum", "5004"}, {"txtSTPortAddr", "0"},
          {"optWakeFrame", "Update [hidden 2]"}, {"optMagicPacket", "Update"}, {"fraMagicPacket", "shown"},
          {"sldVideoOffset", "-7"}, {"lblVidRange(2)", "shown"}, {"optIGMPver", "IGMPv2 [hidden 3]"},
          {"cboMediaShare(0)", "1"}, {"cboMediaShare(1)", "0 hidden"}, {"cboMediaShare(2)", "1"},
          {"cboMediaShare(4)", "0 hidden"}, {"lblMediaShare(3)", "hidden"}, {"cboSTIPType", "1"},
          {"txtSrcSTIPaddr(0)", "-"}, {"lstPreloadApps", "-"}, {"optWiFiMagicPacket", "-"}}},
        {"oldest layout: a wake-up group without magic packets",
         40, 2, set(1, 2, "CateVal = 51"),
         {1, 2, 3, 4},
         false,
         {{"optWakeFrame", "Power ON"}, {"optMagicPacket", "none [hidden 0,1,2]"}, {"fraMagicPacket", "hidden"},
          {"sldAudioOffset", "51"}, {"txtVantixPortNum", "-"}, {"cboMediaShare(0)", "-"}}},
        {"newest layout: domain name, apps, source address, Wake On Wi-Fi; the port in two categories",
         94, 1,
         set(8, 3, "CateTxt = 'tv.hotel.xy'") + set(6, 1, "CateVal = 0") + set(6, 2, "CateVal = 1") +
             set(3, 10, "CateVal = 10") + set(3, 13, "CateVal = 5") + set(7, 1, "CateVal = 2") +
             set(8, 2, "CateVal = 81"),
         {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13},
         true,
         {{"txtVantixDomainName", "tv.hotel.xy"},
          {"lstPreloadApps", "Program Guide-, Movies On Demand+, Internet Radio-, Weather+, Guest Services+, Kids "
                             "Corner-, Fitness Studio-, News Headlines-, Music Lounge-, Casual Games-"},
          {"txtSrcSTIPaddr(0)", "10"}, {"txtSrcSTIPaddr(3)", "5"}, {"optWiFiMagicPacket", "Power ON"},
          {"fraWiFiMagicPacket", "shown"}, {"optWakeFrame", "Disabled"}, {"optMagicPacket", "Update"},
          {"optIGMPver", "IGMPv3"}, {"txtVantixPortNum", "81"}, {"txtVantixIPaddr(0)", "0"}}},
        {"an invalid category leaves its frame out, even with active rows; an empty domain name",
         94, 1, "UPDATE Bonus SET ValidCategory = 0 WHERE CategoryID = 3;",
         {1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13},
         false,
         {{"txtSTIPaddr(0)", "-"}, {"txtSTPortAddr", "-"}, {"cboSTIPType", "-"}, {"txtSrcSTIPaddr(0)", "-"},
          {"txtVantixDomainName", "Type_DNS_Entry"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads its own chassis and SQL before its view is built, and the trace names
        // the case in any failure.
        load(c.chassis, c.version, c.sql);
        const BonusView v = view();
        EXPECT_EQ(available(v), c.frames);
        EXPECT_EQ(v.sourceAddress, c.sourceAddress);
        for (const auto& [name, expected] : c.controls)
            EXPECT_EQ(shows(v, name), expected) << name;
        // Without applyDefaults no row is reported as defaulted, whatever the case's values.
        EXPECT_TRUE(v.defaulted.empty());
        // A frame's Index entry is active with its own row; its title is the built-in one here.
        for (const BonusFrameView& f : v.frames) {
            // Every frame's title must equal the built-in frame's title. A frame that is not
            // available must also have its Index entry inactive.
            EXPECT_EQ(f.title, im::Find_Bonus_Frame(f.frame)->title) << f.frame;
            if (!f.available) {
                EXPECT_FALSE(f.entryActive) << f.frame;
            }
        }
    }
}

TEST_F(BonusViewTest, PendingDefaultsAreTakenInValidCategoriesWithTheirLowBytes)
{
    // Sets value 9 in rows 1, 2, 5 and 6 of categories 1 to 3, and 7 in row (3,7), so the kept and
    // the taken views differ.
    load(94, 1,
         "UPDATE Bonus SET CateVal = 9 WHERE CategoryID IN (1, 2, 3) AND CateNum IN (1, 2, 5, 6);"
         "UPDATE Bonus SET CateVal = 7 WHERE CategoryID = 3 AND CateNum = 7");
    const BonusView kept = view();
    EXPECT_EQ(shows(kept, "txtSTPortAddr"), "2313"); // 9 * 256 + 9
    EXPECT_EQ(shows(kept, "txtVantixIPaddr(0)"), "9");
    EXPECT_TRUE(kept.defaulted.empty());

    // With defaults applied, the rows read 0 for the port and 1 for the program number, where the
    // kept view showed 2313.
    const BonusView taken = view(true);
    EXPECT_EQ(shows(taken, "txtSTPortAddr"), "0");
    EXPECT_EQ(shows(taken, "txtSTProgNum"), "1");
    EXPECT_EQ(shows(taken, "txtVantixIPaddr(0)"), "0");
    const std::set<Key> defaulted(taken.defaulted.begin(), taken.defaulted.end());
    // The set drops repeated keys, so equal sizes prove each row is listed in `defaulted` at most
    // once.
    EXPECT_EQ(defaulted.size(), taken.defaulted.size()) << "each row once";
    for (const Key& k : {Key{3, 1}, Key{3, 5}, Key{3, 6}, Key{3, 8}, Key{2, 7}, Key{8, 2}, Key{6, 10}})
        EXPECT_TRUE(defaulted.count(k)) << k.first << "," << k.second;
    // These rows lie in categories the test treats as invalid for chassis 94, so they must not be
    // defaulted even though row (1,1) and row (1,2) were set to 9.
    for (const Key& k : {Key{1, 1}, Key{1, 2}, Key{5, 1}})
        EXPECT_FALSE(defaulted.count(k)) << "invalid category " << k.first << "," << k.second;
}

TEST_F(BonusViewTest, ServerAndStartChannelMarksFollowWhatItemsFourAndOneHundredNineteenShow)
{
    load(94, 1,
         "UPDATE Bonus SET CateVal = 239 WHERE CategoryID = 3 AND CateNum = 1;"
         "UPDATE Bonus SET CateVal = 192 WHERE CategoryID = 2 AND CateNum = 2;"
         "UPDATE Bonus SET CateVal = 31 WHERE (CategoryID, CateNum) IN ((2, 6), (8, 1));"
         "UPDATE Bonus SET CateTxt = 'tv.hotel.xy' WHERE CategoryID = 8 AND CateNum = 3");
    // Rows and keys are read once and reused for every case, so only the items passed to
    // Bonus_Marks_Shown vary between cases.
    const std::vector<BonusRow> rows = Read_Bonus_Rows(s());
    const std::vector<Key> keys = Bonus_Template_Keys(s());
    struct Case {
        BonusMarkItems items;
        std::map<int, bool> marks; // frames 6, 7, 8, 13
    };
    const Case cases[] = {
        {{"IP Channel", "IP Address", true, true}, {{6, true}, {7, true}, {8, true}, {13, false}}},
        {{"Last Channel", "IP Domain Name", true, true}, {{6, false}, {7, true}, {8, false}, {13, true}}},
        {{"IP Channel", "Disabled", true, true}, {{6, false}, {7, false}, {8, true}, {13, false}}},
        {{"IP Channel", "Auto Search", true, true}, {{6, false}, {7, false}, {8, true}, {13, false}}},
        // No item shown before #119: the frames keep what their rows say.
        {{"", "Disabled", false, false}, {{6, true}, {7, true}, {8, false}, {13, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.startChannel.toStdString() + " / " + c.items.dataChannel.toStdString());
        const std::map<int, bool> marks = Bonus_Marks_Shown(rows, keys, 94, c.items);
        for (const auto& [frame, expected] : c.marks)
            EXPECT_EQ(marks.count(frame) && marks.at(frame), expected) << "frame " << frame;
    }
}
