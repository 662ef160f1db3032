/*
 * Reads a chassis' two template tables from the reference database into row vectors. Item_Template
 * and Bonus_Template pass a key and a reader to Remember_Reference and return shared immutable
 * vectors. readItems and readBonus resolve the stored table name with db::findTable, skip rows
 * missing a key column, and return rows in key order with rowid breaking ties. Template_Tables
 * fetches both tables for the names in one ModelTemplates.
 */
#include "installer/TemplateTables.h"

#include "shell/Reference.h"
#include "store/Db.h"

namespace tavro {

namespace {

bool truthy(const SQLite::Column& c)
{
    // Null and 0 are false; any other integer is true.
    return !c.isNull() && c.getInt() != 0;
}

ItemTemplate readItems(SQLite::Database& ref, const QString& name)
{
    ItemTemplate out;
    // An empty name skips the lookup; a name that matches no table gives an empty vector rather
    // than an error.
    const auto table = name.isEmpty() ? std::nullopt : db::findTable(ref, name);
    if (!table)
        return out;
    // The name findTable returned is quoted as an identifier before it is put into the SQL. rowid
    // keeps rows with equal MenuNum in table order.
    SQLite::Statement q(ref, "SELECT MenuNum, InsDefault, Iactive, Caption, OptDisable, OptCaption FROM " +
                                 db::quoteIdent(*table) + " ORDER BY MenuNum, rowid");
    while (q.executeStep()) {
        // A row with no MenuNum has nothing to pair with, so it is skipped.
        if (q.getColumn(0).isNull())
            continue;
        out.push_back({q.getColumn(0).getInt(), db::optInt(q.getColumn(1)), truthy(q.getColumn(2)),
                       db::optText(q.getColumn(3)), db::optText(q.getColumn(4)), db::optText(q.getColumn(5))});
    }
    return out;
}

BonusTemplate readBonus(SQLite::Database& ref, const QString& name)
{
    BonusTemplate out;
    const auto table = name.isEmpty() ? std::nullopt : db::findTable(ref, name);
    if (!table)
        return out;
    SQLite::Statement q(ref, "SELECT CategoryID, CateNum, CateDefault, CateActive, ValidCategory, Caption, OptDisable, "
                             "OptCaption FROM " +
                                 db::quoteIdent(*table) + " ORDER BY CategoryID, CateNum, rowid");
    while (q.executeStep()) {
        // Both key columns are needed; a row lacking either one is skipped.
        if (q.getColumn(0).isNull() || q.getColumn(1).isNull())
            continue;
        out.push_back({q.getColumn(0).getInt(), q.getColumn(1).getInt(), db::optInt(q.getColumn(2)),
                       truthy(q.getColumn(3)), truthy(q.getColumn(4)), db::optText(q.getColumn(5)),
                       db::optText(q.getColumn(6)), db::optText(q.getColumn(7))});
    }
    return out;
}

} // namespace

std::shared_ptr<const ItemTemplate> Item_Template(const Session& s, const QString& name)
{
    using Rows = std::shared_ptr<const ItemTemplate>;
    // The key starts with the kind of template, so an item template and a bonus template of the
    // same name get different keys.
    return Remember_Reference<Rows>(s, "item template " + db::utf8(name), [&](SQLite::Database& ref) {
        return std::make_shared<const ItemTemplate>(readItems(ref, name));
    });
}

std::shared_ptr<const BonusTemplate> Bonus_Template(const Session& s, const QString& name)
{
    using Rows = std::shared_ptr<const BonusTemplate>;
    return Remember_Reference<Rows>(s, "bonus template " + db::utf8(name), [&](SQLite::Database& ref) {
        return std::make_shared<const BonusTemplate>(readBonus(ref, name));
    });
}

TemplateTables Template_Tables(const Session& s, const ModelTemplates& t)
{
    // Both tables are fetched on every call; either may be an empty vector if its name is empty or
    // unknown.
    return {Item_Template(s, t.imTemplate), Bonus_Template(s, t.bonusTemplate)};
}

} // namespace tavro
