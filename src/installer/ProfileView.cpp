#include "installer/ProfileView.h"

#include "installer/ProfileWords.h"

#include "format/BonusRecords.h"
#include "installer/BonusMarks.h"
#include "installer/ChassisTemplates.h"
#include "installer/CoupledValues.h"
#include "installer/DefaultMarks.h"
#include "installer/ItemDecoding.h"
#include "installer/ItemRuleTable.h"
#include "installer/ItemRules.h"
#include "installer/ItemWords.h"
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

using namespace words;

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

// The words of an item: its row of the item rules, or its control's kind.
QString itemMeaning(const Profile& p, const MenuRow& r)
{
    const int v = r.InsVal.value_or(r.InsDefault);
    if (const ItemRule* rule = Item_Rule(r.MenuNum); rule && rule->meaning)
        return rule->meaning(ItemContext{p.items, p.chassis, p.version, p.domainName}, r, v);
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

// What a controlling item shows once the profile is loaded, as its enablers read it: an
// inactive #4 shows "Last Channel", an inactive #119 "Disabled"; nothing for a text its list
// lacks, and nothing for a controller reached through one that shows nothing (the window
// paints a chain of couplings from its first controller only).
std::optional<int> shownAfterLoad(const Profile& p, int controller)
{
    for (const Enabler& e : Item_Enablers())
        if (e.kind == Offers::Item && e.dependent == controller && !shownAfterLoad(p, e.controller))
            return std::nullopt;
    const std::optional<QString> text =
        p.active(controller) ? std::optional<QString>(p.shown(controller, {})) : Shown_While_Inactive(controller);
    return text ? Shown_State(controller, *text) : std::nullopt;
}

// Whether the window shows each item's mark once the profile is loaded: the items that
// differ from their default, less those the couplings withdraw (#46 and #104 by the start
// channel, #98, #121 and #122 by the data channel and the wake hour).
std::map<int, bool> itemMarks(const Profile& p)
{
    std::map<int, bool> marks;
    for (const MenuRow& r : p.items) {
        if (r.BoxName.isEmpty() || !r.Iactive)
            continue;
        const CarriedValue* carried = Carried_Value(r.MenuNum);
        marks[r.MenuNum] = Differs_From_Default(r, carried ? p.row(carried->carrier) : nullptr);
    }
    const ShownStates shown = [&p](int controller) { return shownAfterLoad(p, controller); };
    for (const Enabler& e : Item_Enablers())
        if (e.kind == Offers::Item && !Is_Offered(Offers::Item, e.dependent, shown))
            marks[e.dependent] = false;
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

// What the bonus controls show once the rows are loaded.
struct BonusControls {
    std::map<QString, QString> text;   // text boxes by name
    std::map<QString, int> value;      // options, sliders, combos by name (option: member index)
    std::map<QString, GroupView> groups;
    std::vector<int> hiddenShares;     // Media Share combos the chassis hides
    bool magicPacket = true;           // Wake On LAN shows its magic packet
    bool sourceAddress = false;        // the Start IP Channel shows its source address
    QStringList apps;                  // the checked pre-loaded apps
    std::map<int, QString> titles;     // frame titles the chassis gives
    std::set<int> frames;              // frames the chassis has

    QString box(const QString& name) const
    {
        const auto it = text.find(name);
        if (it != text.end())
            return it->second;
        const im::Control* c = im::Find_Control(name.section(QLatin1Char('('), 0, 0));
        if (!c)
            return {};
        if (name.contains(QLatin1Char('('))) {
            const int index = name.section(QLatin1Char('('), 1).chopped(1).toInt();
            const im::Member* m = memberOf(c, index);
            return m ? m->caption : QString();
        }
        return c->caption;
    }
    QString address(const char* name) const
    {
        QStringList parts;
        for (int i = 0; i < 4; ++i)
            parts << box(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        return parts.join(QLatin1Char('.'));
    }
    QString option(const char* name) const
    {
        const QString n = QString::fromLatin1(name);
        const auto g = groups.find(n);
        const int v = value.count(n) ? value.at(n) : 0;
        return g == groups.end() ? noOption(v) : g->second.option(v, v);
    }
};

BonusControls loadBonus(const Profile& p)
{
    BonusControls out;
    for (const BonusRow& r : p.bonus)
        if (r.FrameNum && r.Caption)
            out.titles[r.Frame] = im::Plain_Caption(*r.Caption);

    std::map<std::pair<int, int>, std::size_t> at;
    for (std::size_t i = 0; i < p.bonus.size(); ++i)
        at.emplace(std::make_pair(p.bonus[i].CategoryID, p.bonus[i].CateNum), i);
    const auto working = [&](std::size_t k) -> const BonusRow* {
        if (k >= p.bonusKeys.size())
            return nullptr;
        const auto it = at.find(p.bonusKeys[k]);
        return it == at.end() ? nullptr : &p.bonus[it->second];
    };
    const auto valueOf = [](const BonusRow& r) { return r.CateVal.value_or(r.CateDefault.value_or(0)); };

    std::optional<int> invalid;
    for (std::size_t k = 0; k < p.bonusKeys.size(); ++k) {
        if (invalid && p.bonusKeys[k].first == *invalid)
            continue;
        const BonusRow* r = working(k);
        if (!r)
            continue;
        if (!r->ValidCategory) {
            invalid = r->CategoryID;
            continue;
        }
        invalid.reset();
        if (!r->CateActive)
            continue;
        const int f = r->Frame;
        out.frames.insert(f);
        const int v = valueOf(*r);
        const QString name = r->objName.isEmpty() ? QString() : Bonus_Control(r->CategoryID, r->CateNum);
        const QString kind = r->objName.left(3);
        if (name.isEmpty())
            continue;
        if (kind == QLatin1String("opt")) {
            const GroupView group(name, r->OptCaption, r->OptDisable);
            out.groups.insert_or_assign(name, group);
            if (f == 1) {
                out.value[name] = v & 15;
                out.magicPacket = !group.disabled.outside;
                out.groups.insert_or_assign(QStringLiteral("optMagicPacket"), GroupView(QStringLiteral("optMagicPacket"), {}, {}));
                out.value[QStringLiteral("optMagicPacket")] = (v & 240) / 16;
            } else {
                out.value[name] = Option_Member(0, v);
            }
        } else if (kind == QLatin1String("cbo")) {
            out.value[name] = v;
            if (f == 10)
                out.hiddenShares = Option_Numbers(r->OptDisable);
        } else if (kind == QLatin1String("sld")) {
            out.value[name] = v;
        } else if (kind == QLatin1String("txt")) {
            QString text = QString::number(v);
            // The port and program number are two rows: high byte, then low byte.
            if (f == 7 || (f == 8 && (r->CateNum == 5 || r->CateNum == 7))) {
                if (const BonusRow* next = working(k + 1); next && next->CategoryID == r->CategoryID) {
                    text = QString::number(256 * (v & 255) + (valueOf(*next) & 255));
                    ++k;
                }
            }
            if (f == 8 && r->CateNum == 10)
                out.sourceAddress = true;
            if (f == 13)
                text = filled(r->CateTxt) ? *r->CateTxt : out.box(name);
            out.text[name] = text;
        } else if (kind == QLatin1String("lst")) {
            if (v == 1)
                out.apps << r->OptCaption;
        }
    }
    return out;
}

QString offsetWords(const BonusControls& c, const char* name)
{
    const int v = c.value.count(QString::fromLatin1(name)) ? c.value.at(QString::fromLatin1(name)) : 0;
    const im::Control* slider = im::Find_Control(QString::fromLatin1(name));
    if (slider && (v < slider->minimum || v > slider->maximum))
        return QStringLiteral("out of range (value %1)").arg(v);
    return QString::number(v * 10);
}

QString frameMeaning(const BonusControls& c, int frame)
{
    const auto labelled = [](const QString& label, const QString& value) { return label + QLatin1Char(' ') + value; };
    switch (frame) {
    case 1: {
        QStringList out{labelled(captionOf("fraWakeFrame"), c.option("optWakeFrame"))};
        if (c.magicPacket)
            out << labelled(captionOf("fraMagicPacket"), c.option("optMagicPacket"));
        return joined(out);
    }
    case 2:
        return offsetWords(c, "sldAudioOffset");
    case 3:
        return offsetWords(c, "sldVideoOffset");
    case 4:
        return offsetWords(c, "sldPCROffset");
    case 6:
        return c.address("txtVantixIPaddr");
    case 7:
        return c.box(QStringLiteral("txtVantixPortNum"));
    case 8: {
        const int type = c.value.count(QStringLiteral("cboSTIPType")) ? c.value.at(QStringLiteral("cboSTIPType")) : 0;
        QStringList out{labelled(captionOf("lblSTIPChannel", 0), c.address("txtSTIPaddr")),
                        labelled(captionOf("lblSTIPChannel", 4), c.box(QStringLiteral("txtSTPortAddr"))),
                        labelled(captionOf("lblSTIPChannel", 5), c.box(QStringLiteral("txtSTProgNum"))),
                        labelled(captionOf("lblSTIPChannel", 6), entryAt(entriesOf("cboSTIPType"), type, type))};
        if (c.sourceAddress)
            out << labelled(captionOf("lblSourceAddr", 0), c.address("txtSrcSTIPaddr"));
        return joined(out);
    }
    case 9:
        return c.option("optIGMPver");
    case 10: {
        const int v = c.value.count(QStringLiteral("cboMediaShare")) ? c.value.at(QStringLiteral("cboMediaShare")) : 0;
        QStringList out;
        for (int k = 0; k < 5; ++k)
            if (((v >> k) & 1) && !contains(c.hiddenShares, k))
                out << captionOf("lblMediaShare", k);
        return out.isEmpty() ? QStringLiteral("none enabled") : joined(out);
    }
    case 11:
        return c.apps.isEmpty() ? kNoneChecked() : joined(c.apps);
    case 12:
        return c.option("optWiFiMagicPacket");
    case 13:
        return c.box(QStringLiteral("txtVantixDomainName"));
    default:
        return {};
    }
}

// Whether the window shows each bonus frame's mark once the profile is loaded: the frames
// that differ, less those the start channel (#4: frame 8) and the data channel (#119: frames
// 6, 7, 13) leave without their mark.
std::map<int, bool> bonusMarks(const Profile& p)
{
    std::map<int, bool> marks;
    std::map<std::pair<int, int>, std::size_t> at;
    for (std::size_t i = 0; i < p.bonus.size(); ++i)
        at.emplace(std::make_pair(p.bonus[i].CategoryID, p.bonus[i].CateNum), i);
    int appsChanged = 0;
    for (const auto& key : p.bonusKeys) {
        const auto it = at.find(key);
        if (it == at.end())
            continue;
        const BonusRow& r = p.bonus[it->second];
        if (!r.FrameNum || !r.CateActive)
            continue;
        if (*r.FrameNum == 11) {
            appsChanged += Bonus_Row_Differs(r);
            marks[11] = appsChanged != 0;
        } else {
            marks[*r.FrameNum] = Bonus_Frame_Differs(p.bonus, it->second, p.chassis);
        }
    }
    // A frame checked on its own, through its first row (a row without a frame of its own,
    // or an inactive one, leaves the mark as it is).
    const auto check = [&](int c, int k, bool before) {
        const auto it = at.find({c, k});
        if (it == at.end() || !p.bonus[it->second].FrameNum || !p.bonus[it->second].CateActive)
            return before;
        return Bonus_Frame_Differs(p.bonus, it->second, p.chassis);
    };

    const QString start = p.shown(4, {});
    marks[8] = start == QLatin1String("IP Channel") && check(3, 1, false);

    // #119's list is rebuilt showing "Disabled" first, which takes the server frames' marks
    // once an item before it has been shown; then the data channel shown decides.
    bool shownBefore = false, shown = false;
    for (const MenuRow& r : p.items) {
        shownBefore = shownBefore || (r.MenuNum < 119 && p.active(r.MenuNum));
        shown = shown || p.active(r.MenuNum);
    }
    if (shownBefore)
        marks[6] = marks[7] = marks[13] = false;
    const QString data = p.shown(119, QStringLiteral("Disabled"));
    if (const std::optional<DataChannel> channel = shown ? Data_Channel_Choice(data) : std::nullopt) {
        const bool address = channel->kind == DataChannelKind::IPAddress;
        const bool name = channel->kind == DataChannelKind::IPDomainName;
        marks[6] = address && check(2, 2, marks[6]);
        marks[7] = (address || name) && check(2, 6, marks[7]);
        marks[13] = name && check(8, 3, marks[13]);
    }
    return marks;
}

std::vector<FrameView> frameViews(const Profile& p)
{
    std::vector<FrameView> lines;
    if (!p.bonusShown || p.bonusKeys.empty())
        return lines;
    const BonusControls controls = loadBonus(p);
    const std::map<int, bool> marks = bonusMarks(p);
    for (const im::BonusFrame& f : im::Bonus_Frames()) {
        if (!controls.frames.count(f.frame))
            continue;
        FrameView line;
        line.frame = f.frame;
        const auto title = controls.titles.find(f.frame);
        line.label = title != controls.titles.end() ? title->second : im::Plain_Caption(f.title);
        line.meaning = frameMeaning(controls, f.frame);
        const auto mark = marks.find(f.frame);
        line.mark = p.registered && mark != marks.end() && mark->second;
        lines.push_back(line);
    }
    return lines;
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
    out.frames = frameViews(p);
    return out;
}

} // namespace tavro
