#pragma once
// What the Installer Menu window does to its controls to show the working profile, computed
// in the core from the `Install` rows and the catalogue: per item, the steps of showing it,
// in the order the window takes them. A control set from code raises its handlers (a coupled
// item's display part brings other controls into line), so the order is part of the view.
//
// Every item goes through the same two stages: "reset" (the state before the chassis says
// whether it has the item: built-in or chassis captions, frame disabled, mark hidden,
// control emptied) and, for an active item, "show" (its value in its control, frame
// enabled). What a control kind does is written once for the kind; what one item does
// beyond its kind is one row of the item rules (installer/ItemRuleTable).
#include "installer/MenuCatalogue.h"
#include "installer/MenuRows.h"

#include <QString>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tavro {

enum class PaintKind {
    Enabled,      // control `name` enabled (`on`)
    Shown,        // control `name` shown (`on`)
    Caption,      // text of `name`: a label's text, a button's caption, a frame's title
    IndexText,    // text of item `number`'s Index entry
    IndexLook,    // look of item `number`'s Index entry: `on` active, else greyed
    Check,        // check box `name`: `number` 0 clear, 1 checked, anything else grey
    Checked,      // button `name` switched on or off (`on`), as a click would leave it
    Exclusive,    // the members of group `name` exclude each other (`on`)
    Entries,      // combo or list `name` refilled with `entries`
    RemoveAt,     // the entry of combo or list `name` at position `number` removed
    AddEntries,   // `entries` appended to combo `name`
    SelectText,   // combo `name` shows the entry whose text is `text` (none when it lacks one)
    Position,     // combo `name` shows the entry at position `number` (none outside the list)
    SelectData,   // list `name` enabled, with the first entry whose item data is `number` selected
    Slider,       // slider `name` at `number`, set without raising its handlers
    Coupled,      // the handler of coupled item `number` runs for member `member`
    ItemShown,    // some active item received a value (the marks wait for it)
};

struct PaintStep {
    PaintKind kind = PaintKind::Enabled;
    QString name;
    bool on = false;
    int number = 0;
    int member = 0;
    QString text;
    std::vector<im::Entry> entries;

    bool operator==(const PaintStep&) const = default;
};

struct ItemPaint {
    int item = 0;
    std::vector<PaintStep> steps;
};

struct ProfilePaint {
    std::vector<ItemPaint> items; // in item order
    std::vector<int> defaulted;   // items whose default replaced their value (Apply_Defaults)
};

// The steps of showing every row of `rows` (the working `Install` rows in item order).
// `applyDefaults`: every value is shown as its default (and listed in `defaulted`, which the
// caller writes back); `domainName`: #119's server is given by its name.
ProfilePaint Paint_Profile(std::vector<MenuRow> rows, bool applyDefaults, bool domainName);

// What the steps leave each control showing, by design name (an Index entry as
// `txtIndex(n)`): the end state of every part a step set, later steps over earlier ones.
// Entries and positions are followed while the steps themselves filled the list; a button
// switched on in an option group switches its fellow members off.
struct PaintedControl {
    std::optional<bool> enabled;
    std::optional<bool> shown;
    std::optional<QString> text;   // caption, title or label text
    std::optional<int> check;      // check box: 0 clear, 1 checked, 2 grey
    std::optional<bool> checked;   // button on or off
    std::optional<std::vector<im::Entry>> entries;
    std::optional<int> current;    // combo: position shown (-1 none); list: row selected
    std::optional<QString> shownText; // combo whose entries the steps did not fill: the text asked for
    std::optional<int> selectedData;  // list whose entries the steps did not fill: the data asked for
    std::optional<int> slider;
    std::optional<bool> active;    // Index entry: active look, else greyed
};
std::map<QString, PaintedControl> Painted_Controls(const std::vector<ItemPaint>& items);

// Whether item `item`'s chassis lacks its secondary part (an OptDisable number outside the
// item's option group): #20's IR speaker, #27's pillow-speaker voltage and hospital speaker,
// #35's, #87's and #93's check boxes, #113's access code. An item the chassis lacks has
// none, except #113, whose code goes with the item; any other item: false.
bool Secondary_Part_Unsupported(const MenuRow& row);

// The items of `rows` whose chassis lacks their secondary part (Secondary_Part_Unsupported).
std::set<int> Unsupported_Secondary_Parts(const std::vector<MenuRow>& rows);

// The member indexes of a catalogue group, in catalogue order.
std::vector<int> Group_Member_Indexes(const QString& group);

} // namespace tavro
