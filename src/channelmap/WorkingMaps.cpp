/*
 * Keeps the session store's map flags in step with the working database: clearing a map table also
 * resets its presence flag and count, a logical lookup sets the found flags, and icon numbers are
 * read from the reference database's Logo table.
 */
#include "channelmap/WorkingMaps.h"

#include "shell/Reference.h"
#include "store/Db.h"

#include <optional>

namespace tavro {

void Clear_Working_Map(Session& s, MapKind kind)
{
    if (kind == MapKind::RF) {
        Clear_Table(s.paths.working, QStringLiteral("RF_Channel_Map"));
        s.store.RF_Present = false;
        s.store.RF_Count = 0;
    } else {
        Clear_Table(s.paths.working, QStringLiteral("IP_Channel_Map"));
        s.store.IP_Present = false;
        s.store.IP_Count = 0;
    }
}

void Find_Logical(Session& s, int logical, MapKind kind)
{
    const bool rf = kind == MapKind::RF;
    (rf ? s.store.Found_RF : s.store.Found_IP) = false;
    SQLite::Database db = db::openRead(s.paths.working);
    SQLite::Statement q(db, rf ? "SELECT 1 FROM RF_Channel_Map WHERE Logical = ?"
                               : "SELECT 1 FROM IP_Channel_Map WHERE Logical = ?");
    q.bind(1, logical);
    if (q.executeStep()) {
        s.store.Found_RF = rf;
        s.store.Found_IP = !rf;
    }
}

QString Get_Logo_Text(Session& s, int number)
{
    // Numbers outside 0..253 return before the reference database is opened, and without any
    // message.
    if (number < 0 || number > 253)
        return {};
    const std::optional<QString> logo = With_Reference(s, [&](SQLite::Database& db) -> std::optional<QString> {
        SQLite::Statement q(db, "SELECT logo FROM Logo WHERE logo_num = ?");
        q.bind(1, number);
        if (!q.executeStep())
            return std::nullopt;
        return db::text(q.getColumn(0)).trimmed();
    });
    if (!logo) {
        s.ui->inform(QStringLiteral("Error - No Match for ICON Number"));
        return {};
    }
    return *logo;
}

} // namespace tavro
