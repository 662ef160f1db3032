#include "channelmap/ChannelMap.h"

#include "store/Db.h"

namespace tavro {

std::vector<ChannelRow> Read_RF_Rows(const QString& dbPath, const QString& table)
{
    SQLite::Database db = db::openRead(dbPath);
    SQLite::Statement q(db, "SELECT Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones FROM " +
                                db::quoteIdent(table) + " ORDER BY Logical");
    std::vector<ChannelRow> rows;
    while (q.executeStep()) {
        ChannelRow r;
        r.Logical = q.getColumn(0).getInt();
        r.Physical = q.getColumn(1).getInt();
        r.Major = q.getColumn(2).getInt();
        r.Minor = q.getColumn(3).getInt();
        r.label = db::text(q.getColumn(4));
        r.logo_num = q.getColumn(5).getInt();
        r.logo_text = db::text(q.getColumn(6));
        r.Attrib = db::text(q.getColumn(7));
        r.RestrictZones = db::text(q.getColumn(8));
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<ChannelRow> Read_IP_Rows(const QString& dbPath, const QString& table)
{
    SQLite::Database db = db::openRead(dbPath);
    SQLite::Statement q(db, "SELECT Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, label, logo_num, logo_text, "
                            "Attrib, RestrictZones FROM " +
                                db::quoteIdent(table) + " ORDER BY Logical");
    std::vector<ChannelRow> rows;
    while (q.executeStep()) {
        ChannelRow r;
        r.Logical = q.getColumn(0).getInt();
        r.Broadcast = db::text(q.getColumn(1));
        r.IP_Addr = db::text(q.getColumn(2));
        r.Port_Addr = static_cast<long>(q.getColumn(3).getInt64());
        r.Prog_Num = static_cast<long>(q.getColumn(4).getInt64());
        r.Src_Addr = db::text(q.getColumn(5));
        r.label = db::text(q.getColumn(6));
        r.logo_num = q.getColumn(7).getInt();
        r.logo_text = db::text(q.getColumn(8));
        r.Attrib = db::text(q.getColumn(9));
        r.RestrictZones = db::text(q.getColumn(10));
        rows.push_back(std::move(r));
    }
    return rows;
}

QString Display_Text(const QString& stored)
{
    const qsizetype nul = stored.indexOf(QChar(0));
    return (nul < 0 ? stored : stored.left(nul)).trimmed();
}

} // namespace tavro
