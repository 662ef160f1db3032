/*
 * Turns the working Install rows into recorded paint steps, and folds those steps back into the
 * end state of each control. Paint_Profile walks the rows in order and gives each item a Painter
 * that records into that item's ItemPaint. For a row with a control, resetItem runs first; for an
 * active row, showItem follows, handing over to the item's rule when it has a show and otherwise
 * to its control kind. Painted_Controls replays every step of every item into one map keyed by
 * control name, so later steps override earlier ones. The secondary-part checks compare the
 * catalogue's group member indexes with the chassis' OptDisable numbers.
 */
#include "installer/ItemPaint.h"

#include "installer/ItemPainter.h"
#include "installer/ItemRuleTable.h"
#include "installer/ProfileWords.h"

#include <algorithm>

namespace tavro {

namespace {

using paint::Painter;

const QString kFrame = QStringLiteral("fraMenuItem");
const QString kMark = QStringLiteral("imgDefault");

QString kindOf(const QString& name)
{
    // The control kind is the first three letters of the design name, so "optIR" gives "opt". A
    // name shorter than three characters comes back whole and matches no kind.
    return name.left(3);
}

// ---------------------------------------------------------------- the two stages

// The state of an item before its chassis says whether it exists: built-in or chassis
// captions, frame disabled, mark hidden, control emptied and disabled.
void resetItem(Painter& p, const MenuRow& row)
{
    const int n = row.MenuNum;
    const QString box = row.BoxName;
    if (row.Caption) {
        p.caption(paint::member(kFrame, n), *row.Caption);
        // The row's caption names the item on the Index too, the built-in title as well as a
        // chassis' own.
        p.indexText(n, im::Plain_Caption(*row.Caption));
        // The Index entry starts greyed; only showItem turns it active, so an inactive item stays
        // greyed.
        p.indexLook(n, false);
    }
    p.enabled(paint::member(kFrame, n), false);
    p.shown(paint::member(kMark, n), false);

    const QString kind = kindOf(box);
    if (kind == QLatin1String("opt") || kind == QLatin1String("chk")) {
        // A previous chassis' captions give way to the built-in ones first.
        if (const im::Control* c = im::Find_Control(box))
            for (const im::Member& m : c->members)
                p.caption(paint::member(box, m.index), m.caption);
        p.optionCaptions(box, row.OptCaption);
        // Reset leaves every member hidden-state shown but disabled and switched off; the show
        // stage's "refresh" enables them again.
        p.optionState(QStringLiteral("disable"), box);
    } else if (kind == QLatin1String("cbo") || kind == QLatin1String("lst")) {
        p.enabled(box, false);
    } else if (kind == QLatin1String("sld")) {
        p.slider(box, 0);
        p.enabled(box, false);
    }
    // The item rule's reset runs after the generic one, so it can override it. For example, #36
    // hides member 2 after optionState has just shown every member.
    if (const ItemRule* rule = Item_Rule(n); rule && rule->reset)
        rule->reset(p, row);
}

// An active item: normal look, its value in its control, frame enabled. A Null value shows
// as the item's default, which is what a profile carries for it.
void showItem(Painter& p, const MenuRow& row, const ItemContext& c)
{
    const int n = row.MenuNum;
    const QString box = row.BoxName;
    const QString kind = kindOf(box);
    // A Null stored value falls back to the default: with InsVal empty and InsDefault 3, v is 3.
    const int v = row.InsVal.value_or(row.InsDefault);
    p.indexLook(n, true);

    // A rule's show replaces the kind's way of showing completely. A rule with a null show, such
    // as #36, falls through to its kind.
    if (const ItemRule* rule = Item_Rule(n); rule && rule->show) {
        rule->show(p, row, v, c);
    } else if (kind == QLatin1String("opt")) {
        paint::option(p, row, v);
    } else if (kind == QLatin1String("cbo")) {
        p.enabled(box, true);
        // A plain combo selects by the value's text, so value 5 selects the entry reading "5";
        // with no such entry nothing is shown.
        p.selectText(box, QString::number(v));
    } else if (kind == QLatin1String("chk")) {
        paint::checks(p, row, v);
    } else if (kind == QLatin1String("sld")) {
        paint::sliderQuietly(p, row, v);
    } else if (kind == QLatin1String("lst")) {
        // Refilled first, so that no earlier chassis' captions or removals stay behind.
        const im::Control* list = im::Find_Control(box);
        // The list is built from the catalogue entries with the chassis' captions and removals
        // applied. An unknown list gets an empty base.
        p.entries(box, Chassis_Entries(list ? list->entries : std::vector<im::Entry>{}, row.OptCaption, row.OptDisable));
        p.selectData(box, v);
    }
    // Recorded after the value is in its control and before the frame is enabled.
    p.itemShown();
    p.enabled(paint::member(kFrame, n), true);
}

// The group a member belongs to: "optIR(3)" -> "optIR".
QString groupOf(const QString& name)
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    // A name without '(' is no member and gives an empty group name.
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
            // These kinds carry no visible state, so they get no map entry; their cases in the
            // switch below are never reached.
            if (s.kind == PaintKind::Exclusive || s.kind == PaintKind::Coupled || s.kind == PaintKind::ItemShown)
                continue; // no part of a control to show
            // Index steps carry an item number rather than a name, so item 20's steps are keyed by
            // member("txtIndex", 20).
            const QString name =
                s.kind == PaintKind::IndexText || s.kind == PaintKind::IndexLook ? paint::member(QStringLiteral("txtIndex"), s.number)
                                                                                 : s.name;
            // The first step for a name creates an empty PaintedControl, with every part unset.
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
                // Any number other than 0 or 1 is grey: a step with number 5 gives check 2, and
                // checked becomes true.
                c.check = s.number == 0 || s.number == 1 ? s.number : 2;
                c.checked = s.number != 0; // a grey box counts as on, as for Qt
                break;
            case PaintKind::Checked: {
                c.checked = s.on;
                const im::Control* group = im::Find_Control(groupOf(name));
                // Only switching a member on in an option group clears its fellows. Switching
                // "optIR(3)" on sets every other optIR member off; check groups and switch-offs
                // leave the others alone.
                if (s.on && group && group->type == im::ControlType::OptionGroup)
                    for (const im::Member& m : group->members)
                        if (const QString other = paint::member(group->name, m.index); other != name)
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
                // Appending is followed only when earlier steps filled the list. Otherwise the
                // contents are unknown and the step is ignored.
                if (c.entries) {
                    c.entries->insert(c.entries->end(), s.entries.begin(), s.entries.end());
                    if (c.current == -1 && !c.entries->empty())
                        c.current = 0;
                }
                break;
            case PaintKind::RemoveAt:
                // Positions at or past the end are ignored.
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
                // SelectData always enables the list, even when no entry matches.
                c.enabled = true;
                if (!c.entries) {
                    // Without known entries, only the data asked for is kept; the selected row
                    // stays unknown.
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
    // Sorted ascending, so callers get the indexes in numeric order.
    std::sort(out.begin(), out.end());
    return out;
}

bool Secondary_Part_Unsupported(const MenuRow& row)
{
    const int n = row.MenuNum;
    // Only these six items pack a secondary part into spare bits.
    if (n != 20 && n != 27 && n != 35 && n != 87 && n != 93 && n != 113)
        return false;
    if (!row.Iactive || row.BoxName.isEmpty())
        return n == 113;
    // The part is lacking when any OptDisable number lies outside the group's member indexes.
    return Disabled_Options(Group_Member_Indexes(row.BoxName), row.OptDisable).outside;
}

std::set<int> Unsupported_Secondary_Parts(const std::vector<MenuRow>& rows)
{
    std::set<int> out;
    for (const MenuRow& r : rows)
        if (Secondary_Part_Unsupported(r))
            out.insert(r.MenuNum);
    return out;
}

ProfilePaint Paint_Profile(std::vector<MenuRow> rows, bool applyDefaults, bool domainName)
{
    // Rows read before any default is applied: #4 and #104 use #6 and #103 as stored.
    const std::vector<MenuRow> stored = rows;
    const ItemContext context{stored, 0, 0, domainName};

    ProfilePaint out;
    // Set once an active #121 has been shown. This relies on #121 coming before #122 in item
    // order.
    bool consumed122 = false;
    for (MenuRow& row : rows) {
        const int n = row.MenuNum;
        ItemPaint item{n, {}};
        Painter p(item.steps);
        // #122 gets no reset, no show and no default of its own; its steps hold at most the
        // greying, because #121's show paints its minute combo.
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
            // Defaults are applied after the reset and before the show, so the shown value is the
            // default. Every row but #122 is listed, active or not.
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
