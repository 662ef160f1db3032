/*
 * Converts configuration-list rows to and from text keys, builds the display items for the list
 * and edits the list database at s.paths.list. List_Key and Parse_List_Key map between a
 * ListItemId and a space-separated key. The listing functions read the map tables, Installer_Menu
 * and Setup_Menu into ListItemViews whose keys come back through Remove_List_Item. Zone changes
 * and removals write to the same database, and Change_List_Zone does so in one transaction.
 * Removals and single-table clears mark s.list.List_Saved false, while Clear_List_Database marks
 * the emptied list as saved.
 */
#include "configlist/ConfigList.h"

#include "configlist/ListDb.h"
#include "installer/ModifiedCount.h"
#include "format/Packets.h"
#include "installer/ChassisTemplates.h"
#include "shell/Reference.h"
#include "store/Db.h"

#include <QStringList>

namespace tavro {

// Known packet kinds not tied to a chassis get the three-part key "type 0 255" whatever the other
// arguments are. All others get four parts, so type 5, chassis 12, version 3, zone 2 gives "5 12 3
// 2".
QString List_Key(int type, int chassis, int version, int zone)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(type);
    if (kind.known && !kind.chassis)
        return QStringLiteral("%1 0 255").arg(type); // a map, or the Zero Mapped Channels marker
    return QStringLiteral("%1 %2 %3 %4").arg(type).arg(chassis).arg(version).arg(zone);
}

QString List_Key(const ListItemId& item)
{
    return List_Key(item.type, item.chassis, item.version, item.zone);
}

// Splitting on single spaces means a doubled space makes an empty part that fails toInt, and any
// non-numeric part or a count other than three or four gives nullopt. A three-part key such as "7
// 0 255" leaves zone 0 and hasZone false.
std::optional<ListItemId> Parse_List_Key(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char(' '));
    if (parts.size() != 3 && parts.size() != 4)
        return std::nullopt;
    int n[4] = {0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        bool ok = false;
        n[i] = parts[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    ListItemId id;
    id.type = n[0];
    id.chassis = n[1];
    id.version = n[2];
    id.zone = n[3];
    id.hasZone = parts.size() == 4;
    return id;
}

// Returns an empty string for unknown types, types without a list table and tables that
// Is_Packet_Table rejects, and callers treat empty as nothing to do.
QString List_Table_Of_Type(int type)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(type);
    if (!kind.known || !kind.listTable || !tlx::Is_Packet_Table(*kind.listTable))
        return {};
    return QString::fromLatin1(tlx::List_Table_Name(*kind.listTable));
}

namespace listdb {

// Map types empty their whole table, because a map key carries no chassis or zone. Other types
// delete only rows matching chassis, version and zone, and types without a table are ignored.
void removeKey(SQLite::Database& list, const ListItemId& item)
{
    if (item.type == tlx::kRFMap) {
        list.exec("DELETE FROM RF_Channel_Map");
        return;
    }
    if (item.type == tlx::kIPMapSrc) {
        list.exec("DELETE FROM IP_Channel_Map");
        return;
    }
    const QString table = List_Table_Of_Type(item.type);
    if (table.isEmpty())
        return;
    SQLite::Statement q(list, "DELETE FROM " + db::quoteIdent(table) + " WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
    q.bind(1, item.chassis);
    q.bind(2, item.version);
    q.bind(3, item.zone);
    q.exec();
}

} // namespace listdb

// Map items come first, one per non-empty map table with its row count in the text, followed by
// one item per Installer_Menu row ordered by chassis, version and zone.
std::vector<ListItemView> Config_List_Items(Session& s)
{
    std::vector<ListItemView> items;
    struct Profile {
        int type, chassis, version, zone;
    };
    std::vector<Profile> profiles;
    {
        // Rows are copied into profiles so this read handle is released before Model_Templates and
        // Count_Modified_List_Row are called.
        SQLite::Database list = db::openRead(s.paths.list);
        const int rf = db::rowCount(list, QString::fromLatin1(tlx::List_Table_Name(tlx::ListTable::RF_Channel_Map)));
        const int ip = db::rowCount(list, QString::fromLatin1(tlx::List_Table_Name(tlx::ListTable::IP_Channel_Map)));
        const auto mapItem = [&](int type, int rows) {
            items.push_back({List_Key(type, 0, 255, 0),
                             QStringLiteral("%1 %2").arg(rows).arg(QLatin1String(tlx::Packet_Kind(type).itemText)),
                             {type, 0, 255, 0, false}});
        };
        if (rf > 0)
            mapItem(tlx::kRFMap, rf);
        if (ip > 0)
            mapItem(tlx::kIPMapSrc, ip);
        SQLite::Statement q(list, "SELECT PacketType, ChassisID, PTCNVRAMver, Zone FROM Installer_Menu "
                                  "ORDER BY ChassisID, PTCNVRAMver, Zone");
        while (q.executeStep())
            profiles.push_back({q.getColumn(0).getInt(), q.getColumn(1).getInt(), q.getColumn(2).getInt(), q.getColumn(3).getInt()});
    }
    const ReferenceScope reference(s);
    for (const Profile& p : profiles) {
        const ModelTemplates model = Model_Templates(s, p.chassis, p.version);
        const ModifiedCount count = Count_Modified_List_Row(s, p.chassis, p.version, p.zone);
        const ListItemId id{p.type, p.chassis, p.version, p.zone, true};
        items.push_back({List_Key(id), QStringLiteral("Z%1 %2%3").arg(p.zone).arg(Count_Text(count.count), model.modelText), id});
    }
    return items;
}

// Setup_Menu rows are read the same way as the profiles above, and the handle is closed before the
// model text is looked up.
std::vector<ListItemView> Setup_List_Items(Session& s)
{
    std::vector<ListItemId> rows;
    {
        SQLite::Database list = db::openRead(s.paths.list);
        SQLite::Statement q(list, "SELECT PacketType, ChassisID, PTCNVRAMver, Zone FROM Setup_Menu "
                                  "ORDER BY ChassisID, PTCNVRAMver, Zone");
        while (q.executeStep())
            rows.push_back({q.getColumn(0).getInt(), q.getColumn(1).getInt(), q.getColumn(2).getInt(), q.getColumn(3).getInt(), true});
    }
    std::vector<ListItemView> items;
    for (const ListItemId& id : rows) {
        const ModelTemplates model = Model_Templates(s, id.chassis, id.version);
        items.push_back({List_Key(id), QStringLiteral("Z%1 Setup Menu %2").arg(id.zone).arg(model.modelText), id});
    }
    return items;
}

// Lists zones 0 to 8 not used by another row of the same chassis and version, and the item's own
// zone is always kept. If other rows use 1 and 3 and the item is in zone 2, the result is 0, 2, 4,
// 5, 6, 7, 8. A missing table yields only item.zone.
std::vector<int> Free_Zones(Session& s, const QString& table, const ListItemId& item)
{
    bool used[9] = {};
    {
        SQLite::Database list = db::openRead(s.paths.list);
        const auto stored = db::findTable(list, table);
        if (!stored)
            return {item.zone};
        SQLite::Statement q(list, "SELECT Zone FROM " + db::quoteIdent(*stored) +
                                      " WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone <> ?");
        q.bind(1, item.chassis);
        q.bind(2, item.version);
        q.bind(3, item.zone);
        while (q.executeStep()) {
            const int z = q.getColumn(0).getInt();
            // Zones outside 0 to 8 would index past used, so they are skipped.
            if (z >= 0 && z <= 8)
                used[z] = true;
        }
    }
    std::vector<int> zones;
    for (int z = 0; z <= 8; ++z)
        if (!used[z] || z == item.zone)
            zones.push_back(z);
    return zones;
}

bool Change_List_Zone(Session& s, const ListItemId& item, int zone)
{
    const tlx::PacketKind kind = tlx::Packet_Kind(item.type);
    const bool setup = kind.item == tlx::ContentsKind::Setup;
    if (!kind.known || !kind.zone || (!setup && kind.item != tlx::ContentsKind::Profile))
        return false; // maps, zone-less items and the packets that go with a profile have no zone to change
    if (zone < 0 || zone > 8 || zone == item.zone)
        return false;
    using tlx::ListTable;
    // A profile's zone is moved in all three tables so its installer, bonus and WiFi rows stay
    // under one zone.
    QStringList tables;
    for (const ListTable t : setup ? std::vector<ListTable>{ListTable::Setup_Menu}
                                   : std::vector<ListTable>{ListTable::Installer_Menu, ListTable::Bonus_Menu, ListTable::WiFi_Zones})
        tables << QString::fromLatin1(tlx::List_Table_Name(t));
    SQLite::Database list = db::openWrite(s.paths.list);
    // The SQLiteCpp Transaction rolls back when destroyed uncommitted, so the early return on a
    // taken zone writes nothing.
    SQLite::Transaction tr(list);
    for (const QString& t : tables) {
        SQLite::Statement taken(list, "SELECT 1 FROM " + db::quoteIdent(t) + " WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
        taken.bind(1, item.chassis);
        taken.bind(2, item.version);
        taken.bind(3, zone);
        if (taken.executeStep())
            return false; // another profile of this chassis already has that zone
    }
    // Updates run only after every table has been checked free.
    for (const QString& t : tables) {
        SQLite::Statement q(list, "UPDATE " + db::quoteIdent(t) + " SET Zone = ? WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
        q.bind(1, zone);
        q.bind(2, item.chassis);
        q.bind(3, item.version);
        q.bind(4, item.zone);
        q.exec();
    }
    tr.commit();
    return true;
}

// Installer items also remove the bonus and WiFi items that share their chassis, version and zone.
void Remove_Config_Item(Session& s, const ListItemId& item)
{
    Remove_List_Item(s, List_Key(item));
    ListItemId sibling = item;
    if (tlx::Is_Installer_Type(item.type)) {
        sibling.type = tlx::Bonus_Packet_Type(item.type);
        Remove_List_Item(s, List_Key(sibling));
        sibling.type = tlx::kWiFi;
        Remove_List_Item(s, List_Key(sibling));
    }
}

void Clear_List_Table(Session& s, const QString& table)
{
    Clear_Table(s.paths.list, table);
    s.list.List_Saved = false;
}

void Clear_List_Database(Session& s)
{
    for (const char* t : tlx::kListTableNames)
        Clear_List_Table(s, QString::fromLatin1(t));
    s.list.List_Has_Items = false;
    // Set after the loop, because each Clear_List_Table call marks the list unsaved.
    s.list.List_Saved = true;
}

void Remove_List_Item(Session& s, const QString& key)
{
    // The list is marked unsaved even when the key fails to parse and nothing is removed.
    s.list.List_Saved = false;
    const std::optional<ListItemId> item = Parse_List_Key(key);
    if (!item)
        return;
    SQLite::Database list = db::openWrite(s.paths.list);
    listdb::removeKey(list, *item);
}

} // namespace tavro
