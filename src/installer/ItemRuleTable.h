#pragma once
// The Installer Menu items that are shown or told beyond what their control's kind does: one
// table of named rules (ItemRuleTable.cpp), one row per item, each rule written once. A row
// carries the item's parts to reset, its way of showing a value in the window's controls
// (installer/ItemPaint) and the words of the value (installer/ProfileView); an item without a
// row is shown and told by its control's kind, and a new item with rules of its own is one
// row here.
#include "installer/MenuRows.h"

#include <QString>

#include <vector>

namespace tavro {

namespace paint {
class Painter;
}

// What an item's rule may read of the rest of the profile: the rows as shown (for the
// window: as stored, before any default is applied), the chassis, and whether #119's server
// is given by its name.
struct ItemContext {
    const std::vector<MenuRow>& rows;
    int chassis = 0;
    int version = 0;
    bool domainName = false;

    const MenuRow* row(int n) const { return Find_Menu_Row(rows, n); }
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

struct ItemRule {
    int item;
    const char* rule; // what the rule does, for a reader of the table
    // After the kind's reset, for every item the chassis may have; nullptr: none.
    void (*reset)(paint::Painter& p, const MenuRow& r);
    // Instead of the kind's way of showing value `v`; nullptr: the kind's way.
    void (*show)(paint::Painter& p, const MenuRow& r, int v, const ItemContext& c);
    // Instead of the kind's words of value `v`; nullptr: the kind's words.
    QString (*meaning)(const ItemContext& c, const MenuRow& r, int v);
};

// The item's row of the table, or nullptr when it has none.
const ItemRule* Item_Rule(int item);

} // namespace tavro
