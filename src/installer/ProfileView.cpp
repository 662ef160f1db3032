#include "installer/ProfileView.h"

#include "installer/ProfileWords.h"

#include "format/BonusRecords.h"
#include "installer/BonusView.h"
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

    // What the item rules read of the profile.
    ItemContext context() const { return ItemContext{items, chassis, version, domainName}; }
    const MenuRow* row(int n) const { return Find_Menu_Row(items, n); }
    MenuRow* row(int n) { return const_cast<MenuRow*>(std::as_const(*this).row(n)); }
    int value(int n) const { return context().value(n); }
    bool active(int n) const { return context().active(n); }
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
        return rule->meaning(p.context(), r, v);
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
