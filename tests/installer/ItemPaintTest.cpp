// What the core's view of a profile leaves the Installer Menu window's controls showing: a
// table of rows (a chassis' captions, removals and missing parts, packed values) and the
// parts of the controls each must show.
#include "installer/ItemPaint.h"
#include "installer/ItemRules.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tavro;

namespace {

// Builds an active row whose default is 0. An empty OptDisable or OptCaption leaves the chassis
// with no removals and no captions of its own.
MenuRow row(int item, const QString& box, int value, const QString& optDisable = {}, const QString& optCaption = {})
{
    MenuRow r;
    r.MenuNum = item;
    r.InsVal = value;
    r.InsDefault = 0;
    r.Iactive = true;
    r.BoxName = box;
    r.OptDisable = optDisable;
    r.OptCaption = optCaption;
    return r;
}

// Same as row() with value 0, but with Iactive cleared, so the row stands for an item the chassis
// lacks.
MenuRow inactive(int item, const QString& box)
{
    MenuRow r = row(item, box, 0);
    r.Iactive = false;
    return r;
}

// Joins the entry texts in order. A control with no entries gives an empty list, so a size check
// reads 0 rather than dereferencing an empty optional.
QStringList texts(const std::optional<std::vector<im::Entry>>& entries)
{
    QStringList out;
    if (entries)
        for (const im::Entry& e : *entries)
            out << e.text;
    return out;
}

using Painted = std::map<QString, PaintedControl>;

// One painting scenario: rows go to Paint_Profile, and check inspects the painted controls by
// name. domainName is passed as Paint_Profile's third argument; only the data-channel case sets
// it.
struct Case {
    const char* what;
    std::vector<MenuRow> rows;
    std::function<void(const Painted&)> check;
    bool domainName = false;
};

// A name the painting lacks records a failure but still returns a static default control, so the
// remaining checks run without dereferencing end().
const PaintedControl& at(const Painted& p, const char* name)
{
    static const PaintedControl none;
    const auto it = p.find(QString::fromLatin1(name));
    EXPECT_NE(it, p.end()) << name;
    return it == p.end() ? none : it->second;
}

} // namespace

TEST(ItemPaint, ControlsShowWhatTheRowsHold)
{
    const Case cases[] = {
        {"IR mode 1 bed 3 with the speaker part the chassis lacks",
         {row(20, "optIR", 16 + 3, "9")},
         [](const Painted& p) {
             // The value 19 is 16 + 3, which gives bed 3 selected and option 1 of optIR checked.
             // OptDisable "9" lies outside optIR's group, so the speaker frame is hidden.
             EXPECT_EQ(at(p, "fraIRSpkr").shown, false);
             EXPECT_EQ(texts(at(p, "cboIRbed").entries).size(), 9);
             EXPECT_EQ(at(p, "cboIRbed").current, 3);
             EXPECT_EQ(at(p, "optIR(1)").checked, true);
             EXPECT_EQ(at(p, "optIR(0)").checked, false);
             EXPECT_EQ(at(p, "fraMenuItem(20)").enabled, true);
             EXPECT_EQ(at(p, "txtIndex(20)").active, true);
         }},
        {"IR mode 0 with the TV speaker shown",
         {row(20, "optIR", 64 + 1)},
         [](const Painted& p) {
             // Unlike the case above, 64 + 1 shows the speaker frame with optIRSpkr(1) checked,
             // and the bed list shrinks to two entries.
             EXPECT_EQ(at(p, "fraIRSpkr").shown, true);
             EXPECT_EQ(at(p, "optIRSpkr(1)").checked, true);
             EXPECT_EQ(texts(at(p, "cboIRbed").entries), QStringList({"1", "2"}));
             EXPECT_EQ(at(p, "cboIRbed").current, 1);
         }},
        {"start channel: removals, virtual channels, a channel above 255 through #6",
         {row(4, "cboStartChannel", Start_Channel_Bytes(300, 0).item4, "1"), row(6, "", Start_Channel_Bytes(300, 0).item6),
          row(103, "optATSCMode", 0)},
         [](const Painted& p) {
             // Channel 300 is packed into #4 = 50 and #6 = 64 (see ItemRulesTest). OptDisable "1"
             // on #4 removes Aux Input, and the list must still offer 999 and select "300".
             const PaintedControl& c = at(p, "cboStartChannel");
             const QStringList list = texts(c.entries);
             EXPECT_FALSE(list.contains("Aux Input"));
             EXPECT_TRUE(list.contains("999"));
             // current is optional and may be negative, so it is asserted before being used as a
             // list index.
             ASSERT_TRUE(c.current && *c.current >= 0);
             EXPECT_EQ(list[*c.current], "300");
             EXPECT_EQ(at(p, "lblStartChannel").enabled, true);
         }},
        {"an automatic back-light level is an option, and no level",
         {row(99, "cboBacklight", 255, "1")},
         [](const Painted& p) {
             // 255 selects option 2 rather than a level. OptDisable "1" hides option 1.
             EXPECT_EQ(at(p, "optBacklight(2)").checked, true);
             EXPECT_EQ(at(p, "optBacklight(1)").shown, false);
             EXPECT_EQ(at(p, "lblBacklight").enabled, true);
         }},
        {"some inputs sensed: \"All Inputs\" grey, each input by its bit",
         {row(42, "chkAutoInputs", 5)},
         [](const Painted& p) {
             // 5 is bits 0 and 2: inputs 0 and 2 are checked (1) and input 1 is clear (0). Entry
             // 8, All Inputs, is grey (2) because only some bits are set.
             EXPECT_EQ(at(p, "chkAutoInputs(8)").check, 2);
             EXPECT_EQ(at(p, "chkAutoInputs(0)").check, 1);
             EXPECT_EQ(at(p, "chkAutoInputs(1)").check, 0);
             EXPECT_EQ(at(p, "chkAutoInputs(2)").check, 1);
         }},
        {"a list with the chassis' captions and removals selects by item data",
         {row(96, "lstAspRatio", 2, "1", "Auto,,Wide")},
         [](const Painted& p) {
             // Entry 1 is removed by OptDisable "1", so "Wide" (item data 2) moves to index 1.
             // That index is what value 2 selects. The empty caption between the commas leaves no
             // entry of its own.
             const PaintedControl& c = at(p, "lstAspRatio");
             EXPECT_EQ(texts(c.entries), QStringList({"Auto", "Wide", "Just Scan", "Zoom 1", "Zoom 2"}));
             EXPECT_EQ(c.current, 1);
         }},
        {"option captions of the chassis, a hidden member, the group's own value",
         {row(5, "optChLock", 1, "0", "Off,On")},
         [](const Painted& p) {
             // The OptCaption texts replace the option captions. OptDisable "0" hides option 0
             // while the stored 1 checks option 1.
             EXPECT_EQ(at(p, "optChLock(0)").text, "Off");
             EXPECT_EQ(at(p, "optChLock(1)").text, "On");
             EXPECT_EQ(at(p, "optChLock(0)").shown, false);
             EXPECT_EQ(at(p, "optChLock(1)").checked, true);
         }},
        {"\"Use Last Volume\": the box checked, the slider at 0, no displayed volume",
         {row(7, "sldStartVol", 255)},
         [](const Painted& p) {
             // 255 means Use Last Volume: the check box is set, the slider rests at 0, and the
             // converted label is blank.
             EXPECT_EQ(at(p, "chkStartVol").check, 1);
             EXPECT_EQ(at(p, "sldStartVol").slider, 0);
             EXPECT_EQ(at(p, "lblStVolConverted").text, "");
         }},
        {"a volume with the volume the TV displays",
         {row(9, "sldMaxVol", 63)},
         [](const Painted& p) {
             // 63 stays on the slider as stored, while the label shows 100, the volume the TV
             // displays.
             EXPECT_EQ(at(p, "sldMaxVol").slider, 63);
             EXPECT_EQ(at(p, "lblMaxVolConverted").text, "100");
         }},
        {"the wake hour with #122's minute, the chassis removing minutes",
         {row(121, "cboRFWakeHr", 5), row(122, "cboRFWakeMin", 30, "0,0")},
         [](const Painted& p) {
             // The minute list loses "0" through OptDisable "0,0" but still selects 30. p.count is
             // used instead of at() so that the missing txtIndex(122) is not recorded as a
             // failure.
             EXPECT_EQ(at(p, "cboRFWakeHr").shownText, "5");
             const PaintedControl& m = at(p, "cboRFWakeMin");
             EXPECT_FALSE(texts(m.entries).contains("0"));
             ASSERT_TRUE(m.current && *m.current >= 0);
             EXPECT_EQ(texts(m.entries)[*m.current], "30");
             EXPECT_EQ(p.count("txtIndex(122)"), 0u); // #121 took it
         }},
        {"the data channel's server given by name",
         {row(119, "cboDataChannel", 253)},
         [](const Painted& p) {
             // 253 with domainName true (the trailing argument) selects "IP Domain Name".
             const PaintedControl& c = at(p, "cboDataChannel");
             ASSERT_TRUE(c.current && *c.current >= 0);
             EXPECT_EQ(texts(c.entries)[*c.current], "IP Domain Name");
         },
         true},
        {"an item the chassis lacks: frame disabled, mark hidden, Index greyed, control emptied",
         {inactive(120, "sldPsdoPwrOff"), inactive(122, "cboRFWakeMin")},
         [](const Painted& p) {
             // For inactive items the slider is also set to 1 and disabled, along with its check
             // box. #122's Index field is painted inactive even though #121 is absent.
             EXPECT_EQ(at(p, "fraMenuItem(120)").enabled, false);
             EXPECT_EQ(at(p, "imgDefault(120)").shown, false);
             EXPECT_EQ(at(p, "sldPsdoPwrOff").enabled, false);
             EXPECT_EQ(at(p, "sldPsdoPwrOff").slider, 1);
             EXPECT_EQ(at(p, "chkPsdoPwrOff").enabled, false);
             EXPECT_EQ(at(p, "txtIndex(122)").active, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // restoreDefaults is false here, so each control shows the row's own InsVal.
        c.check(Painted_Controls(Paint_Profile(c.rows, false, c.domainName).items));
    }
}

// Restore Defaults shows every value as its default and names the items to write back.
TEST(ItemPaint, DefaultsReplaceEveryValue)
{
    // With restoreDefaults set, InsDefault 20 replaces the stored 40 on the slider. defaulted
    // names #9 and the inactive #120 alike, in row order.
    MenuRow volume = row(9, "sldMaxVol", 40);
    volume.InsDefault = 20;
    const ProfilePaint paint = Paint_Profile({volume, inactive(120, "sldPsdoPwrOff")}, true, false);
    EXPECT_EQ(paint.defaulted, std::vector<int>({9, 120}));
    EXPECT_EQ(at(Painted_Controls(paint.items), "sldMaxVol").slider, 20);
}

// The secondary parts a chassis lacks: an OptDisable number outside the item's group.
TEST(ItemPaint, SecondaryPartsOutsideTheGroup)
{
    // "9" falls outside optIR's group and counts as a missing secondary part, while "2" is a
    // member of the group.
    EXPECT_TRUE(Secondary_Part_Unsupported(row(20, "optIR", 0, "9")));
    EXPECT_FALSE(Secondary_Part_Unsupported(row(20, "optIR", 0, "2")));
    EXPECT_TRUE(Secondary_Part_Unsupported(row(93, "optRJP", 0, "5")));
    // optChLock with "9" reports nothing, so an outside number alone does not make a part missing.
    EXPECT_FALSE(Secondary_Part_Unsupported(row(5, "optChLock", 0, "9")));
    // #113's access code goes with the item; other parts of a missing item are not asked about.
    EXPECT_TRUE(Secondary_Part_Unsupported(inactive(113, "optPanelType")));
    EXPECT_FALSE(Secondary_Part_Unsupported(inactive(35, "optHPD")));
}
