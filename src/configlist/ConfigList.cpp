#include "configlist/ConfigList.h"

#include "configlist/ListDb.h"
#include "store/Db.h"

#include <QStringList>

namespace tavro {

QString List_Key(int type, int chassis, int version, int zone)
{
    if (type == 1 || type == 10)
        return QStringLiteral("%1 0 255").arg(type);
    return QStringLiteral("%1 %2 %3 %4").arg(type).arg(chassis).arg(version).arg(zone);
}

QString List_Key(const ListItemId& item)
{
    return List_Key(item.type, item.chassis, item.version, item.zone);
}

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

QString List_Table_Of_Type(int type)
{
    switch (type) {
    case 3:
    case 6:
    case 11:
        return QStringLiteral("Installer_Menu");
    case 4:
    case 7:
        return QStringLiteral("Bonus_Menu");
    case 5:
    case 8:
        return QStringLiteral("Setup_Menu");
    case 9:
        return QStringLiteral("WiFi_Zones");
    default:
        return {};
    }
}

namespace listdb {

void removeKey(SQLite::Database& list, const ListItemId& item)
{
    if (item.type == 1) {
        list.exec("DELETE FROM RF_Channel_Map");
        return;
    }
    if (item.type == 10) {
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

void Remove_List_Item(Session& s, const QString& key)
{
    s.list.List_Saved = false;
    const std::optional<ListItemId> item = Parse_List_Key(key);
    if (!item)
        return;
    SQLite::Database list = db::openWrite(s.paths.list);
    listdb::removeKey(list, *item);
}

} // namespace tavro
