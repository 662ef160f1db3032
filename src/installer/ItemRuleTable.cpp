/*
 * Holds the per-item rules that go beyond a control kind. Each row of kItemRules gives an item
 * number, a description, an optional reset that runs after the generic reset, an optional show
 * that replaces the kind's show, and an optional third function that turns a value into words.
 * Item_Rule finds a row by linear search. The showing helpers record steps through a Painter, in
 * the order the window must take them. The word helpers read other items' stored values through
 * the ItemContext and build text from the catalogue's captions and entries.
 */
#include "installer/ItemRuleTable.h"

#include "installer/CoupledValues.h"
#include "installer/ItemDecoding.h"
#include "installer/ItemPainter.h"
#include "installer/ItemRules.h"
#include "installer/ItemWords.h"
#include "installer/ProfileWords.h"

namespace tavro {

namespace {

using paint::Painter;
using namespace words;

// ---------------------------------------------------------------- showing

// The labels an item's catalogue entry names (range and displayed-volume labels of sliders).
std::vector<QString> labelsOf(int item)
{
    // Only Label controls of the item's catalogue entry, in catalogue order; an item missing from
    // the catalogue gives none.
    std::vector<QString> out;
    if (const im::MenuItem* m = im::Find_Menu_Item(item))
        for (const im::Control& c : m->controls)
            if (c.type == im::ControlType::Label)
                out.push_back(c.name);
    return out;
}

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
    // label2 is read only when label1 is given. #86 passes null for both and enables no labels.
    if (label1)
        enableAll(p, {label1, label2}, true);
}

// An option group whose item packs a check box in spare bits: the box is shown (or the
// chassis lacks it) and the sub-option handler runs for the member decoded.
void showSubOption(Painter& p, int item, int v, bool unsupported)
{
    // Any item other than 35 and 87 gets the scaler frame and check box, which #93 uses.
    const QString frame = item == 35 ? QStringLiteral("fraHPDHDMI1")
                          : item == 87 ? QStringLiteral("fraRGBAutoAdj")
                                       : QStringLiteral("fraRJPScaler");
    const QString check = item == 35 ? QStringLiteral("chkHPDHDMI1")
                          : item == 87 ? QStringLiteral("chkRGBAutoAdj")
                                       : QStringLiteral("chkRJPScaler");
    // When the chassis lacks the check box, its frame is hidden and neither the box state nor the
    // coupled handler is recorded.
    p.shown(frame, !unsupported);
    if (!unsupported) {
        p.check(check, Sub_Option_Check_State(item, v));
        p.shown(check, true);
        // The coupled handler runs for the option member in the low two bits: value 6 gives member
        // 2.
        p.coupled(item, v & 3);
    }
}

// A volume slider (#7, #8, #9): its labels, and the volume the TV displays beside it.
void showVolume(Painter& p, const MenuRow& r, int v, const char* converted)
{
    enableLabels(p, r.MenuNum, true);
    // The displayed volume beside the slider: value 32 gives (6400 + 63) / 126 = 51.
    p.caption(QString::fromLatin1(converted), QString::number(Displayed_Volume(v)));
    // The slider is set after the caption, without raising its handlers.
    paint::sliderQuietly(p, r, v);
}

// ---------------------------------------------------------------- telling

// #20: the IR mode, and the bed number and speaker while the window offers them. Hospital
// mode (#27) takes over the Pellin mode: its caption reads "Disabled" then and its parts are
// switched off.
QString irControlWords(const ItemContext& p, const MenuRow& r, int v)
{
    const GroupView ir(QStringLiteral("optIR"), r.OptCaption, r.OptDisable);
    const IrControl parts = IR_Control_Parts(v);
    // A decoded mode that the group view does not have reads as noOption's words for the raw
    // value.
    if (!ir.has(parts.mode))
        return noOption(v);
    const QString disabled = QStringLiteral("Disabled");
    QString first = ir.caption(0);
    bool bed = true, speaker = false;
    // The mode as it is switched on.
    if (parts.mode == 0)
        speaker = bed = first != disabled;
    // Then hospital mode, as loading leaves it.
    const int hospital = p.value(27) & 3;
    if (hospital == 1 || hospital == 2) {
        first = disabled;
        if (parts.mode == 0)
            bed = false;
        speaker = false;
    } else if (hospital == 0) {
        first = p.active(27) ? captionOf("optIR", 0) : disabled;
        if (parts.mode == 0)
            speaker = bed = first != disabled;
    }
    QStringList out{ir.option(parts.mode, v, first)};
    if (bed) {
        std::vector<im::Entry> beds;
        // The beds are numbered 1..count with their number as data: mode 1 gives nine entries, and
        // mode 3 gives none, so any bed reads as missing.
        for (int i = 1; i <= IR_Bed_Count(parts.mode); ++i)
            beds.push_back({QString::number(i), i});
        out << captionOf("lblIRbed") + QLatin1Char(' ') + entryAt(beds, parts.bed, v);
    }
    // The speaker is named only while the chassis keeps the IR speaker, that is, while no
    // OptDisable number lies outside optIR.
    if (speaker && !ir.disabled.outside)
        out << GroupView(QStringLiteral("optIRSpkr"), {}, {}).option(parts.speaker, v);
    return joined(out);
}

// #27: the mode, and with a bed the pillow-speaker voltage and the speaker.
QString hospitalWords(const MenuRow& r, int v)
{
    const GroupView hosp(QStringLiteral("optHosp"), r.OptCaption, r.OptDisable);
    const HospitalMode parts = Hospital_Mode_Parts(v);
    if (!hosp.has(parts.mode))
        return noOption(v);
    QStringList out{hosp.option(parts.mode, v)};
    // The voltage and speaker are told only for modes 1 and 2, and only when the chassis keeps the
    // secondary part.
    if (!hosp.disabled.outside && (parts.mode == 1 || parts.mode == 2)) {
        out << entryWithData(entriesOf("lstPillowSpkVolt"), parts.voltage, v);
        out << GroupView(QStringLiteral("optHospSpkr"), {}, {}).option(parts.speaker, v);
    }
    return joined(out);
}

// #35, #87, #93, #113: the option, and the check box in a spare bit while it is offered.
QString subOptionWords(const ItemContext&, const MenuRow& r, int v)
{
    const int n = r.MenuNum;
    const GroupView group(r.BoxName, r.OptCaption, r.OptDisable);
    const int k = Option_Member(n, v);
    if (!group.has(k))
        return noOption(v);
    QStringList out{group.option(k, v)};
    // Any item other than 35, 87 and 93 uses the access-code box, which is #113's.
    const char* check = n == 35 ? "chkHPDHDMI1" : n == 87 ? "chkRGBAutoAdj" : n == 93 ? "chkRJPScaler" : "chkJXQDisable";
    // #113's box keeps its state with any panel type; the others are cleared by "Disabled".
    if (!group.disabled.outside && (n == 113 || k != 0)) {
        const int state = Sub_Option_Check_State(n, v);
        // State 1 adds the box's caption, any state above 1 adds it marked grey, and 0 adds
        // nothing.
        if (state == 1)
            out << captionOf(check);
        else if (state > 1)
            out << captionOf(check) + QStringLiteral(" (grey)");
    }
    return joined(out);
}

QString backlightWords(const ItemContext& p, const MenuRow& r, int v)
{
    // Values from 201 up are automatic modes told as options: 202 gives member 1 of optBacklight,
    // 255 member 2, and other values -1.
    if (v >= 201)
        return GroupView(QStringLiteral("optBacklight"), {}, r.OptDisable).option(Option_Member(99, v), v);
    const std::vector<im::Entry> levels = im::Backlight_Entries(p.chassis, p.version);
    // A level is matched by entry text equal to its number, within the chassis and version's list.
    const QString level = entryWithText(levels, QString::number(v), {});
    if (level.isEmpty())
        return noEntry(v);
    // Beside a level of the long list the label tells a static level from a dynamic one.
    int count = 0;
    // Entries with a real data value are counted; more than five switches the label to
    // Backlight_Level_Caption's static or dynamic wording.
    for (const im::Entry& e : levels)
        count += e.data != im::kNoValue;
    return (count > 5 ? Backlight_Level_Caption(v) : captionOf("lblBacklight")) + QLatin1Char(' ') + level;
}

QString positionEntry(const char* box, int v)
{
    // v serves as both the position looked up and the number reported when no entry sits there.
    return entryAt(entriesOf(box), v, v);
}

QString startChannelWords(const ItemContext& p, const MenuRow& r, int v)
{
    // The same list the show builds: the catalogue entries minus the chassis' removals, then
    // #103's virtual channels appended.
    std::vector<im::Entry> entries = Chassis_Entries(entriesOf("cboStartChannel"), {}, r.OptDisable);
    const std::vector<im::Entry> more = Virtual_Start_Channels(p.value(103));
    entries.insert(entries.end(), more.begin(), more.end());
    const bool channel = Start_Channel_Kind(v) == StartChannel::Channel;
    const int number = Start_Channel_Number(v, p.value(6));
    // When nothing matches, a channel-kind value reports its channel number derived with #6; any
    // other kind reports the raw value.
    return entryWithText(entries, Start_Channel_Text(v, p.value(6)), channel ? noEntry(number, "channel") : noEntry(v));
}

QString audioMenuWords(const ItemContext&, const MenuRow& r, int v)
{
    const std::vector<im::Entry> modes = Chassis_Entries(entriesOf("cboDisAudioMenu"), {}, r.OptDisable);
    // The mode is found by the position Audio_Mode_Position decodes, within the chassis' list; the
    // menu-disable flag adds the box's caption.
    QStringList out{entryAt(modes, Audio_Mode_Position(v), v)};
    if (Audio_Menu_Disabled(v))
        out << captionOf("chkDisAudioMenu");
    return joined(out);
}

// ---------------------------------------------------------------- the table

const ItemRule kItemRules[] = {
    {1, "power-management hours: an entry by position, with its labels",
     [](Painter& p, const MenuRow& r) {
         // Reset greys both labels and puts the combo back at its first entry.
         enableAll(p, {"lblPM", "lblPMHrs"}, false);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) {
         p.enabled(r.BoxName, true);
         showPosition(p, r, v, "lblPM", "lblPMHrs");
     },
     [](const ItemContext&, const MenuRow&, int v) { return positionEntry("cboPM", v); }},
    {4, "start channel: the chassis' removals, #103's virtual channels, #6 for channels above 255",
     [](Painter& p, const MenuRow& r) {
         enableAll(p, {"lblStartChannel", "lblStartAux"}, false);
         // The combo is refilled with the built-in entries before "Last Channel" is selected, so a
         // previous chassis' removals and virtual channels do not remain.
         p.rebuild(r.BoxName);
         p.selectText(r.BoxName, QStringLiteral("Last Channel"));
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext& c) {
         p.enabled(r.BoxName, true);
         // Removals come first because their positions count on the refilled list. #103's channels
         // are appended next, and the text is selected last so it can land on a virtual channel.
         p.removeDisabled(r.BoxName, r.OptDisable);
         p.append(r.BoxName, Virtual_Start_Channels(c.value(103)));
         p.selectText(r.BoxName, Start_Channel_Text(v, c.value(6)));
         p.enabled(QStringLiteral("lblStartChannel"), true);
     },
     &startChannelWords},
    {7, "start volume, or \"Use Last Volume\" at 255",
     [](Painter& p, const MenuRow&) {
         enableLabels(p, 7, false);
         p.enabled(QStringLiteral("chkStartVol"), false);
         p.check(QStringLiteral("chkStartVol"), 0);
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) {
         enableLabels(p, 7, true);
         p.enabled(QStringLiteral("chkStartVol"), true);
         // 255 stands for "Use Last Volume": the box is checked, the displayed-volume labels are
         // greyed and emptied, and the slider rests at 0.
         if (v == 255) {
             p.check(QStringLiteral("chkStartVol"), 1);
             enableAll(p, {"lblStVolDisplayed", "lblStVolConverted"}, false);
             p.caption(QStringLiteral("lblStVolConverted"), QString());
             paint::sliderQuietly(p, r, 0);
         } else {
             p.check(QStringLiteral("chkStartVol"), 0);
             p.caption(QStringLiteral("lblStVolConverted"), QString::number(Displayed_Volume(v)));
             paint::sliderQuietly(p, r, v);
         }
     },
     nullptr},
    {8, "minimum volume with the volume the TV displays",
     [](Painter& p, const MenuRow&) { enableLabels(p, 8, false); },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) { showVolume(p, r, v, "lblMinVolConverted"); },
     nullptr},
    {9, "maximum volume with the volume the TV displays",
     [](Painter& p, const MenuRow&) { enableLabels(p, 9, false); },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) { showVolume(p, r, v, "lblMaxVolConverted"); },
     nullptr},
    {20, "IR mode with its bed numbers and the IR speaker in spare bits",
     [](Painter& p, const MenuRow&) {
         enableAll(p, {"lblIRmode", "lblIRbed"}, false);
         p.position(QStringLiteral("cboIRbed"), 0);
         p.enabled(QStringLiteral("cboIRbed"), false);
         p.shown(QStringLiteral("fraIRSpkr"), false);
     },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         // These parts run after the chassis' removals are hidden and before the IR mode member is
         // switched on.
         paint::option(painter, row, value, [](Painter& p, const MenuRow&, int v, bool unsupported) {
             p.shown(QStringLiteral("fraIRSpkr"), !unsupported);
             if (!unsupported)
                 p.checked(paint::member(QStringLiteral("optIRSpkr"), IR_Control_Parts(v).speaker));
             enableAll(p, {"lblIRmode", "lblIRbed", "cboIRbed"}, true);
             std::vector<im::Entry> beds;
             // The bed count follows the mode in bits 4..5: value 16 gives mode 1 and nine beds,
             // "1" to "9".
             for (int i = 1; i <= IR_Bed_Count((v / 16) & 3); ++i)
                 beds.push_back({QString::number(i), i});
             p.entries(QStringLiteral("cboIRbed"), beds);
             // The bed combo is refilled before it is positioned; a bed position beyond the new
             // list shows nothing.
             p.position(QStringLiteral("cboIRbed"), IR_Control_Parts(v).bed);
         });
     },
     &irControlWords},
    {22, "maximum viewing hours: an entry by position, with its labels",
     [](Painter& p, const MenuRow& r) {
         enableAll(p, {"lblMaxHrs", "lblVHrs"}, false);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) {
         p.enabled(r.BoxName, true);
         showPosition(p, r, v, "lblMaxHrs", "lblVHrs");
     },
     [](const ItemContext&, const MenuRow&, int v) { return positionEntry("cboMaxHours", v); }},
    {27, "hospital mode with the pillow-speaker voltage and the speaker in spare bits",
     [](Painter& p, const MenuRow&) {
         p.enabled(QStringLiteral("lblPellinIRcodes"), false);
         p.shown(QStringLiteral("fraPillowSpkVolt"), false);
         p.shown(QStringLiteral("fraHospSpkr"), false);
     },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::option(painter, row, value, [](Painter& p, const MenuRow&, int v, bool unsupported) {
             p.enabled(QStringLiteral("lblPellinIRcodes"), true);
             p.shown(QStringLiteral("fraPillowSpkVolt"), !unsupported);
             p.shown(QStringLiteral("fraHospSpkr"), !unsupported);
             if (!unsupported) {
                 const HospitalMode parts = Hospital_Mode_Parts(v);
                 // The pillow-speaker voltage is selected by item data, not by position.
                 p.selectData(QStringLiteral("lstPillowSpkVolt"), parts.voltage);
                 p.checked(paint::member(QStringLiteral("optHospSpkr"), parts.speaker));
                 // The hospital handler runs for the mode in the low two bits, after the voltage
                 // and speaker are set.
                 p.coupled(27, v & 3);
             }
         });
     },
     [](const ItemContext&, const MenuRow& r, int v) { return hospitalWords(r, v); }},
    {35, "option with the HDMI 1 check box in a spare bit",
     [](Painter& p, const MenuRow&) {
         p.shown(QStringLiteral("chkHPDHDMI1"), false);
         p.shown(QStringLiteral("fraHPDHDMI1"), false);
     },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::option(painter, row, value, [](Painter& p, const MenuRow&, int v, bool u) { showSubOption(p, 35, v, u); });
     },
     &subOptionWords},
    {36, "third option hidden until the chassis shows it",
     [](Painter& p, const MenuRow& r) { p.shown(paint::member(r.BoxName, 2), false); }, nullptr,
     nullptr},
    {42, "input boxes with \"All Inputs\" standing for every input",
     [](Painter& p, const MenuRow&) { p.enabled(QStringLiteral("lblAIS"), false); },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::checks(painter, row, value, [](Painter& p, const MenuRow& r, int v) {
             // "All Inputs" (member 8) takes its state from All_Inputs_State. The count of 8 keeps
             // the bit loop from overwriting it.
             p.check(paint::member(r.BoxName, 8), All_Inputs_State(v));
             p.enabled(QStringLiteral("lblAIS"), true);
         }, 8); // "All Inputs" stands for every bit
     },
     nullptr},
    {49, "audio mode by position with the menu's disable box in bit 0",
     [](Painter& p, const MenuRow& r) {
         enableAll(p, {"lblDisAudioMenu", "chkDisAudioMenu"}, false);
         // The combo is refilled at reset, so show's removals start from the full list each time.
         p.rebuild(r.BoxName);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) {
         p.enabled(r.BoxName, true);
         // Removals go before positioning, so Audio_Mode_Position counts within the chassis' list.
         p.removeDisabled(r.BoxName, r.OptDisable);
         enableAll(p, {"lblDisAudioMenu", "chkDisAudioMenu"}, true);
         // Bit 0 of the value drives the menu-disable box.
         p.check(QStringLiteral("chkDisAudioMenu"), Audio_Menu_Disabled(v) ? 1 : 0);
         p.position(r.BoxName, Audio_Mode_Position(v));
     },
     &audioMenuWords},
    {77, "list refilled for every chassis",
     [](Painter& p, const MenuRow& r) { p.entries(r.BoxName, {}); }, nullptr,
     nullptr},
    {86, "video mute time: an entry by position",
     [](Painter& p, const MenuRow& r) { p.position(r.BoxName, 0); },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) {
         p.enabled(r.BoxName, true);
         showPosition(p, r, v, nullptr, nullptr);
     },
     [](const ItemContext&, const MenuRow&, int v) { return positionEntry("cboVideoMuteTime", v); }},
    {87, "option with the RGB auto-adjust check box in spare bits",
     [](Painter& p, const MenuRow&) {
         p.shown(QStringLiteral("chkRGBAutoAdj"), false);
         p.shown(QStringLiteral("fraRGBAutoAdj"), false);
     },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::option(painter, row, value, [](Painter& p, const MenuRow&, int v, bool u) { showSubOption(p, 87, v, u); });
     },
     &subOptionWords},
    {91, "third option hidden until the chassis shows it",
     [](Painter& p, const MenuRow& r) { p.shown(paint::member(r.BoxName, 2), false); }, nullptr,
     nullptr},
    {93, "Remote Jack Pack with the scaler check box in spare bits",
     [](Painter& p, const MenuRow& r) {
         // #93 hides its third member at reset; the option kind's "refresh" shows every member
         // again, and then the chassis' removals hide their own.
         p.shown(paint::member(r.BoxName, 2), false);
         p.shown(QStringLiteral("chkRJPScaler"), false);
         p.shown(QStringLiteral("fraRJPScaler"), false);
     },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::option(painter, row, value, [](Painter& p, const MenuRow&, int v, bool u) { showSubOption(p, 93, v, u); });
     },
     &subOptionWords},
    {96, "list refilled for every chassis",
     [](Painter& p, const MenuRow& r) { p.entries(r.BoxName, {}); }, nullptr,
     nullptr},
    {97, "speaker output, \"Line Out\" hidden when the chassis removes option 9",
     [](Painter& p, const MenuRow&) {
         p.enabled(QStringLiteral("lblSpkOut"), false);
         // The Line Out label is shown again at reset, so a previous chassis' hiding does not
         // carry over.
         p.shown(QStringLiteral("lblLineOut"), true);
         p.enabled(QStringLiteral("lblLineOut"), false);
     },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::option(painter, row, value, [](Painter& p, const MenuRow& r, int, bool) {
             p.enabled(QStringLiteral("lblSpkOut"), true);
             // Line Out is hidden when the OptDisable text holds the character 9; otherwise it is
             // enabled with the rest.
             if (r.OptDisable.contains(QLatin1Char('9')))
                 p.shown(QStringLiteral("lblLineOut"), false);
             else
                 p.enabled(QStringLiteral("lblLineOut"), true);
         });
     },
     nullptr},
    {99, "back-light level of the chassis' list, or an automatic mode as an option",
     [](Painter& p, const MenuRow&) {
         p.enabled(QStringLiteral("lblBacklight"), false);
         // At reset the automatic-mode options are disabled and switched off, along with the
         // label.
         p.optionState(QStringLiteral("disable"), QStringLiteral("optBacklight"));
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) {
         const QString options = QStringLiteral("optBacklight");
         p.enabled(r.BoxName, true);
         p.enabled(QStringLiteral("lblBacklight"), true);
         // A level below 201 is selected by its text in the combo, and the options stay enabled
         // but none is switched on. From 201 up, an option is switched on instead.
         if (v < 201) {
             p.selectText(r.BoxName, QString::number(v));
             p.optionState(QStringLiteral("refresh"), options);
             p.hideDisabled(options, r.OptDisable);
         } else {
             p.optionState(QStringLiteral("refresh"), options);
             p.hideDisabled(options, r.OptDisable);
             p.checked(paint::member(options, Option_Member(99, v)));
             // An automatic value without an option shows no level either.
             if (Option_Member(99, v) < 0)
                 p.position(r.BoxName, -1);
         }
     },
     &backlightWords},
    {101, "Bluetooth, its label hidden when the chassis removes option 1",
     [](Painter& p, const MenuRow&) {
         // The Bluetooth label is shown again at reset, so a previous chassis' hiding does not
         // carry over.
         p.shown(QStringLiteral("lblBluetooth"), true);
         p.enabled(QStringLiteral("lblBluetooth"), false);
     },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::checks(painter, row, value, [](Painter& p, const MenuRow& r, int) {
             if (r.OptDisable.contains(QLatin1Char('1')))
                 p.shown(QStringLiteral("lblBluetooth"), false);
             else
                 p.enabled(QStringLiteral("lblBluetooth"), true);
         });
     },
     nullptr},
    {104, "ATSC minor number with #6",
     [](Painter& p, const MenuRow& r) {
         p.enabled(QStringLiteral("lblStartMinor"), false);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext& c) {
         p.enabled(r.BoxName, true);
         // The minor number shown is derived from this value together with #6's stored value.
         p.selectText(r.BoxName, QString::number(Start_Minor_Number(v, c.value(6))));
         p.enabled(QStringLiteral("lblStartMinor"), true);
     },
     [](const ItemContext& c, const MenuRow&, int v) {
         const int minor = Start_Minor_Number(v, c.value(6));
         return entryWithText(entriesOf("cboATSCMinor"), QString::number(minor), noEntry(minor, "minor"));
     }},
    {110, "an entry by position while the chassis lacks the item",
     [](Painter& p, const MenuRow& r) { p.position(r.BoxName, 0); }, nullptr,
     nullptr},
    {113, "panel type with the access-code box in bit 7",
     [](Painter& p, const MenuRow&) {
         p.shown(QStringLiteral("txtJXQDisable"), false);
         p.shown(QStringLiteral("chkJXQDisable"), false);
     },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::option(painter, row, value, [](Painter& p, const MenuRow&, int v, bool unsupported) {
             p.shown(QStringLiteral("txtJXQDisable"), !unsupported);
             if (!unsupported)
                 p.check(QStringLiteral("chkJXQDisable"), Sub_Option_Check_State(113, v));
         });
     },
     &subOptionWords},
    {118, "power saving, its label with it",
     [](Painter& p, const MenuRow&) { p.enabled(QStringLiteral("lblPwrSave"), false); },
     [](Painter& painter, const MenuRow& row, int value, const ItemContext&) {
         paint::checks(painter, row, value, [](Painter& p, const MenuRow&, int) { p.enabled(QStringLiteral("lblPwrSave"), true); });
     },
     nullptr},
    {119, "data channel, the server by address or by name",
     [](Painter& p, const MenuRow& r) {
         p.rebuild(r.BoxName);
         p.position(r.BoxName, 0);
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext& c) {
         p.enabled(r.BoxName, true);
         p.removeDisabled(r.BoxName, r.OptDisable);
         p.selectText(r.BoxName, Data_Channel_Text(v, c.domainName));
     },
     [](const ItemContext& c, const MenuRow& r, int v) {
         return entryWithText(Chassis_Entries(entriesOf("cboDataChannel"), {}, r.OptDisable), Data_Channel_Text(v, c.domainName),
                              noEntry(v));
     }},
    {120, "pseudo power off, \"Off\" at 0",
     [](Painter& p, const MenuRow& r) {
         p.enabled(QStringLiteral("chkPsdoPwrOff"), false);
         // Reset leaves the slider at 1.
         p.slider(r.BoxName, 1);
     },
     [](Painter& p, const MenuRow& r, int v, const ItemContext&) {
         p.enabled(QStringLiteral("chkPsdoPwrOff"), true);
         // 0 means "Off": the box is checked and the slider is set to 1, since 0 has its own box.
         p.check(QStringLiteral("chkPsdoPwrOff"), v == 0 ? 1 : 0);
         paint::sliderQuietly(p, r, v == 0 ? 1 : v);
     },
     nullptr},
    {121, "wake hour or OFF, with #122's minute",
     [](Painter& p, const MenuRow&) { enableAll(p, {"cboRFWakeMin", "lblRFWakeMin", "lblRFWakeHr", "lblWakeColon"}, false); },
     [](Painter& p, const MenuRow& r, int v, const ItemContext& c) {
         p.enabled(r.BoxName, true);
         enableAll(p, {"cboRFWakeMin", "lblRFWakeMin", "lblRFWakeHr", "lblWakeColon"}, true);
         p.selectText(r.BoxName, Wake_Hour_Text(v));
         const QString minute = QStringLiteral("cboRFWakeMin");
         // The minute combo is refilled each time #121 shows, then takes #122's removals and
         // value. #122 is painted within #121's steps, which Paint_Profile then records as
         // consumed.
         p.rebuild(minute);
         // Without a #122 row, the minute combo keeps its full list and no minute is selected.
         if (const MenuRow* minuteRow = c.row(122)) {
             p.removeDisabled(minute, minuteRow->OptDisable);
             // A Null minute shows #122's default, as showItem does for other items.
             p.selectText(minute, QString::number(minuteRow->InsVal.value_or(minuteRow->InsDefault)));
         }
     },
     [](const ItemContext&, const MenuRow&, int v) {
         return entryWithText(entriesOf("cboRFWakeHr"), Wake_Hour_Text(v), noEntry(v));
     }},
    {122, "wake minute of the chassis' list, shown with #121", nullptr, nullptr,
     [](const ItemContext&, const MenuRow& r, int v) {
         return entryWithText(Chassis_Entries(entriesOf("cboRFWakeMin"), {}, r.OptDisable), QString::number(v), noEntry(v));
     }},
};

} // namespace

const ItemRule* Item_Rule(int item)
{
    // Linear search that returns the first row for the item. nullptr means the item is shown by
    // its control kind alone.
    for (const ItemRule& rule : kItemRules)
        if (rule.item == item)
            return &rule;
    return nullptr;
}

} // namespace tavro
