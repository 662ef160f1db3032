/*
 * Resets and clears the program's working data together with the Session state that mirrors it.
 * Clear_Table deletes a table's rows and then updates the Session flags and counts tied to that
 * table and file. resetRows copies chosen fields from the empty database's rows over the working
 * rows inside one transaction. Reset_All sets the Session values first, then clears the three
 * working tables and resets the Install and Bonus values.
 */
#include "store/StoreUtils.h"

#include "store/Db.h"

#include <vector>

namespace tavro {

void Reset_All(Session& s)
{
    s.project.Project_Title.clear();
    s.maps.Current_Logical = QStringLiteral("0");
    s.profile.IMTemplate.clear();
    s.profile.BonusTemplate.clear();
    s.profile.Model_Text.clear();

    s.store.IP_Count = 0;
    s.store.RF_Count = 0;
    s.profile.ChassisID = 0;
    s.profile.PTCNVRAMver = 255;
    s.profile.Zone = 0;
    s.profile.MenuItemZero = 0;

    s.project.Project_Current = true;
    s.profile.WiFiZones = false;
    s.profile.IMS_Defaults_Ready = false;
    s.profile.Domain_Name_Mode = false;

    // Clear_Table also clears RF_Present, IP_Present and WiFi_Present. It throws if a table is
    // missing, and then the later steps do not run.
    Clear_Table(s, s.paths.working, QStringLiteral("RF_Channel_Map"));
    Clear_Table(s, s.paths.working, QStringLiteral("IP_Channel_Map"));
    Clear_Table(s, s.paths.working, QStringLiteral("WiFi"));

    Reset_Install_Values(s);
    Reset_Bonus_Values(s);
}

static void deleteAllRows(const QString& dbPath, const QString& table)
{
    SQLite::Database db = db::openWrite(dbPath);
    // Only a table the database really has can be named here.
    const auto stored = db::findTable(db, table);
    if (!stored)
        throw SQLite::Exception("no such table: " + db::utf8(table));
    db.exec("DELETE FROM " + db::quoteIdent(*stored));
}

void Clear_Table(Session& s, const QString& dbPath, const QString& table)
{
    deleteAllRows(dbPath, table);

    // WiFi clears WiFi_Present whichever file is named; the RF and IP flags change only for the
    // working file.
    if (table == QLatin1String("WiFi")) {
        s.store.WiFi_Present = false;
    } else if (dbPath == s.paths.working) {
        if (table == QLatin1String("RF_Channel_Map")) {
            s.store.RF_Present = false;
            s.store.RF_Count = 0;
        } else if (table == QLatin1String("IP_Channel_Map")) {
            s.store.IP_Present = false;
            s.store.IP_Count = 0;
        }
    }
    if (dbPath == s.paths.list)
        s.list.List_Saved = false;
}

void Clear_List_Database(Session& s)
{
    // Each call sets List_Saved false, so the last line must run after the loop for the emptied
    // list to count as saved.
    for (const char* t : {"RF_Channel_Map", "IP_Channel_Map", "Installer_Menu", "Bonus_Menu", "Setup_Menu", "WiFi_Zones"})
        Clear_Table(s, s.paths.list, QString::fromLatin1(t));
    s.list.List_Has_Items = false;
    s.list.List_Saved = true;
}

void Clear_Raw(Session& s)
{
    deleteAllRows(s.paths.working, QStringLiteral("raw"));
}

QString Get_Logo_Text(Session& s, int number)
{
    // A number outside 0 to 253 gives an empty text with no lookup and no message.
    if (number < 0 || number > 253)
        return {};
    SQLite::Database db = db::openRead(s.paths.reference);
    SQLite::Statement q(db, "SELECT logo FROM Logo WHERE logo_num = ?");
    q.bind(1, number);
    if (!q.executeStep()) {
        s.ui->inform(QStringLiteral("Error - No Match for ICON Number"));
        return {};
    }
    return db::text(q.getColumn(0)).trimmed();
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

int Get_NVRAM_Version(Session& s, int& chassis)
{
    SQLite::Database db = db::openRead(s.paths.reference);
    SQLite::Statement q(db, "SELECT VerPTCNVRAM FROM Chassis_List WHERE ChassisNum = ? ORDER BY rowid LIMIT 1");
    q.bind(1, chassis);
    // The first Chassis_List row, by rowid, wins when a chassis number appears more than once.
    if (q.executeStep())
        return q.getColumn(0).getInt();
    // A 47 with no row returns 11 and changes the caller's chassis to 42; a 48 returns 12 the same
    // way; any other missing chassis returns 255.
    if (chassis == 47 || chassis == 48) {
        const int version = chassis == 47 ? 11 : 12;
        chassis = 42;
        return version;
    }
    return 255;
}

// Copies `fields` of the empty database's rows of `table` over the working rows,
// pairing both in table order until the working table ends.
static bool resetRows(Session& s, const char* table, const std::vector<const char*>& fields)
{
    try {
        std::string list;
        std::string assign;
        for (const char* f : fields) {
            if (!list.empty()) {
                list += ", ";
                assign += ", ";
            }
            list += f;
            assign += std::string(f) + " = ?";
        }

        struct Value {
            bool isNull;
            bool isText;
            long long number;
            std::string text;
        };
        std::vector<std::vector<Value>> blank;
        {
            SQLite::Database empty = db::openRead(s.paths.empty);
            SQLite::Statement q(empty, "SELECT " + list + " FROM " + table + " ORDER BY rowid");
            while (q.executeStep()) {
                std::vector<Value> row;
                for (int i = 0; i < q.getColumnCount(); ++i) {
                    const SQLite::Column c = q.getColumn(i);
                    // Null, text and number are told apart so each value is bound below with the
                    // same type it was read with.
                    row.push_back({c.isNull(), c.isText(), c.isNull() ? 0 : c.getInt64(), c.isText() ? c.getString() : std::string()});
                }
                blank.push_back(std::move(row));
            }
        }

        SQLite::Database work = db::openWrite(s.paths.working);
        // If anything throws before commit, the transaction is rolled back when it is destroyed,
        // and the function returns false with the working table unchanged.
        SQLite::Transaction tr(work);
        std::vector<long long> rowids;
        {
            SQLite::Statement q(work, std::string("SELECT rowid FROM ") + table + " ORDER BY rowid");
            while (q.executeStep())
                rowids.push_back(q.getColumn(0).getInt64());
        }
        SQLite::Statement upd(work, std::string("UPDATE ") + table + " SET " + assign + " WHERE rowid = ?");
        // Pairs rows by rowid order up to the shorter table: with 5 blank rows and 3 working rows,
        // only the 3 working rows change.
        for (size_t r = 0; r < rowids.size() && r < blank.size(); ++r) {
            int i = 1;
            for (const Value& v : blank[r]) {
                if (v.isNull)
                    upd.bind(i, nullptr);
                else if (v.isText)
                    upd.bind(i, v.text);
                else
                    upd.bind(i, static_cast<int64_t>(v.number));
                ++i;
            }
            // The rowid is bound last, after the field values, matching the WHERE placeholder at
            // the end of the UPDATE.
            upd.bind(i, static_cast<int64_t>(rowids[r]));
            upd.exec();
            upd.reset();
        }
        tr.commit();
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

void Reset_Install_Values(Session& s)
{
    // Install_Loaded is cleared only when the reset succeeded; a failure leaves it set and reports
    // nothing.
    if (resetRows(s, "Install", {"InsVal", "InsDefault", "Iactive", "Caption", "OptDisable", "OptCaption"}))
        s.profile.Install_Loaded = false;
}

void Reset_Bonus_Values(Session& s)
{
    // Same as Reset_Install_Values, for eight Bonus fields and the Bonus_Loaded flag.
    if (resetRows(s, "Bonus",
                  {"CateVal", "CateDefault", "CateActive", "Caption", "OptDisable", "OptCaption", "ValidCategory", "CateTxt"}))
        s.profile.Bonus_Loaded = false;
}

} // namespace tavro
