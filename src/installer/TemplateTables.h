#pragma once
// The rows of a chassis' template tables in the reference database: the Installer Menu
// template (one row per menu item) and the bonus template (one row per category value).
// Every reader of those tables goes through here: the modified-value count, the words of a
// profile, the window's bonus keys and the categories "<<" takes (the Load of a template
// copies the rows into the working store with SQL of its own). Inside a ReferenceScope each
// table is read once for the length of the operation and shared by every profile that names
// it; outside one, each call reads it again.
#include "installer/ChassisTemplates.h"
#include "shell/Session.h"

#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavro {

struct ItemTemplateRow {
    int menuNum = 0;
    std::optional<int> def; // InsDefault
    bool active = false;    // Iactive
    std::optional<QString> caption, optDisable, optCaption;
};

struct BonusTemplateRow {
    int category = 0;       // CategoryID
    int cateNum = 0;
    std::optional<int> def; // CateDefault
    bool active = false;    // CateActive
    bool valid = false;     // ValidCategory
    std::optional<QString> caption, optDisable, optCaption;
};

// Rows without a MenuNum (a CategoryID or CateNum) are left out; the others come in
// MenuNum (CategoryID, CateNum) order, equal keys in table order. A template name that is
// empty or names no table of the reference database gives no rows.
using ItemTemplate = std::vector<ItemTemplateRow>;
using BonusTemplate = std::vector<BonusTemplateRow>;

struct TemplateTables {
    std::shared_ptr<const ItemTemplate> items;
    std::shared_ptr<const BonusTemplate> bonus;
};

// The rows of the templates `t` names.
TemplateTables Template_Tables(const Session& s, const ModelTemplates& t);

// The rows of one template table by name.
std::shared_ptr<const ItemTemplate> Item_Template(const Session& s, const QString& name);
std::shared_ptr<const BonusTemplate> Bonus_Template(const Session& s, const QString& name);

} // namespace tavro
