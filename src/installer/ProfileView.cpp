#include "installer/ProfileView.h"

#include "installer/ProfileWords.h"

#include "format/BonusRecords.h"
#include "installer/BonusView.h"
#include "installer/ChassisTemplates.h"
#include "installer/CoupledValues.h"
#include "installer/DefaultMarks.h"
#include "installer/ItemDecoding.h"
#include "installer/ItemRules.h"
#include "installer/MenuRows.h"
#include "installer/ProfileText.h"
#include "installer/TemplateTables.h"
#include "installer/WorkingProfile.h"
#include "shell/Reference.h"
#include "store/Db.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace tavro {

namespace {

// ---------------------------------------------------------------- words of values

QString noOption(int value)
{
    return QStringLiteral("no option (value %1)").arg(value);
}

QString noEntry(int value, const char* what = "value")
{
    return QStringLiteral("no entry (%1 %2)").arg(QLatin1String(what)).arg(value);
}

const QString kNoneChecked = QStringLiteral("none checked");

// The catalogue's text of a label, sub-frame or check box, or of member `index` of a label
// array.
QString captionOf(const char* name, int index = -1)
{
    const im::Control* c = im::Find_Control(QString::fromLatin1(name));
    if (!c)
        return {};
    if (index < 0)
        return im::Plain_Caption(c->caption);
    for (const im::Member& m : c->members)
        if (m.index == index)
            return m.caption;
    return {};
}

const im::Member* memberOf(const im::Control* group, int index)
{
    if (!group)
        return nullptr;
    for (const im::Member& m : group->members)
        if (m.index == index)
            return &m;
    return nullptr;
}

std::vector<int> memberIndexes(const im::Control* group)
{
    std::vector<int> out;
    if (group)
        for (const im::Member& m : group->members)
            out.push_back(m.index);
    return out;
}

bool contains(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// An option group or check-box group as a chassis shows it: its captions (OptCaption) and
// the members it hides (OptDisable).
struct GroupView {
    const im::Control* control = nullptr;
    QString optCaption;
    DisabledOptions disabled;

    GroupView(const QString& name, const QString& captions, const QString& optDisable)
        : control(im::Find_Control(name)), optCaption(captions),
          disabled(Disabled_Options(memberIndexes(control), optDisable))
    {
    }

    // What member `index` reads as, `value` being the stored value that switched it on.
    // `firstCaption` replaces the caption of member 0 when not empty.
    QString option(int index, int value, const QString& firstCaption = {}) const
    {
        const im::Member* m = memberOf(control, index);
        if (!m)
            return noOption(value);
        QString text =
            im::Plain_Caption(index == 0 && !firstCaption.isEmpty() ? firstCaption : Member_Caption(*m, optCaption)).trimmed();
        if (!m->group.isEmpty())
            text += QStringLiteral(" (%1)").arg(m->group);
        if (contains(disabled.hidden, index))
            text += QStringLiteral(" (hidden, value %1)").arg(value);
        return text;
    }
    bool has(int index) const { return memberOf(control, index) != nullptr; }
    QString caption(int index) const
    {
        const im::Member* m = memberOf(control, index);
        return m ? Member_Caption(*m, optCaption) : QString();
    }

    // The captions of the checked boxes the chassis shows: box k checked for bit k of
    // `value`; a box standing for every bit (#42's "All Inputs") checked at 255.
    QString checked(int value) const
    {
        if (!control)
            return kNoneChecked;
        QStringList parts;
        for (const im::Member& m : control->members) {
            const bool on = m.index < 8 ? ((value >> m.index) & 1) != 0 : value == 255;
            if (on && !contains(disabled.hidden, m.index))
                parts << im::Plain_Caption(Member_Caption(m, optCaption)).trimmed() +
                             (m.group.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m.group));
        }
        return parts.isEmpty() ? kNoneChecked : parts.join(QStringLiteral(", "));
    }
};

// The text of the entry shown: the entry with that text, position or item data.
QString entryWithText(const std::vector<im::Entry>& entries, const QString& text, const QString& missing)
{
    for (const im::Entry& e : entries)
        if (e.text == text)
            return text;
    return missing;
}

QString entryAt(const std::vector<im::Entry>& entries, int position, int value)
{
    return position >= 0 && position < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(position)].text
                                                                        : noEntry(value);
}

QString entryWithData(const std::vector<im::Entry>& entries, int data, int value)
{
    for (const im::Entry& e : entries)
        if (e.data == data)
            return e.text;
    return noEntry(value);
}

const std::vector<im::Entry>& entriesOf(const char* name)
{
    static const std::vector<im::Entry> none;
    const im::Control* c = im::Find_Control(QString::fromLatin1(name));
    return c ? c->entries : none;
}

QString joined(const QStringList& parts)
{
    return parts.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------- the profile as the window holds it

// A chassis' rows after the profile is taken from the configuration list, and what decides
// how the window shows them.
struct Profile {
    int chassis = 0;
    int version = 0;
    bool registered = true;
    bool domainName = false;          // the server is given by its name (Domain_Name_Mode)
    std::vector<MenuRow> items;       // item order
    std::vector<BonusRow> bonus;      // Category order
    std::vector<std::pair<int, int>> bonusKeys; // the bonus template's rows in Category order
    bool bonusShown = false;          // words for the bonus frames are wanted
    std::map<int, QString> meanings;  // the words of each item with a line

    // What item n's control shows: its words while the chassis has it, else `inactive`.
    QString shown(int n, const QString& inactive) const
    {
        const auto it = meanings.find(n);
        return it != meanings.end() ? it->second : inactive;
    }

    const MenuRow* row(int n) const
    {
        return Find_Menu_Row(items, n);
    }
    MenuRow* row(int n) { return const_cast<MenuRow*>(std::as_const(*this).row(n)); }
    int value(int n) const
    {
        const MenuRow* r = row(n);
        return r ? r->InsVal.value_or(r->InsDefault) : 0;
    }
    bool active(int n) const
    {
        const MenuRow* r = row(n);
        return r && r->Iactive && !r->BoxName.isEmpty();
    }
};

bool filled(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

// The blank rows of the empty database with a chassis' templates over them: what "<<" leaves
// in the working store before the profile's values, the same for every profile of the
// chassis.
struct ChassisRows {
    std::vector<MenuRow> items;
    std::vector<BonusRow> bonus;
    std::vector<std::pair<int, int>> bonusKeys; // the bonus template's rows in Category order
    std::set<int> categories;                   // the categories the bonus template knows
    std::map<std::pair<int, int>, std::size_t> bonusAt; // bonus rows by (CategoryID, CateNum)
};

ChassisRows chassisRows(const Session& s, const TemplateTables& tables)
{
    // The blank rows are read once per reference scope too.
    using Blank = std::shared_ptr<const std::pair<std::vector<MenuRow>, std::vector<BonusRow>>>;
    const Blank blank = Remember_Reference<Blank>(s, "blank profile rows", [&](SQLite::Database&) {
        return std::make_shared<const std::pair<std::vector<MenuRow>, std::vector<BonusRow>>>(
            Read_Menu_Rows(s.paths.empty), Read_Bonus_Rows(s.paths.empty));
    });
    ChassisRows c;
    c.items = blank->first;
    std::map<int, std::size_t> at;
    for (std::size_t i = 0; i < c.items.size(); ++i)
        at.emplace(c.items[i].MenuNum, i);
    for (const ItemTemplateRow& t : *tables.items) {
        const auto it = at.find(t.menuNum);
        if (it == at.end())
            continue;
        MenuRow& r = c.items[it->second];
        r.InsDefault = t.def.value_or(r.InsDefault);
        r.Iactive = t.active;
        if (t.active && t.caption)
            r.Caption = t.caption;
        if (t.active && filled(t.optDisable))
            r.OptDisable = *t.optDisable;
        if (t.active && filled(t.optCaption))
            r.OptCaption = *t.optCaption;
    }

    c.bonus = blank->second;
    for (std::size_t i = 0; i < c.bonus.size(); ++i)
        c.bonusAt.emplace(std::make_pair(c.bonus[i].CategoryID, c.bonus[i].CateNum), i);
    for (const BonusTemplateRow& t : *tables.bonus) {
        c.bonusKeys.emplace_back(t.category, t.cateNum);
        if (t.cateNum == 1)
            c.categories.insert(t.category);
        const auto it = c.bonusAt.find({t.category, t.cateNum});
        if (it == c.bonusAt.end())
            continue;
        BonusRow* r = &c.bonus[it->second];
        if (t.def)
            r->CateDefault = t.def;
        r->ValidCategory = t.valid;
        r->CateVal = r->CateDefault;
        r->CateActive = t.active;
        if (t.active && t.caption)
            r->Caption = t.caption;
        if (t.active && filled(t.optDisable))
            r->OptDisable = *t.optDisable;
        if (t.active && filled(t.optCaption))
            r->OptCaption = *t.optCaption;
    }
    return c;
}

// The chassis' rows, each active item holding the packet's byte and every other item its
// default.
void takeItems(Profile& p, const ChassisRows& c, QByteArrayView profile)
{
    p.items = c.items;
    for (MenuRow& r : p.items) {
        const int n = r.MenuNum;
        r.InsVal = r.Iactive && n >= 1 && n < profile.size() ? static_cast<int>(static_cast<unsigned char>(profile[n]))
                                                             : r.InsDefault;
        // A byte 27 of 254 was read as 2 when the file was listed.
        if (n == 27 && r.Iactive && r.InsVal == 254)
            r.InsVal = 2;
    }
}

// The chassis' bonus rows with their defaults, then the values of the records of the
// categories the chassis knows.
void takeBonus(Profile& p, const ChassisRows& c, const BonusRecords& records)
{
    p.bonus = c.bonus;
    p.bonusKeys = c.bonusKeys;
    const BonusRecordRows values = Bonus_Record_Rows(records, c.categories);
    for (const BonusRowValue& v : values.rows) {
        if (const auto it = c.bonusAt.find({v.category, v.position}); it != c.bonusAt.end()) {
            BonusRow& r = p.bonus[it->second];
            if (v.value)
                r.CateVal = v.value;
            else
                r.CateTxt = v.text;
        }
    }
    p.domainName = values.domainName;
}

// ---------------------------------------------------------------- menu items

QString sliderWords(int item, int v, const im::Control* slider)
{
    if (item == 7 && v == 255)
        return captionOf("chkStartVol");
    if (item == 120 && v == 0)
        return captionOf("chkPsdoPwrOff");
    if (!slider || v < slider->minimum || v > slider->maximum)
        return QStringLiteral("out of range (value %1)").arg(v);
    if (item == 7 || item == 8 || item == 9)
        return QStringLiteral("%1 (%2 %)").arg(v).arg(Displayed_Volume(v));
    return QString::number(v);
}

// #20: the IR mode, and the bed number and speaker while the window offers them. Hospital
// mode (#27) takes over the Pellin mode: its caption reads "Disabled" then and its parts are
// switched off.
QString irControlWords(const Profile& p, const MenuRow& r, int v)
{
    const GroupView ir(QStringLiteral("optIR"), r.OptCaption, r.OptDisable);
    const IrControl parts = IR_Control_Parts(v);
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
        for (int i = 1; i <= IR_Bed_Count(parts.mode); ++i)
            beds.push_back({QString::number(i), i});
        out << captionOf("lblIRbed") + QLatin1Char(' ') + entryAt(beds, parts.bed, v);
    }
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
    if (!hosp.disabled.outside && (parts.mode == 1 || parts.mode == 2)) {
        out << entryWithData(entriesOf("lstPillowSpkVolt"), parts.voltage, v);
        out << GroupView(QStringLiteral("optHospSpkr"), {}, {}).option(parts.speaker, v);
    }
    return joined(out);
}

// #35, #87, #93, #113: the option, and the check box in a spare bit while it is offered.
QString subOptionWords(const MenuRow& r, int v)
{
    const int n = r.MenuNum;
    const GroupView group(r.BoxName, r.OptCaption, r.OptDisable);
    const int k = Option_Member(n, v);
    if (!group.has(k))
        return noOption(v);
    QStringList out{group.option(k, v)};
    const char* check = n == 35 ? "chkHPDHDMI1" : n == 87 ? "chkRGBAutoAdj" : n == 93 ? "chkRJPScaler" : "chkJXQDisable";
    // #113's box keeps its state with any panel type; the others are cleared by "Disabled".
    if (!group.disabled.outside && (n == 113 || k != 0)) {
        const int state = Sub_Option_Check_State(n, v);
        if (state == 1)
            out << captionOf(check);
        else if (state > 1)
            out << captionOf(check) + QStringLiteral(" (grey)");
    }
    return joined(out);
}

QString backlightWords(const Profile& p, const MenuRow& r, int v)
{
    if (v >= 201)
        return GroupView(QStringLiteral("optBacklight"), {}, r.OptDisable).option(Option_Member(99, v), v);
    const std::vector<im::Entry> levels = im::Backlight_Entries(p.chassis, p.version);
    const QString level = entryWithText(levels, QString::number(v), {});
    if (level.isEmpty())
        return noEntry(v);
    // Beside a level of the long list the label tells a static level from a dynamic one.
    int count = 0;
    for (const im::Entry& e : levels)
        count += e.data != im::kNoValue;
    return (count > 5 ? Backlight_Level_Caption(v) : captionOf("lblBacklight")) + QLatin1Char(' ') + level;
}

// ---------------------------------------------------------------- the items' own rules

// An item whose words follow a rule of its own rather than its control's kind. Each rule is
// written once, here, by name; an item not in the table is told by its control's kind
// (kindWords).
struct MeaningRule {
    int item;
    const char* rule; // what the rule does, for a reader of the table
    QString (*meaning)(const Profile& p, const MenuRow& r, int v);
};

QString positionEntry(const char* box, int v)
{
    return entryAt(entriesOf(box), v, v);
}

QString startChannelWords(const Profile& p, const MenuRow& r, int v)
{
    std::vector<im::Entry> entries = Chassis_Entries(entriesOf("cboStartChannel"), {}, r.OptDisable);
    const std::vector<im::Entry> more = Virtual_Start_Channels(p.value(103));
    entries.insert(entries.end(), more.begin(), more.end());
    const bool channel = Start_Channel_Kind(v) == StartChannel::Channel;
    const int number = Start_Channel_Number(v, p.value(6));
    return entryWithText(entries, Start_Channel_Text(v, p.value(6)), channel ? noEntry(number, "channel") : noEntry(v));
}

QString audioMenuWords(const Profile&, const MenuRow& r, int v)
{
    const std::vector<im::Entry> modes = Chassis_Entries(entriesOf("cboDisAudioMenu"), {}, r.OptDisable);
    QStringList out{entryAt(modes, Audio_Mode_Position(v), v)};
    if (Audio_Menu_Disabled(v))
        out << captionOf("chkDisAudioMenu");
    return joined(out);
}

const MeaningRule kMeaningRules[] = {
    {1, "entry at the value's position", [](const Profile&, const MenuRow&, int v) { return positionEntry("cboPM", v); }},
    {4, "start channel: #6 for channels above 255, #103's virtual channels, the chassis' removals", &startChannelWords},
    {20, "IR mode with bed number and speaker, Pellin mode taken over by #27", &irControlWords},
    {22, "entry at the value's position", [](const Profile&, const MenuRow&, int v) { return positionEntry("cboMaxHours", v); }},
    {27, "hospital mode with pillow-speaker voltage and speaker", [](const Profile&, const MenuRow& r, int v) { return hospitalWords(r, v); }},
    {35, "option with its check box in a spare bit", [](const Profile&, const MenuRow& r, int v) { return subOptionWords(r, v); }},
    {49, "audio mode with the menu's disable box", &audioMenuWords},
    {86, "entry at the value's position", [](const Profile&, const MenuRow&, int v) { return positionEntry("cboVideoMuteTime", v); }},
    {87, "option with its check box in a spare bit", [](const Profile&, const MenuRow& r, int v) { return subOptionWords(r, v); }},
    {93, "option with its check box in a spare bit", [](const Profile&, const MenuRow& r, int v) { return subOptionWords(r, v); }},
    {99, "back-light level of the chassis' list, or a dynamic mode", &backlightWords},
    {104, "ATSC minor number with #6", [](const Profile& p, const MenuRow&, int v) {
         const int minor = Start_Minor_Number(v, p.value(6));
         return entryWithText(entriesOf("cboATSCMinor"), QString::number(minor), noEntry(minor, "minor"));
     }},
    {113, "option with its check box in a spare bit", [](const Profile&, const MenuRow& r, int v) { return subOptionWords(r, v); }},
    {119, "data channel, the server by address or by name", [](const Profile& p, const MenuRow& r, int v) {
         return entryWithText(Chassis_Entries(entriesOf("cboDataChannel"), {}, r.OptDisable), Data_Channel_Text(v, p.domainName),
                              noEntry(v));
     }},
    {121, "wake hour or OFF", [](const Profile&, const MenuRow&, int v) {
         return entryWithText(entriesOf("cboRFWakeHr"), Wake_Hour_Text(v), noEntry(v));
     }},
    {122, "wake minute of the chassis' list", [](const Profile&, const MenuRow& r, int v) {
         return entryWithText(Chassis_Entries(entriesOf("cboRFWakeMin"), {}, r.OptDisable), QString::number(v), noEntry(v));
     }},
};

const MeaningRule* meaningRule(int item)
{
    for (const MeaningRule& rule : kMeaningRules)
        if (rule.item == item)
            return &rule;
    return nullptr;
}

// The words of an item by its control's kind.
QString kindWords(const MenuRow& r, int v)
{
    const int n = r.MenuNum;
    const QString kind = r.BoxName.left(3);
    if (kind == QLatin1String("opt"))
        return GroupView(r.BoxName, r.OptCaption, r.OptDisable).option(Option_Member(n, v), v);
    if (kind == QLatin1String("chk"))
        return GroupView(r.BoxName, r.OptCaption, r.OptDisable).checked(v);
    if (kind == QLatin1String("sld"))
        return sliderWords(n, v, im::Find_Control(r.BoxName));
    const im::Control* box = im::Find_Control(r.BoxName);
    const std::vector<im::Entry> entries = box ? box->entries : std::vector<im::Entry>{};
    if (kind == QLatin1String("lst"))
        return entryWithData(Chassis_Entries(entries, r.OptCaption, r.OptDisable), v, v);
    if (kind == QLatin1String("cbo"))
        return entryWithText(entries, QString::number(v), noEntry(v));
    return QString::number(v);
}

QString itemMeaning(const Profile& p, const MenuRow& r)
{
    const int v = r.InsVal.value_or(r.InsDefault);
    if (const MeaningRule* rule = meaningRule(r.MenuNum))
        return rule->meaning(p, r, v);
    return kindWords(r, v);
}

// A start volume (#7) or minimum volume (#8) above the maximum volume (#9), which the TV
// takes instead: " (above the maximum 16)".
QString volumeLimitWords(const Profile& p, int n)
{
    if ((n != 7 && n != 8) || !p.active(9))
        return {};
    const std::optional<int> maximum = Volume_Above_Maximum(p.value(n), p.value(9));
    return maximum ? QStringLiteral(" (above the maximum %1)").arg(*maximum) : QString();
}

// A starting aux source that an active Remote Jack Pack takes over gives way while the
// profile is loaded, and the window stores the new one: "Component 1", or "RGB 2" where the
// chassis hides "Component 1".
void rjpTakesAuxSource(Profile& p)
{
    const MenuRow* rjp = p.row(93);
    MenuRow* aux = p.row(46);
    if (!rjp || !aux || !p.active(93) || !p.active(46))
        return;
    const int k = p.value(93) & 3;
    const GroupView group(rjp->BoxName, rjp->OptCaption, rjp->OptDisable);
    if (k == 0 || (group.disabled.outside && !group.has(k)))
        return;
    const int source = p.value(46);
    if (source != 1 && source != 3 && source != 4 && source != 255)
        return;
    const GroupView sources(aux->BoxName, aux->OptCaption, aux->OptDisable);
    aux->InsVal = contains(sources.disabled.hidden, 6) ? 7 : 6;
}

// Whether the window shows each item's mark once the profile is loaded: the items that
// differ from their default, less those the start channel (#46, #104) and the data channel
// (#98, #121, #122) leave unavailable or without their mark.
std::map<int, bool> itemMarks(const Profile& p)
{
    std::map<int, bool> marks;
    const MenuRow* row6 = p.row(6);
    for (const MenuRow& r : p.items)
        if (!r.BoxName.isEmpty() && r.Iactive)
            marks[r.MenuNum] = Differs_From_Default(r, row6);

    // The start channel's list shows "Last Channel" while #4 is inactive; an entry it lacks
    // leaves the marks as they are.
    const QString start = p.shown(4, QStringLiteral("Last Channel"));
    if (const std::optional<StartChoice> choice = Start_Channel_Choice(start)) {
        if (choice->kind != StartKind::Channel)
            marks[104] = false;
        if (choice->kind != StartKind::AuxInput)
            marks[46] = false;
    }

    const QString data = p.shown(119, QStringLiteral("Disabled"));
    if (const std::optional<DataChannel> channel = Data_Channel_Choice(data)) {
        if (channel->kind == DataChannelKind::Disabled) {
            marks[98] = marks[121] = marks[122] = false;
        } else if (p.active(121) && Wake_Hour_Value(p.shown(121, {})) == 128) {
            marks[122] = false;
        }
    }
    return marks;
}

std::vector<ItemView> itemViews(const Profile& p)
{
    const std::map<int, bool> marks = itemMarks(p);
    std::vector<ItemView> lines;
    for (const MenuRow& r : p.items) {
        const int n = r.MenuNum;
        if (!p.active(n) || !im::Find_Menu_Item(n))
            continue;
        if (n == 122 && !p.active(121)) // the minute is shown with the hour only
            continue;
        ItemView line;
        line.item = n;
        line.label = Index_Text(n, r.Caption).trimmed();
        const QString number = QStringLiteral("#%1").arg(n);
        if (!line.label.startsWith(number) || (line.label.size() > number.size() && line.label[number.size()].isDigit()))
            line.label = number + QLatin1Char(' ') + line.label;
        line.meaning = p.meanings.at(n);
        const auto mark = marks.find(n);
        line.mark = p.registered && mark != marks.end() && mark->second;
        lines.push_back(line);
    }
    return lines;
}

// ---------------------------------------------------------------- bonus frames

// What the bonus frames' marks take from the items, as the window shows them.
BonusMarkItems bonusMarkItems(const Profile& p)
{
    BonusMarkItems items;
    items.startChannel = p.shown(4, {});
    items.dataChannel = p.shown(119, QStringLiteral("Disabled"));
    for (const MenuRow& r : p.items) {
        items.shownBefore119 = items.shownBefore119 || (r.MenuNum < 119 && p.active(r.MenuNum));
        items.anyShown = items.anyShown || p.active(r.MenuNum);
    }
    return items;
}

} // namespace

ProfileView Profile_View(const Session& s, int chassis, int version, QByteArrayView profile,
                         std::optional<QByteArrayView> bonusRecords)
{
    // The templates "<<" gives the window for this profile: a version-255 row serves every version.
    const ModelTemplates m = Find_Chassis_Templates(s, chassis, version);
    Profile p;
    p.chassis = chassis;
    p.version = version;
    p.registered = m.listed;

    // The chassis' rows are built once per pair of templates in a reference scope, from
    // tables each read once: every version of a chassis that shares its templates shares them.
    using Rows = std::shared_ptr<const ChassisRows>;
    const Rows rows = Remember_Reference<Rows>(
        s, "profile rows " + db::utf8(m.imTemplate) + "\n" + db::utf8(m.bonusTemplate),
        [&](SQLite::Database&) { return std::make_shared<const ChassisRows>(chassisRows(s, Template_Tables(s, m))); });
    takeItems(p, *rows, profile);

    if (bonusRecords) {
        p.bonusShown = true;
        // Read as the modified-value count reads a packet (a category 0 one byte long).
        const BonusRecords records = Parse_Bonus_Bytes(*bonusRecords);
        takeBonus(p, *rows, records);
    }
    rjpTakesAuxSource(p);
    for (const MenuRow& r : p.items)
        if (p.active(r.MenuNum))
            p.meanings[r.MenuNum] = itemMeaning(p, r) + volumeLimitWords(p, r.MenuNum);

    ProfileView out;
    out.registered = p.registered;
    out.items = itemViews(p);
    if (p.bonusShown)
        out.frames = Bonus_Frame_Views(p.bonus, p.bonusKeys, p.chassis, p.registered, bonusMarkItems(p));
    return out;
}

} // namespace tavro
