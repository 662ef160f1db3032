// What the core's view of a profile leaves the Installer Menu window's controls showing: a
// table of rows (a chassis' captions, removals and missing parts, packed values) and the
// parts of the controls each must show.
#include "configlist/TemplateChooser.h"
#include "installer/ItemPaint.h"
#include "installer/ItemPainter.h"
#include "installer/ItemRuleTable.h"
#include "installer/ItemRules.h"
#include "installer/ItemWords.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

using namespace tavro;

namespace {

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

MenuRow inactive(int item, const QString& box)
{
    MenuRow r = row(item, box, 0);
    r.Iactive = false;
    return r;
}

QStringList texts(const std::optional<std::vector<im::Entry>>& entries)
{
    QStringList out;
    if (entries)
        for (const im::Entry& e : *entries)
            out << e.text;
    return out;
}

using Painted = std::map<QString, PaintedControl>;

struct Case {
    const char* what;
    std::vector<MenuRow> rows;
    std::function<void(const Painted&)> check;
    bool domainName = false;
};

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
             EXPECT_EQ(at(p, "fraIRSpkr").shown, true);
             EXPECT_EQ(at(p, "optIRSpkr(1)").checked, true);
             EXPECT_EQ(texts(at(p, "cboIRbed").entries), QStringList({"1", "2"}));
             EXPECT_EQ(at(p, "cboIRbed").current, 1);
         }},
        {"start channel: removals, virtual channels, a channel above 255 through #6",
         {row(4, "cboStartChannel", Start_Channel_Bytes(300, 0).item4, "1"), row(6, "", Start_Channel_Bytes(300, 0).item6),
          row(103, "optATSCMode", 0)},
         [](const Painted& p) {
             const PaintedControl& c = at(p, "cboStartChannel");
             const QStringList list = texts(c.entries);
             EXPECT_FALSE(list.contains("Aux Input"));
             EXPECT_TRUE(list.contains("999"));
             ASSERT_TRUE(c.current && *c.current >= 0);
             EXPECT_EQ(list[*c.current], "300");
             EXPECT_EQ(at(p, "lblStartChannel").enabled, true);
         }},
        {"an automatic back-light level is an option, and no level",
         {row(99, "cboBacklight", 255, "1")},
         [](const Painted& p) {
             EXPECT_EQ(at(p, "optBacklight(2)").checked, true);
             EXPECT_EQ(at(p, "optBacklight(1)").shown, false);
             EXPECT_EQ(at(p, "lblBacklight").enabled, true);
         }},
        {"some inputs sensed: \"All Inputs\" grey, each input by its bit",
         {row(42, "chkAutoInputs", 5)},
         [](const Painted& p) {
             EXPECT_EQ(at(p, "chkAutoInputs(8)").check, 2);
             EXPECT_EQ(at(p, "chkAutoInputs(0)").check, 1);
             EXPECT_EQ(at(p, "chkAutoInputs(1)").check, 0);
             EXPECT_EQ(at(p, "chkAutoInputs(2)").check, 1);
         }},
        {"a list with the chassis' captions and removals selects by item data",
         {row(96, "lstAspRatio", 2, "1", "Auto,,Wide")},
         [](const Painted& p) {
             const PaintedControl& c = at(p, "lstAspRatio");
             EXPECT_EQ(texts(c.entries), QStringList({"Auto", "Wide", "Just Scan", "Zoom 1", "Zoom 2"}));
             EXPECT_EQ(c.current, 1);
         }},
        {"option captions of the chassis, a hidden member, the group's own value",
         {row(5, "optChLock", 1, "0", "Off,On")},
         [](const Painted& p) {
             EXPECT_EQ(at(p, "optChLock(0)").text, "Off");
             EXPECT_EQ(at(p, "optChLock(1)").text, "On");
             EXPECT_EQ(at(p, "optChLock(0)").shown, false);
             EXPECT_EQ(at(p, "optChLock(1)").checked, true);
         }},
        {"\"Use Last Volume\": the box checked, the slider at 0, no displayed volume",
         {row(7, "sldStartVol", 255)},
         [](const Painted& p) {
             EXPECT_EQ(at(p, "chkStartVol").check, 1);
             EXPECT_EQ(at(p, "sldStartVol").slider, 0);
             EXPECT_EQ(at(p, "lblStVolConverted").text, "");
         }},
        {"a volume with the volume the TV displays",
         {row(9, "sldMaxVol", 63)},
         [](const Painted& p) {
             EXPECT_EQ(at(p, "sldMaxVol").slider, 63);
             EXPECT_EQ(at(p, "lblMaxVolConverted").text, "100");
         }},
        {"the wake hour with #122's minute, the chassis removing minutes",
         {row(121, "cboRFWakeHr", 5), row(122, "cboRFWakeMin", 30, "0,0")},
         [](const Painted& p) {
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
             const PaintedControl& c = at(p, "cboDataChannel");
             ASSERT_TRUE(c.current && *c.current >= 0);
             EXPECT_EQ(texts(c.entries)[*c.current], "IP Domain Name");
         },
         true},
        {"an item the chassis lacks: frame disabled, mark hidden, Index greyed, control emptied",
         {inactive(120, "sldPsdoPwrOff"), inactive(122, "cboRFWakeMin")},
         [](const Painted& p) {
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
        c.check(Painted_Controls(Paint_Profile(c.rows, false, c.domainName).items));
    }
}

// Restore Defaults shows every value as its default and names the items to write back.
TEST(ItemPaint, DefaultsReplaceEveryValue)
{
    MenuRow volume = row(9, "sldMaxVol", 40);
    volume.InsDefault = 20;
    const ProfilePaint paint = Paint_Profile({volume, inactive(120, "sldPsdoPwrOff")}, true, false);
    EXPECT_EQ(paint.defaulted, std::vector<int>({9, 120}));
    EXPECT_EQ(at(Painted_Controls(paint.items), "sldMaxVol").slider, 20);
}

// The secondary parts a chassis lacks: an OptDisable number outside the item's group.
TEST(ItemPaint, SecondaryPartsOutsideTheGroup)
{
    EXPECT_TRUE(Secondary_Part_Unsupported(row(20, "optIR", 0, "9")));
    EXPECT_FALSE(Secondary_Part_Unsupported(row(20, "optIR", 0, "2")));
    EXPECT_TRUE(Secondary_Part_Unsupported(row(93, "optRJP", 0, "5")));
    EXPECT_FALSE(Secondary_Part_Unsupported(row(5, "optChLock", 0, "9")));
    // #113's access code goes with the item; other parts of a missing item are not asked about.
    EXPECT_TRUE(Secondary_Part_Unsupported(inactive(113, "optPanelType")));
    EXPECT_FALSE(Secondary_Part_Unsupported(inactive(35, "optHPD")));
}

// The words of every item told by its control's kind are what its painted controls show:
// each value an item's control offers (and one it cannot show) on chassis with their own
// captions, removals and hidden members, read from the view's painted controls as a person
// reads the window.
class WordsAndPaint : public ::testing::Test {
protected:
    test::AppFolder app;

    static QString plain(const QString& caption) { return im::Plain_Caption(caption).trimmed(); }

    // What the painted controls of row `r` show, told as the words tell it.
    static QString shown(const Painted& p, const MenuRow& r, int v)
    {
        const im::Control* c = im::Find_Control(r.BoxName);
        const auto part = [&p](const QString& name) -> const PaintedControl* {
            const auto it = p.find(name);
            return it == p.end() ? nullptr : &it->second;
        };
        const auto memberText = [&](const im::Member& m) {
            const PaintedControl* pc = part(paint::member(r.BoxName, m.index));
            QString text = plain(pc && pc->text ? *pc->text : m.caption);
            if (!m.group.isEmpty())
                text += " (" + m.group + ")";
            return text;
        };
        const auto hidden = [&](const im::Member& m) {
            const PaintedControl* pc = part(paint::member(r.BoxName, m.index));
            return pc && pc->shown == false;
        };
        switch (c->type) {
        case im::ControlType::OptionGroup:
            for (const im::Member& m : c->members)
                if (const PaintedControl* pc = part(paint::member(r.BoxName, m.index)); pc && pc->checked == true)
                    return memberText(m) + (hidden(m) ? QStringLiteral(" (hidden, value %1)").arg(v) : QString());
            return QStringLiteral("no option (value %1)").arg(v);
        case im::ControlType::CheckGroup: {
            QStringList on;
            for (const im::Member& m : c->members)
                if (const PaintedControl* pc = part(paint::member(r.BoxName, m.index)); pc && pc->check == 1 && !hidden(m))
                    on << memberText(m);
            return on.isEmpty() ? QStringLiteral("none checked") : on.join(", ");
        }
        case im::ControlType::ComboBox: {
            const PaintedControl* pc = part(r.BoxName);
            for (const im::Entry& e : c->entries)
                if (pc && pc->shownText == e.text)
                    return e.text;
            return QStringLiteral("no entry (value %1)").arg(v);
        }
        case im::ControlType::ListBox: {
            const PaintedControl* pc = part(r.BoxName);
            if (pc && pc->entries && pc->current && *pc->current >= 0)
                return (*pc->entries)[static_cast<std::size_t>(*pc->current)].text;
            return QStringLiteral("no entry (value %1)").arg(v);
        }
        case im::ControlType::Slider: {
            const int n = r.MenuNum;
            if (n == 7 && part("chkStartVol")->check == 1)
                return words::captionOf("chkStartVol");
            if (n == 120 && part("chkPsdoPwrOff")->check == 1)
                return words::captionOf("chkPsdoPwrOff");
            const int at = *part(r.BoxName)->slider;
            if (at < c->minimum || at > c->maximum)
                return QStringLiteral("out of range (value %1)").arg(v);
            if (n == 7 || n == 8 || n == 9) {
                const char* label = n == 7 ? "lblStVolConverted" : n == 8 ? "lblMinVolConverted" : "lblMaxVolConverted";
                return QStringLiteral("%1 (%2 %)").arg(at).arg(*part(QString::fromLatin1(label))->text);
            }
            return QString::number(at);
        }
        default:
            return {};
        }
    }

    // The values tried: every member, bit, entry and end of the control, and one it cannot show.
    static std::vector<int> choices(const im::Control& c)
    {
        std::vector<int> out;
        switch (c.type) {
        case im::ControlType::OptionGroup:
            for (const im::Member& m : c.members)
                out.push_back(m.index);
            out.push_back(200);
            break;
        case im::ControlType::CheckGroup:
            out = {0, 255, 170};
            for (const im::Member& m : c.members)
                if (m.index < 8)
                    out.push_back(1 << m.index);
            break;
        case im::ControlType::ComboBox:
        case im::ControlType::ListBox:
            for (const im::Entry& e : c.entries)
                out.push_back(c.type == im::ControlType::ListBox ? e.data : e.text.toInt());
            out.push_back(254);
            break;
        case im::ControlType::Slider:
            out = {c.minimum, (c.minimum + c.maximum) / 2, c.maximum, c.maximum + 1, 0, 255};
            break;
        default:
            break;
        }
        return out;
    }
};

TEST_F(WordsAndPaint, ItemsToldByTheirKindShowTheirWords)
{
    Session& s = app.session();
    for (const auto& [chassis, version] : {std::pair{94, 1}, std::pair{137, 2}, std::pair{42, 11}}) {
        SCOPED_TRACE(chassis);
        Load_Template(s, {chassis, version});
        const std::vector<MenuRow> rows = Read_Menu_Rows(s);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MenuRow& r = rows[i];
            const ItemRule* rule = Item_Rule(r.MenuNum);
            const im::Control* c = im::Find_Control(r.BoxName);
            if (!r.Iactive || !c || (rule && rule->meaning))
                continue;
            for (int v : choices(*c)) {
                SCOPED_TRACE(QStringLiteral("#%1 = %2").arg(r.MenuNum).arg(v).toStdString());
                std::vector<MenuRow> changed = rows;
                changed[i].InsVal = v;
                const Painted p = Painted_Controls(Paint_Profile(changed, false, false).items);
                EXPECT_EQ(shown(p, changed[i], v), words::kindWords(changed[i], v));
            }
        }
    }
}
