/*
 * Reads and writes the working database's WiFi table one zone at a time, with each function
 * opening its own connection to the working path. Store_WiFi_Zone checks the row before writing
 * anything, then writes it in one transaction. Only a successful store marks the profile as
 * changed and as having Wi-Fi zones.
 */
#include "installer/WiFiZones.h"

#include "installer/ProfileText.h"
#include "store/Db.h"

namespace tavro {

namespace {

WiFiZoneRow readRow(SQLite::Statement& q)
{
    WiFiZoneRow r;
    // A Null zone or security is read as 0.
    r.WiFiZone = q.getColumn(0).isNull() ? 0 : q.getColumn(0).getInt();
    r.SSID = db::text(q.getColumn(1));
    r.Security = q.getColumn(2).isNull() ? 0 : q.getColumn(2).getInt();
    r.Key = db::text(q.getColumn(3));
    return r;
}

} // namespace

std::optional<WiFiZoneRow> Find_WiFi_Zone(Session& s, int zone)
{
    SQLite::Database work = db::openRead(s.paths.working);
    SQLite::Statement q(work, "SELECT WiFiZone, SSID, Security, Key FROM WiFi WHERE WiFiZone = ?");
    q.bind(1, zone);
    if (!q.executeStep())
        return std::nullopt;
    return readRow(q);
}

QString Store_WiFi_Zone(Session& s, const WiFiZoneRow& row)
{
    QString problem = WiFi_Entry_Problem(row.WiFiZone, row.SSID, row.Security, row.Key);
    // The missing-key rule is checked only when WiFi_Entry_Problem found nothing, so a single
    // reason is returned.
    if (problem.isEmpty() && row.Security != 0 && row.Key.isEmpty())
        problem = QStringLiteral("Wi-Fi zone %1 is secured and needs its security key.").arg(row.WiFiZone);
    if (!problem.isEmpty())
        return problem;
    {
        SQLite::Database work = db::openWrite(s.paths.working);
        // The update and insert share one transaction. Storing zone 3 with no row yet: the UPDATE
        // changes 0 rows, so the INSERT adds the row, and both commit together.
        SQLite::Transaction tr(work);
        SQLite::Statement u(work, "UPDATE WiFi SET SSID = ?, Security = ?, Key = ? WHERE WiFiZone = ?");
        u.bind(1, db::utf8(row.SSID));
        u.bind(2, row.Security);
        u.bind(3, db::utf8(row.Key));
        u.bind(4, row.WiFiZone);
        if (u.exec() == 0) {
            SQLite::Statement i(work, "INSERT INTO WiFi (WiFiZone, SSID, Security, Key) VALUES (?, ?, ?, ?)");
            i.bind(1, row.WiFiZone);
            i.bind(2, db::utf8(row.SSID));
            i.bind(3, row.Security);
            i.bind(4, db::utf8(row.Key));
            i.exec();
        }
        tr.commit();
    }
    // The flags change only after the commit, so a refused store leaves them as they were.
    s.project.Project_Current = false;
    s.store.WiFi_Present = true;
    return {};
}

bool Delete_WiFi_Zone(Session& s, int zone)
{
    SQLite::Database work = db::openWrite(s.paths.working);
    SQLite::Statement d(work, "DELETE FROM WiFi WHERE WiFiZone = ?");
    d.bind(1, zone);
    // exec returns the number of rows removed; 0 means the zone had no row.
    return d.exec() > 0;
}

std::vector<WiFiZoneRow> Read_WiFi_Zones(Session& s)
{
    SQLite::Database work = db::openRead(s.paths.working);
    // rowid keeps several rows of the same zone in insertion order.
    SQLite::Statement q(work, "SELECT WiFiZone, SSID, Security, Key FROM WiFi ORDER BY WiFiZone, rowid");
    std::vector<WiFiZoneRow> rows;
    while (q.executeStep())
        rows.push_back(readRow(q));
    return rows;
}

} // namespace tavro
