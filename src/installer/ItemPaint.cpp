#include "installer/ItemPaint.h"

#include "installer/CoupledValues.h"
#include "installer/ItemDecoding.h"
#include "installer/ItemRules.h"
#include "installer/ProfileWords.h"

#include <algorithm>
#include <map>
#include <optional>

namespace tavro {

namespace {

const QString kFrame = QStringLiteral("fraMenuItem");
const QString kMark = QStringLiteral("imgDefault");

QString arrayMember(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

QString kindOf(const QString& name)
{
    return name.left(3);
}

// The labels an item's catalogue entry names (range and displayed-volume labels of sliders).
std::vector<QString> labelsOf(int item)
{
    std::vector<QString> out;
    if (const im::MenuItem* m = im::Find_Menu_Item(item))
        for (const im::Control& c : m->controls)
            if (c.type == im::ControlType::Label)
                out.push_back(c.name);
    return out;
}

// Records the steps of one item, keeping the entries of the lists it fills so that positions
// and removals are known here rather than looked up in the window.
class Painter {
public:
    explicit Painter(std::vector<PaintStep>& out) : out_(out) {}

    void enabled(const QString& name, bool on) { add({PaintKind::Enabled, name, on}); }
    void shown(const QString& name, bool on) { add({PaintKind::Shown, name, on}); }
    void caption(const QString& name, const QString& text) { add({PaintKind::Caption, name, false, 0, 0, text}); }
    void check(const QString& name, int state) { add({PaintKind::Check, name, false, state}); }
    void checked(const QString& name) { add({PaintKind::Checked, name, true}); }
    void indexText(int item, const QString& text) { add({PaintKind::IndexText, {}, false, item, 0, text}); }
    void indexLook(int item, bool active) { add({PaintKind::IndexLook, {}, active, item}); }
    void selectText(const QString& box, const QString& text) { add({PaintKind::SelectText, box, false, 0, 0, text}); }
    void position(const QString& box, int pos) { add({PaintKind::Position, box, false, pos}); }
    void selectData(const QString& list, int data) { add({PaintKind::SelectData, list, false, data}); }
    void slider(const QString& name, int value) { add({PaintKind::Slider, name, false, value}); }
    void coupled(int item, int member) { add({PaintKind::Coupled, {}, false, item, member}); }
    void itemShown() { add({PaintKind::ItemShown}); }

    void entries(const QString& box, std::vector<im::Entry> list)
    {
        lists_[box] = list;
        add({PaintKind::Entries, box, false, 0, 0, {}, std::move(list)});
    }
    // Refills a combo or list box with the entries it is built with.
    void rebuild(const QString& box)
    {
        const im::Control* c = im::Find_Control(box);
        entries(box, c ? c->entries : std::vector<im::Entry>{});
    }
    void append(const QString& box, const std::vector<im::Entry>& more)
    {
        std::vector<im::Entry>& list = lists_[box];
        list.insert(list.end(), more.begin(), more.end());
        add({PaintKind::AddEntries, box, false, 0, 0, {}, more});
    }
    // Removes the entry at each position OptDisable lists, positions counting after earlier
    // removals. The box was refilled by this item's steps.
    void removeDisabled(const QString& box, const QString& optDisable)
    {
        std::vector<im::Entry>& list = lists_[box];
        for (int n : Removal_Positions(static_cast<int>(list.size()), optDisable)) {
            list.erase(list.begin() + n);
            add({PaintKind::RemoveAt, box, false, n});
        }
    }

    // Every member shown; "refresh": every member enabled; "disable": every member disabled
    // and switched off; other modes: visibility only.
    void optionState(const QString& mode, const QString& group)
    {
        const im::Control* c = im::Find_Control(group);
        if (!c)
            return;
        const bool disable = mode == QLatin1String("disable");
        if (disable)
            add({PaintKind::Exclusive, group, false});
        for (const im::Member& m : c->members) {
            const QString name = arrayMember(group, m.index);
            shown(name, true);
            if (mode == QLatin1String("refresh")) {
                enabled(name, true);
            } else if (disable) {
                enabled(name, false);
                if (c->type == im::ControlType::CheckGroup)
                    check(name, 0);
                add({PaintKind::Checked, name, false});
            }
        }
        if (disable)
            add({PaintKind::Exclusive, group, c->type == im::ControlType::OptionGroup});
    }
    // Piece i of the comma-separated text, when not empty, becomes the caption of member i.
    void optionCaptions(const QString& group, const QString& text)
    {
        if (text.isEmpty())
            return;
        for (int index : Group_Member_Indexes(group))
            if (const QString piece = Caption_Piece(text, index); !piece.isEmpty())
                caption(arrayMember(group, index), piece);
    }
    // Hides each listed member; returns whether a number lay outside the group's indexes.
    bool hideDisabled(const QString& group, const QString& optDisable)
    {
        if (!im::Find_Control(group))
            return false;
        const DisabledOptions disabled = Disabled_Options(Group_Member_Indexes(group), optDisable);
        for (int n : disabled.hidden)
            shown(arrayMember(group, n), false);
        return disabled.outside;
    }

private:
    void add(PaintStep step) { out_.push_back(std::move(step)); }

    std::vector<PaintStep>& out_;
    std::map<QString, std::vector<im::Entry>> lists_;
};

// ---------------------------------------------------------------- the item rules

// What showing one row needs beyond the row itself: #4 and #104 read #6 and #103 as stored
// before any default is applied, #121 shows #122's minute, #119 shows the server as given.
struct PaintContext {
    int item6 = 0;
    int item103 = 0;
    const MenuRow* item122 = nullptr;
    bool domainName = false;
};

// An item that is shown beyond what its control's kind does. `reset` runs after the kind's
// reset, for every item the chassis may have; `show` replaces the kind's way of showing the
// value (nullptr: the kind's way). Each rule is written once, here.
struct PaintRule {
    int item;
    const char* rule; // what the rule does, for a reader of the table
    void (*reset)(Painter& p, const MenuRow& r);
    void (*show)(Painter& p, const MenuRow& r, int v, const PaintContext& c);
};

void enableAll(Painter& p, std::initializer_list<const char*> names, bool on)
{
    for (const char* name : names)
        p.enabled(QString::fromLatin1(name), on);
}

void enableLabels(Painter& p, int item, bool on)
{
    for (const QString& l : labelsOf(item))
        p.enabled(l, on);
}

// A combo that shows the value's position, its two labels enabled with it.
void showPosition(Painter& p, const MenuRow& r, int v, const char* label1, const char* label2)
{
    p.position(r.BoxName, v);
    if (label1)
        enableAll(p, {label1, label2}, true);
}

// An option group whose item packs a check box in spare bits: the box is shown (or the
// chassis lacks it) and the sub-option handler runs for the member decoded.
void showSubOption(Painter& p, int item, int v, bool unsupported)
{
    const QString frame = item == 35 ? QStringLiteral("fraHPDHDMI1")
                          : item == 87 ? QStringLiteral("fraRGBAutoAdj")
                                       : QStringLiteral("fraRJPScaler");
    const QString check = item == 35 ? QStringLiteral("chkHPDHDMI1")
                          : item == 87 ? QStringLiteral("chkRGBAutoAdj")
                                       : QStringLiteral("chkRJPScaler");
    p.shown(frame, !unsupported);
    if (!unsupported) {
        p.check(check, Sub_Option_Check_State(item, v));
        p.shown(check, true);
        p.coupled(item, v & 3);
    }
}

// The option member the value switches on, after the item's own parts.
void showOption(Painter& p, const MenuRow& r, int v, void (*parts)(Painter&, const MenuRow&, int, bool))
{
    p.optionState(QStringLiteral("refresh"), r.BoxName);
    const bool unsupported = p.hideDisabled(r.BoxName, r.OptDisable);
    if (parts)
        parts(p, r, v, unsupported);
    p.checked(arrayMember(r.BoxName, Option_Member(r.MenuNum, v)));
}

void showOptionKind(Painter& p, const MenuRow& r, int v, const PaintContext&)
{
    showOption(p, r, v, nullptr);
}

// Check-box groups: box k checked for bit k of the value.
void showChecks(Painter& p, const MenuRow& r, int v, int count)
{
    for (int index : Group_Member_Indexes(r.BoxName))
        if (index < count)
            p.check(arrayMember(r.BoxName, index), (v >> index) & 1);
    p.itemShown();
}

void showCheckKind(Painter& p, const MenuRow& r, int v, void (*parts)(Painter&, const MenuRow&, int))
{
    p.optionState(QStringLiteral("refresh"), r.BoxName);
    p.hideDisabled(r.BoxName, r.OptDisable);
    int count = static_cast<int>(Group_Member_Indexes(r.BoxName).size());
    if (parts)
        parts(p, r, v);
    if (r.MenuNum == 42)
        count = 8; // "All Inputs" stands for every bit; its state was set above
    showChecks(p, r, v, count);
}

void sliderQuietly(Painter& p, const MenuRow& r, int v)
{
    p.slider(r.BoxName, v);
    p.enabled(r.BoxName, true);
}

// A volume slider (#7, #8, #9): its labels, and the volume the TV displays beside it.
void showVolume(Painter& p, const MenuRow& r, int v, const char* converted)
{
    enableLabels(p, r.MenuNum, true);
    p.caption(QString::fromLatin1(converted), QString::number(Displayed_Volume(v)));
    sliderQuietly(p, r, v);
}

const PaintRule kPaintRules[] = {
    {1, "power-management hours: an entry by position, with its labels",
     [](Painter& p, const MenuRow& r) {
         enableAll(p, {"lblPM", "lblPMHrs"}, false);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         p.enabled(r.BoxName, true);
         showPosition(p, r, v, "lblPM", "lblPMHrs");
     }},
    {4, "start channel: the chassis' removals, #103's virtual channels, #6 for channels above 255",
     [](Painter& p, const MenuRow& r) {
         enableAll(p, {"lblStartChannel", "lblStartAux"}, false);
         p.rebuild(r.BoxName);
         p.selectText(r.BoxName, QStringLiteral("Last Channel"));
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext& c) {
         p.enabled(r.BoxName, true);
         p.removeDisabled(r.BoxName, r.OptDisable);
         p.append(r.BoxName, Virtual_Start_Channels(c.item103));
         p.selectText(r.BoxName, Start_Channel_Text(v, c.item6));
         p.enabled(QStringLiteral("lblStartChannel"), true);
     }},
    {7, "start volume, or \"Use Last Volume\" at 255",
     [](Painter& p, const MenuRow&) {
         enableLabels(p, 7, false);
         p.enabled(QStringLiteral("chkStartVol"), false);
         p.check(QStringLiteral("chkStartVol"), 0);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         enableLabels(p, 7, true);
         p.enabled(QStringLiteral("chkStartVol"), true);
         if (v == 255) {
             p.check(QStringLiteral("chkStartVol"), 1);
             enableAll(p, {"lblStVolDisplayed", "lblStVolConverted"}, false);
             p.caption(QStringLiteral("lblStVolConverted"), QString());
             sliderQuietly(p, r, 0);
         } else {
             p.check(QStringLiteral("chkStartVol"), 0);
             p.caption(QStringLiteral("lblStVolConverted"), QString::number(Displayed_Volume(v)));
             sliderQuietly(p, r, v);
         }
     }},
    {8, "minimum volume with the volume the TV displays",
     [](Painter& p, const MenuRow&) { enableLabels(p, 8, false); },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) { showVolume(p, r, v, "lblMinVolConverted"); }},
    {9, "maximum volume with the volume the TV displays",
     [](Painter& p, const MenuRow&) { enableLabels(p, 9, false); },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) { showVolume(p, r, v, "lblMaxVolConverted"); }},
    {20, "IR mode with its bed numbers and the IR speaker in spare bits",
     [](Painter& p, const MenuRow&) {
         enableAll(p, {"lblIRmode", "lblIRbed"}, false);
         p.position(QStringLiteral("cboIRbed"), 0);
         p.enabled(QStringLiteral("cboIRbed"), false);
         p.shown(QStringLiteral("fraIRSpkr"), false);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showOption(p, r, v, [](Painter& p, const MenuRow&, int v, bool unsupported) {
             p.shown(QStringLiteral("fraIRSpkr"), !unsupported);
             if (!unsupported)
                 p.checked(arrayMember(QStringLiteral("optIRSpkr"), IR_Control_Parts(v).speaker));
             enableAll(p, {"lblIRmode", "lblIRbed", "cboIRbed"}, true);
             std::vector<im::Entry> beds;
             for (int i = 1; i <= IR_Bed_Count((v / 16) & 3); ++i)
                 beds.push_back({QString::number(i), i});
             p.entries(QStringLiteral("cboIRbed"), beds);
             p.position(QStringLiteral("cboIRbed"), IR_Control_Parts(v).bed);
         });
     }},
    {22, "maximum viewing hours: an entry by position, with its labels",
     [](Painter& p, const MenuRow& r) {
         enableAll(p, {"lblMaxHrs", "lblVHrs"}, false);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         p.enabled(r.BoxName, true);
         showPosition(p, r, v, "lblMaxHrs", "lblVHrs");
     }},
    {27, "hospital mode with the pillow-speaker voltage and the speaker in spare bits",
     [](Painter& p, const MenuRow&) {
         p.enabled(QStringLiteral("lblPellinIRcodes"), false);
         p.shown(QStringLiteral("fraPillowSpkVolt"), false);
         p.shown(QStringLiteral("fraHospSpkr"), false);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showOption(p, r, v, [](Painter& p, const MenuRow&, int v, bool unsupported) {
             p.enabled(QStringLiteral("lblPellinIRcodes"), true);
             p.shown(QStringLiteral("fraPillowSpkVolt"), !unsupported);
             p.shown(QStringLiteral("fraHospSpkr"), !unsupported);
             if (!unsupported) {
                 const HospitalMode parts = Hospital_Mode_Parts(v);
                 p.selectData(QStringLiteral("lstPillowSpkVolt"), parts.voltage);
                 p.checked(arrayMember(QStringLiteral("optHospSpkr"), parts.speaker));
                 p.coupled(27, v & 3);
             }
         });
     }},
    {35, "option with the HDMI 1 check box in a spare bit",
     [](Painter& p, const MenuRow&) {
         p.shown(QStringLiteral("chkHPDHDMI1"), false);
         p.shown(QStringLiteral("fraHPDHDMI1"), false);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showOption(p, r, v, [](Painter& p, const MenuRow&, int v, bool u) { showSubOption(p, 35, v, u); });
     }},
    {36, "third option hidden until the chassis shows it",
     [](Painter& p, const MenuRow& r) { p.shown(arrayMember(r.BoxName, 2), false); }, nullptr},
    {42, "input boxes with \"All Inputs\" standing for every input",
     [](Painter& p, const MenuRow&) { p.enabled(QStringLiteral("lblAIS"), false); },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showCheckKind(p, r, v, [](Painter& p, const MenuRow& r, int v) {
             p.check(arrayMember(r.BoxName, 8), All_Inputs_State(v));
             p.enabled(QStringLiteral("lblAIS"), true);
         });
     }},
    {49, "audio mode by position with the menu's disable box in bit 0",
     [](Painter& p, const MenuRow& r) {
         enableAll(p, {"lblDisAudioMenu", "chkDisAudioMenu"}, false);
         p.rebuild(r.BoxName);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         p.enabled(r.BoxName, true);
         p.removeDisabled(r.BoxName, r.OptDisable);
         enableAll(p, {"lblDisAudioMenu", "chkDisAudioMenu"}, true);
         p.check(QStringLiteral("chkDisAudioMenu"), Audio_Menu_Disabled(v) ? 1 : 0);
         p.position(r.BoxName, Audio_Mode_Position(v));
     }},
    {77, "list refilled for every chassis",
     [](Painter& p, const MenuRow& r) { p.entries(r.BoxName, {}); }, nullptr},
    {86, "video mute time: an entry by position",
     [](Painter& p, const MenuRow& r) { p.position(r.BoxName, 0); },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         p.enabled(r.BoxName, true);
         showPosition(p, r, v, nullptr, nullptr);
     }},
    {87, "option with the RGB auto-adjust check box in spare bits",
     [](Painter& p, const MenuRow&) {
         p.shown(QStringLiteral("chkRGBAutoAdj"), false);
         p.shown(QStringLiteral("fraRGBAutoAdj"), false);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showOption(p, r, v, [](Painter& p, const MenuRow&, int v, bool u) { showSubOption(p, 87, v, u); });
     }},
    {91, "third option hidden until the chassis shows it",
     [](Painter& p, const MenuRow& r) { p.shown(arrayMember(r.BoxName, 2), false); }, nullptr},
    {93, "Remote Jack Pack with the scaler check box in spare bits",
     [](Painter& p, const MenuRow& r) {
         p.shown(arrayMember(r.BoxName, 2), false);
         p.shown(QStringLiteral("chkRJPScaler"), false);
         p.shown(QStringLiteral("fraRJPScaler"), false);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showOption(p, r, v, [](Painter& p, const MenuRow&, int v, bool u) { showSubOption(p, 93, v, u); });
     }},
    {96, "list refilled for every chassis",
     [](Painter& p, const MenuRow& r) { p.entries(r.BoxName, {}); }, nullptr},
    {97, "speaker output, \"Line Out\" hidden when the chassis removes option 9",
     [](Painter& p, const MenuRow&) {
         p.enabled(QStringLiteral("lblSpkOut"), false);
         p.shown(QStringLiteral("lblLineOut"), true);
         p.enabled(QStringLiteral("lblLineOut"), false);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showOption(p, r, v, [](Painter& p, const MenuRow& r, int, bool) {
             p.enabled(QStringLiteral("lblSpkOut"), true);
             if (r.OptDisable.contains(QLatin1Char('9')))
                 p.shown(QStringLiteral("lblLineOut"), false);
             else
                 p.enabled(QStringLiteral("lblLineOut"), true);
         });
     }},
    {99, "back-light level of the chassis' list, or an automatic mode as an option",
     [](Painter& p, const MenuRow&) {
         p.enabled(QStringLiteral("lblBacklight"), false);
         p.optionState(QStringLiteral("disable"), QStringLiteral("optBacklight"));
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         const QString options = QStringLiteral("optBacklight");
         p.enabled(r.BoxName, true);
         p.enabled(QStringLiteral("lblBacklight"), true);
         if (v < 201) {
             p.selectText(r.BoxName, QString::number(v));
             p.optionState(QStringLiteral("refresh"), options);
             p.hideDisabled(options, r.OptDisable);
         } else {
             p.optionState(QStringLiteral("refresh"), options);
             p.hideDisabled(options, r.OptDisable);
             p.checked(arrayMember(options, Option_Member(99, v)));
             // An automatic value without an option shows no level either.
             if (Option_Member(99, v) < 0)
                 p.position(r.BoxName, -1);
         }
     }},
    {101, "Bluetooth, its label hidden when the chassis removes option 1",
     [](Painter& p, const MenuRow&) {
         p.shown(QStringLiteral("lblBluetooth"), true);
         p.enabled(QStringLiteral("lblBluetooth"), false);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showCheckKind(p, r, v, [](Painter& p, const MenuRow& r, int) {
             if (r.OptDisable.contains(QLatin1Char('1')))
                 p.shown(QStringLiteral("lblBluetooth"), false);
             else
                 p.enabled(QStringLiteral("lblBluetooth"), true);
         });
     }},
    {104, "ATSC minor number with #6",
     [](Painter& p, const MenuRow& r) {
         p.enabled(QStringLiteral("lblStartMinor"), false);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext& c) {
         p.enabled(r.BoxName, true);
         p.selectText(r.BoxName, QString::number(Start_Minor_Number(v, c.item6)));
         p.enabled(QStringLiteral("lblStartMinor"), true);
     }},
    {110, "an entry by position while the chassis lacks the item",
     [](Painter& p, const MenuRow& r) { p.position(r.BoxName, 0); }, nullptr},
    {113, "panel type with the access-code box in bit 7",
     [](Painter& p, const MenuRow&) {
         p.shown(QStringLiteral("txtJXQDisable"), false);
         p.shown(QStringLiteral("chkJXQDisable"), false);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showOption(p, r, v, [](Painter& p, const MenuRow&, int v, bool unsupported) {
             p.shown(QStringLiteral("txtJXQDisable"), !unsupported);
             if (!unsupported)
                 p.check(QStringLiteral("chkJXQDisable"), Sub_Option_Check_State(113, v));
         });
     }},
    {118, "power saving, its label with it",
     [](Painter& p, const MenuRow&) { p.enabled(QStringLiteral("lblPwrSave"), false); },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         showCheckKind(p, r, v, [](Painter& p, const MenuRow&, int) { p.enabled(QStringLiteral("lblPwrSave"), true); });
     }},
    {119, "data channel, the server by address or by name",
     [](Painter& p, const MenuRow& r) {
         p.rebuild(r.BoxName);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext& c) {
         p.enabled(r.BoxName, true);
         p.removeDisabled(r.BoxName, r.OptDisable);
         p.selectText(r.BoxName, Data_Channel_Text(v, c.domainName));
     }},
    {120, "pseudo power off, \"Off\" at 0",
     [](Painter& p, const MenuRow& r) {
         p.enabled(QStringLiteral("chkPsdoPwrOff"), false);
         p.slider(r.BoxName, 1);
     },
     [](Painter& p, const MenuRow& r, int v, const PaintContext&) {
         p.enabled(QStringLiteral("chkPsdoPwrOff"), true);
         p.check(QStringLiteral("chkPsdoPwrOff"), v == 0 ? 1 : 0);
         sliderQuietly(p, r, v == 0 ? 1 : v);
     }},
    {121, "wake hour or OFF, with #122's minute",
     [](Painter& p, const MenuRow&) { enableAll(p, {"cboRFWakeMin", "lblRFWakeMin", "lblRFWakeHr", "lblWakeColon"}, false); },
     [](Painter& p, const MenuRow& r, int v, const PaintContext& c) {
         p.enabled(r.BoxName, true);
         enableAll(p, {"cboRFWakeMin", "lblRFWakeMin", "lblRFWakeHr", "lblWakeColon"}, true);
         p.selectText(r.BoxName, Wake_Hour_Text(v));
         const QString minute = QStringLiteral("cboRFWakeMin");
         p.rebuild(minute);
         if (c.item122) {
             p.removeDisabled(minute, c.item122->OptDisable);
             p.selectText(minute, QString::number(c.item122->InsVal.value_or(c.item122->InsDefault)));
         }
     }},
};

const PaintRule* paintRule(int item)
{
    for (const PaintRule& rule : kPaintRules)
        if (rule.item == item)
            return &rule;
    return nullptr;
}

// ---------------------------------------------------------------- the two stages

// The state of an item before its chassis says whether it exists: built-in or chassis
// captions, frame disabled, mark hidden, control emptied and disabled.
void resetItem(Painter& p, const MenuRow& row)
{
    const int n = row.MenuNum;
    const QString box = row.BoxName;
    if (row.Caption) {
        p.caption(arrayMember(kFrame, n), *row.Caption);
        // The row's caption names the item on the Index too, the built-in title as well as a
        // chassis' own.
        p.indexText(n, im::Plain_Caption(*row.Caption));
        p.indexLook(n, false);
    }
    p.enabled(arrayMember(kFrame, n), false);
    p.shown(arrayMember(kMark, n), false);

    const QString kind = kindOf(box);
    if (kind == QLatin1String("opt") || kind == QLatin1String("chk")) {
        // A previous chassis' captions give way to the built-in ones first.
        if (const im::Control* c = im::Find_Control(box))
            for (const im::Member& m : c->members)
                p.caption(arrayMember(box, m.index), m.caption);
        p.optionCaptions(box, row.OptCaption);
        p.optionState(QStringLiteral("disable"), box);
    } else if (kind == QLatin1String("cbo") || kind == QLatin1String("lst")) {
        p.enabled(box, false);
    } else if (kind == QLatin1String("sld")) {
        p.slider(box, 0);
        p.enabled(box, false);
    }
    if (const PaintRule* rule = paintRule(n); rule && rule->reset)
        rule->reset(p, row);
}

// An active item: normal look, its value in its control, frame enabled. A Null value shows
// as the item's default, which is what a profile carries for it.
void showItem(Painter& p, const MenuRow& row, const PaintContext& c)
{
    const int n = row.MenuNum;
    const QString box = row.BoxName;
    const QString kind = kindOf(box);
    const int v = row.InsVal.value_or(row.InsDefault);
    p.indexLook(n, true);

    if (const PaintRule* rule = paintRule(n); rule && rule->show) {
        rule->show(p, row, v, c);
    } else if (kind == QLatin1String("opt")) {
        showOptionKind(p, row, v, c);
    } else if (kind == QLatin1String("cbo")) {
        p.enabled(box, true);
        p.selectText(box, QString::number(v));
    } else if (kind == QLatin1String("chk")) {
        showCheckKind(p, row, v, nullptr);
    } else if (kind == QLatin1String("sld")) {
        sliderQuietly(p, row, v);
    } else if (kind == QLatin1String("lst")) {
        // Refilled first, so that no earlier chassis' captions or removals stay behind.
        const im::Control* list = im::Find_Control(box);
        p.entries(box, Chassis_Entries(list ? list->entries : std::vector<im::Entry>{}, row.OptCaption, row.OptDisable));
        p.selectData(box, v);
    }
    p.itemShown();
    p.enabled(arrayMember(kFrame, n), true);
}

// The group a member belongs to: "optIR(3)" -> "optIR".
QString groupOf(const QString& name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    return open < 0 ? QString() : name.left(open);
}

int findEntry(const std::vector<im::Entry>& entries, const QString& text)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].text == text)
            return static_cast<int>(i);
    return -1;
}

} // namespace

std::map<QString, PaintedControl> Painted_Controls(const std::vector<ItemPaint>& items)
{
    std::map<QString, PaintedControl> out;
    for (const ItemPaint& item : items) {
        for (const PaintStep& s : item.steps) {
            if (s.kind == PaintKind::Exclusive || s.kind == PaintKind::Coupled || s.kind == PaintKind::ItemShown)
                continue; // no part of a control to show
            const QString name =
                s.kind == PaintKind::IndexText || s.kind == PaintKind::IndexLook ? arrayMember(QStringLiteral("txtIndex"), s.number)
                                                                                 : s.name;
            PaintedControl& c = out[name];
            switch (s.kind) {
            case PaintKind::Enabled:
                c.enabled = s.on;
                break;
            case PaintKind::Shown:
                c.shown = s.on;
                break;
            case PaintKind::Caption:
            case PaintKind::IndexText:
                c.text = s.text;
                break;
            case PaintKind::IndexLook:
                c.active = s.on;
                break;
            case PaintKind::Check:
                c.check = s.number == 0 || s.number == 1 ? s.number : 2;
                c.checked = s.number != 0; // a grey box counts as on, as for Qt
                break;
            case PaintKind::Checked: {
                c.checked = s.on;
                const im::Control* group = im::Find_Control(groupOf(name));
                if (s.on && group && group->type == im::ControlType::OptionGroup)
                    for (const im::Member& m : group->members)
                        if (const QString other = arrayMember(group->name, m.index); other != name)
                            out[other].checked = false;
                break;
            }
            case PaintKind::Exclusive:
            case PaintKind::Coupled:
            case PaintKind::ItemShown:
                break;
            case PaintKind::Entries:
                c.entries = s.entries;
                c.current = s.entries.empty() ? -1 : 0; // a refilled combo shows its first entry
                c.shownText.reset();
                break;
            case PaintKind::AddEntries:
                if (c.entries) {
                    c.entries->insert(c.entries->end(), s.entries.begin(), s.entries.end());
                    if (c.current == -1 && !c.entries->empty())
                        c.current = 0;
                }
                break;
            case PaintKind::RemoveAt:
                if (c.entries && s.number < static_cast<int>(c.entries->size())) {
                    c.entries->erase(c.entries->begin() + s.number);
                    // The combo keeps showing the entry it showed, or the next one when that went.
                    if (c.current && *c.current > s.number)
                        --*c.current;
                    if (c.current && *c.current >= static_cast<int>(c.entries->size()))
                        c.current = static_cast<int>(c.entries->size()) - 1;
                }
                break;
            case PaintKind::SelectText:
                if (c.entries)
                    c.current = findEntry(*c.entries, s.text);
                else
                    c.shownText = s.text;
                break;
            case PaintKind::Position:
                if (c.entries)
                    c.current = s.number >= 0 && s.number < static_cast<int>(c.entries->size()) ? s.number : -1;
                else
                    c.current = s.number;
                c.shownText.reset();
                break;
            case PaintKind::SelectData: {
                c.enabled = true;
                if (!c.entries) {
                    c.selectedData = s.number;
                    break;
                }
                c.current = -1;
                for (std::size_t i = 0; i < c.entries->size(); ++i)
                    if ((*c.entries)[i].data == s.number) {
                        c.current = static_cast<int>(i);
                        break;
                    }
                break;
            }
            case PaintKind::Slider:
                c.slider = s.number;
                break;
            }
        }
    }
    return out;
}

std::vector<int> Group_Member_Indexes(const QString& group)
{
    std::vector<int> out;
    if (const im::Control* c = im::Find_Control(group))
        for (const im::Member& m : c->members)
            out.push_back(m.index);
    std::sort(out.begin(), out.end());
    return out;
}

bool Secondary_Part_Unsupported(const MenuRow& row)
{
    const int n = row.MenuNum;
    if (n != 20 && n != 27 && n != 35 && n != 87 && n != 93 && n != 113)
        return false;
    if (!row.Iactive || row.BoxName.isEmpty())
        return n == 113;
    return Disabled_Options(Group_Member_Indexes(row.BoxName), row.OptDisable).outside;
}

ProfilePaint Paint_Profile(std::vector<MenuRow> rows, bool applyDefaults, bool domainName)
{
    // Rows read before any default is applied: #4 and #104 use #6 and #103 as stored.
    const auto stored = [&rows](int n) {
        const MenuRow* r = Find_Menu_Row(rows, n);
        return r ? std::optional<MenuRow>(*r) : std::nullopt;
    };
    const std::optional<MenuRow> row6 = stored(6);
    const std::optional<MenuRow> row103 = stored(103);
    const std::optional<MenuRow> row122 = stored(122);
    PaintContext context;
    context.item6 = row6 ? row6->InsVal.value_or(row6->InsDefault) : 0;
    context.item103 = row103 ? row103->InsVal.value_or(row103->InsDefault) : 0;
    context.item122 = row122 ? &*row122 : nullptr;
    context.domainName = domainName;

    ProfilePaint out;
    bool consumed122 = false;
    for (MenuRow& row : rows) {
        const int n = row.MenuNum;
        ItemPaint item{n, {}};
        Painter p(item.steps);
        if (n == 122) {
            // Shown with #121; greyed here when #121 did not take it.
            if (!consumed122)
                p.indexLook(122, false);
            out.items.push_back(std::move(item));
            continue;
        }
        if (!row.BoxName.isEmpty())
            resetItem(p, row);
        if (applyDefaults) {
            row.InsVal = row.InsDefault;
            out.defaulted.push_back(n);
        }
        if (row.Iactive && !row.BoxName.isEmpty()) {
            showItem(p, row, context);
            consumed122 = consumed122 || n == 121;
        }
        out.items.push_back(std::move(item));
    }
    return out;
}

} // namespace tavro
