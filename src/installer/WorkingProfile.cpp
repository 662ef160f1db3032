/*
 * Keeps the working database's Install, Bonus and WiFi tables in step with the session's profile
 * flags. The reset functions copy chosen fields from the empty database's rows over the working
 * rows. The Load_*_Defaults functions attach the reference database and copy a chassis template
 * into working rows by key. The Save_* functions check and store one value, mark the project as
 * changed and recompute the status through Check_Install_Status. Bonus_Record_Rows reads no
 * database: it turns decoded bonus records into the rows to store, including mirrored positions.
 */
#include "installer/WorkingProfile.h"

#include "installer/ChassisTemplates.h"
#include "installer/ProfileText.h"
#include "installer/WorkingStore.h"
#include "store/Db.h"

namespace tavro {

namespace {

// Copies `fields` of the empty database's rows of `table` over the working rows,
// pairing both in table order until the working table ends.
bool resetRows(Session& s, const char* table, const std::vector<const char*>& fields)
{
    // Any SQLite exception, while reading either database, ends the reset; the uncommitted
    // transaction rolls back and false is returned, so the caller keeps its Loaded flag.
    try {
        // Builds "a, b" for the SELECT and "a = ?, b = ?" for the UPDATE from the same field
        // order, so each value read binds to its own placeholder.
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
        // The empty database's values are read into memory first, with their storage class, so
        // Null and text are written back as Null and text.
        std::vector<std::vector<Value>> blank;
        {
            SQLite::Database empty = db::openRead(s.paths.empty);
            SQLite::Statement q(empty, "SELECT " + list + " FROM " + table + " ORDER BY rowid");
            while (q.executeStep()) {
                std::vector<Value> row;
                for (int i = 0; i < q.getColumnCount(); ++i) {
                    const SQLite::Column c = q.getColumn(i);
                    // A column that is neither Null nor text is kept as a 64-bit integer.
                    row.push_back({c.isNull(), c.isText(), c.isNull() ? 0 : c.getInt64(), c.isText() ? c.getString() : std::string()});
                }
                blank.push_back(std::move(row));
            }
        }

        SQLite::Database work = db::openWrite(s.paths.working);
        SQLite::Transaction tr(work);
        std::vector<long long> rowids;
        {
            SQLite::Statement q(work, std::string("SELECT rowid FROM ") + table + " ORDER BY rowid");
            while (q.executeStep())
                rowids.push_back(q.getColumn(0).getInt64());
        }
        SQLite::Statement upd(work, std::string("UPDATE ") + table + " SET " + assign + " WHERE rowid = ?");
        // Rows are paired by position, not by key, and extra rows on either side are left alone.
        // With 5 working rows and 3 empty-database rows, only the first 3 working rows change.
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
            // The rowid fills the last placeholder, after one placeholder per field.
            upd.bind(i, static_cast<int64_t>(rowids[r]));
            upd.exec();
            // The reset lets the same prepared UPDATE run again for the next row.
            upd.reset();
        }
        tr.commit();
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

} // namespace

void Reset_Install_Values(Session& s)
{
    // Install_Loaded is cleared only when the whole reset committed.
    if (resetRows(s, "Install", {"InsVal", "InsDefault", "Iactive", "Caption", "OptDisable", "OptCaption"}))
        s.profile.Install_Loaded = false;
}

void Reset_Bonus_Values(Session& s)
{
    if (resetRows(s, "Bonus",
                  {"CateVal", "CateDefault", "CateActive", "Caption", "OptDisable", "OptCaption", "ValidCategory", "CateTxt"}))
        s.profile.Bonus_Loaded = false;
}

void Clear_WiFi_Zones(Session& s)
{
    // WiFi rows are deleted outright, not reset to the empty database's rows.
    Clear_Table(s.paths.working, QStringLiteral("WiFi"));
    s.store.WiFi_Present = false;
}

namespace {

const QString kInvalidEntry = QStringLiteral("Invalid Entry");

// Binds a reference column with its own type and keeps Null as Null, so coalesce in the UPDATE can
// fall back to the working default.
void bindOptional(SQLite::Statement& q, int index, const SQLite::Column& c)
{
    if (c.isNull())
        q.bind(index, nullptr);
    else if (c.isInteger())
        q.bind(index, static_cast<int64_t>(c.getInt64()));
    else
        q.bind(index, c.getString());
}

bool truthy(const SQLite::Column& c)
{
    return !c.isNull() && c.getInt() != 0;
}

// The stored name of the template table `name`, or nothing when it is not a table of
// the reference database.
std::optional<QString> templateTable(const Session& s, const QString& name)
{
    // An empty result means no such table; it becomes nothing, so copyTemplate can tell "no table"
    // apart from "no row paired".
    const QString table = Reference_Table(s, name);
    if (table.isEmpty())
        return std::nullopt;
    return table;
}

} // namespace

namespace {

// Walks the reference table `name` (its `columns` in `order`) and runs `update` once per
// template row, bound by `bind`, in one transaction of the working database. Returns
// whether any working row was paired, or nothing when `name` is no template table.
template <typename Bind>
std::optional<bool> copyTemplate(Session& s, const QString& name, const std::string& columns, const char* order,
                                 const char* update, Bind bind)
{
    const std::optional<QString> table = templateTable(s, name);
    if (!table)
        return std::nullopt;
    SQLite::Database work = db::openWrite(s.paths.working);
    // The reference database is attached before the transaction starts, because SQLite refuses
    // ATTACH inside a transaction. After that, one working connection reads ref.* and writes
    // Install or Bonus.
    db::Attach ref(work, s.paths.reference, "ref");
    bool paired = false;
    SQLite::Transaction tr(work);
    {
        // Both statements are scoped to this block, so they are finished before the commit.
        SQLite::Statement t(work, "SELECT " + columns + " FROM ref." + db::quoteIdent(*table) + " ORDER BY " + order);
        SQLite::Statement u(work, update);
        while (t.executeStep()) {
            // A template row rejected by the binder, because it has no key, runs no update.
            if (!bind(t, u))
                continue;
            // exec comes first so it always runs; paired stays true once any row has changed.
            paired = u.exec() > 0 || paired;
            u.reset();
        }
    }
    tr.commit();
    return paired;
}

} // namespace

void Load_IMS_Defaults(Session& s)
{
    ProfileState& p = s.profile;
    // The flag is read once and cleared before the copy, so it applies to this load only, even
    // when the template table is missing.
    const bool apply = p.Apply_Defaults;
    p.Apply_Defaults = false;
    // Rows are paired by item number. A default the template leaves Null keeps the working
    // one; captions and option lists only reach active items.
    const std::optional<bool> paired = copyTemplate(
        s, p.IMTemplate, "MenuNum, InsDefault, Iactive, Caption, OptDisable, OptCaption", "MenuNum, rowid",
        "UPDATE Install SET "
        "InsVal = CASE WHEN ?7 THEN coalesce(?1, InsDefault) ELSE InsVal END, "
        "InsDefault = coalesce(?1, InsDefault), "
        "Iactive = ?2, "
        "Caption = CASE WHEN ?2 AND ?3 IS NOT NULL THEN ?3 ELSE Caption END, "
        "OptDisable = CASE WHEN ?2 AND coalesce(?4, '') <> '' THEN ?4 ELSE OptDisable END, "
        "OptCaption = CASE WHEN ?2 AND coalesce(?5, '') <> '' THEN ?5 ELSE OptCaption END "
        "WHERE MenuNum = ?6",
        [&](SQLite::Statement& t, SQLite::Statement& u) {
            // Placeholders: ?1 default, ?2 active, ?3 caption, ?4 OptDisable, ?5 OptCaption, ?6
            // item number, ?7 whether to apply the default. With ?7 = 1 and a Null template
            // default, InsVal takes the row's existing InsDefault.
            if (t.getColumn(0).isNull())
                return false;
            bindOptional(u, 1, t.getColumn(1));
            u.bind(2, truthy(t.getColumn(2)) ? 1 : 0);
            bindOptional(u, 3, t.getColumn(3));
            bindOptional(u, 4, t.getColumn(4));
            bindOptional(u, 5, t.getColumn(5));
            u.bind(6, t.getColumn(0).getInt());
            u.bind(7, apply ? 1 : 0);
            return true;
        });
    // Ready means the template table exists, even if no row matched. Install_Loaded is set only
    // when defaults were applied and at least one row changed.
    p.IMS_Defaults_Ready = paired.has_value();
    if (apply && paired.value_or(false))
        p.Install_Loaded = true;
}

void Load_Bonus_Defaults(Session& s)
{
    ProfileState& p = s.profile;
    const bool apply = p.Apply_Defaults;
    p.Apply_Defaults = false;
    // Validity is copied for every row, captions and option lists for active rows only.
    const std::optional<bool> paired = copyTemplate(
        s, p.BonusTemplate, "CategoryID, CateNum, CateDefault, CateActive, ValidCategory, Caption, OptDisable, OptCaption",
        "CategoryID, CateNum, rowid",
        "UPDATE Bonus SET "
        "CateVal = CASE WHEN ?9 THEN coalesce(?1, CateDefault) ELSE CateVal END, "
        "CateDefault = coalesce(?1, CateDefault), "
        "ValidCategory = ?2, "
        "CateActive = ?3, "
        "Caption = CASE WHEN ?3 AND ?4 IS NOT NULL THEN ?4 ELSE Caption END, "
        "OptDisable = CASE WHEN ?3 AND coalesce(?5, '') <> '' THEN ?5 ELSE OptDisable END, "
        "OptCaption = CASE WHEN ?3 AND coalesce(?6, '') <> '' THEN ?6 ELSE OptCaption END "
        "WHERE CategoryID = ?7 AND CateNum = ?8",
        [&](SQLite::Statement& t, SQLite::Statement& u) {
            // Placeholders: ?1 CateDefault, ?2 ValidCategory, ?3 CateActive, ?4 to ?6 the caption
            // and option texts, ?7 and ?8 the key, ?9 apply. ?2 is written for every paired row,
            // the texts only when ?3 is true.
            if (t.getColumn(0).isNull() || t.getColumn(1).isNull())
                return false;
            bindOptional(u, 1, t.getColumn(2));
            u.bind(2, truthy(t.getColumn(4)) ? 1 : 0);
            u.bind(3, truthy(t.getColumn(3)) ? 1 : 0);
            bindOptional(u, 4, t.getColumn(5));
            bindOptional(u, 5, t.getColumn(6));
            bindOptional(u, 6, t.getColumn(7));
            u.bind(7, t.getColumn(0).getInt());
            u.bind(8, t.getColumn(1).getInt());
            u.bind(9, apply ? 1 : 0);
            return true;
        });
    // The same rule as the Installer Menu load: Ready follows the table's existence, Bonus_Loaded
    // needs an applied and paired load.
    p.Bonus_Defaults_Ready = paired.has_value();
    if (apply && paired.value_or(false))
        p.Bonus_Loaded = true;
}

bool Save_Item_Value(Session& s, int item, int value)
{
    // The range is checked before any write: 256 or -1 shows a warning and leaves the database and
    // flags unchanged, while 255 is stored.
    if (value < 0 || value > 255) {
        s.ui->message(QStringLiteral("Installer Menu item #%1 cannot take the value %2: an item's value is a number "
                                     "from 0 to 255.")
                          .arg(item)
                          .arg(value),
                      kInvalidEntry, Buttons::Ok, Icon::Warning);
        return false;
    }
    {
        SQLite::Database work = db::openWrite(s.paths.working);
        SQLite::Statement u(work, "UPDATE Install SET InsVal = ? WHERE MenuNum = ?");
        u.bind(1, value);
        u.bind(2, item);
        // No changed row means no Install row has this item number.
        if (u.exec() == 0) {
            s.ui->message(QString(), kAppTitle, Buttons::Ok, Icon::Warning);
            return false;
        }
    }
    // Only a stored value makes the profile differ from the opened project, and
    // Check_Install_Status then clears the title.
    s.project.Project_Current = false;
    Check_Install_Status(s);
    return true;
}

bool Save_Category_Value(Session& s, int category, int position, int value, const QString& domainName)
{
    // Category 8, position 3 holds the domain name as text in CateTxt; every other position holds
    // a number in CateVal.
    const bool domain = category == 8 && position == 3;
    // A number must fit a signed or unsigned byte, -128 to 255. For the domain name,
    // Domain_Name_Problem decides instead and value is not used.
    const QString problem =
        domain ? Domain_Name_Problem(domainName)
               : (value < -128 || value > 255
                      ? QStringLiteral("The bonus value (%1, %2) cannot take the value %3: it must fit in one byte "
                                       "(-128 to 255).")
                            .arg(category)
                            .arg(position)
                            .arg(value)
                      : QString());
    if (!problem.isEmpty()) {
        s.ui->message(problem, kInvalidEntry, Buttons::Ok, Icon::Warning);
        return false;
    }
    {
        SQLite::Database work = db::openWrite(s.paths.working);
        SQLite::Statement u(work, domain ? "UPDATE Bonus SET CateTxt = ? WHERE CategoryID = ? AND CateNum = ?"
                                         : "UPDATE Bonus SET CateVal = ? WHERE CategoryID = ? AND CateNum = ?");
        if (domain)
            u.bind(1, db::utf8(domainName));
        else
            u.bind(1, value);
        u.bind(2, category);
        u.bind(3, position);
        if (u.exec() == 0) {
            s.ui->message(QString(), kAppTitle, Buttons::Ok, Icon::Warning);
            return false;
        }
    }
    // Storing the domain name turns Domain_Name_Mode on; storing category 2, positions 2 to 5,
    // turns it off; any other value leaves it as it was. Keep_Profile_State runs only when the
    // mode actually changed.
    const bool domainMode = s.profile.Domain_Name_Mode;
    if (domain)
        s.profile.Domain_Name_Mode = true;
    else if (category == 2 && position >= 2 && position <= 5)
        s.profile.Domain_Name_Mode = false;
    if (s.profile.Domain_Name_Mode != domainMode)
        Keep_Profile_State(s);
    s.project.Project_Current = false;
    Check_Install_Status(s);
    return true;
}

InstallStatus Check_Install_Status(Session& s)
{
    // Once the profile differs from the opened project, the title is cleared, so the status no
    // longer names that project.
    if (!s.project.Project_Current)
        s.project.Project_Title.clear();
    InstallStatus st;
    st.chassisText = s.profile.Model_Text;
    st.projectTitle = s.project.Project_Title;
    // New is enabled when there is something to clear: RF or IP data, or loaded Installer Menu
    // values.
    st.newEnabled = s.store.RF_Present || s.store.IP_Present || s.profile.Install_Loaded;
    st.restoreEnabled = s.profile.IMS_Defaults_Ready;
    return st;
}

BonusRecordRows Bonus_Record_Rows(const BonusRecords& records, const std::set<int>& known)
{
    BonusRecordRows out;
    // A value row carries no text; a text row, added below, carries no value.
    const auto value = [&](int c, int k, int v) { out.rows.push_back({c, k, v, std::nullopt}); };
    for (const BonusRecord& rec : records.records) {
        const int c = rec.category;
        // Marker records, categories not in known, category 4 and categories above 9 produce no
        // rows.
        if (rec.marker || !known.count(c) || c == 4 || c > 9)
            continue;
        // Positions are 1-based: values[0] goes to position 1.
        for (std::size_t i = 0; i < rec.values.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const int v = rec.values[i];
            value(c, k, v);
            // Some values are also written to a second place: category 1 to category 5 at the same
            // position, category 2 positions 6 and 7 to category 8 positions 1 and 2, and back.
            // For example, 40 at (2, 6) also gives (8, 1, 40).
            if (c == 1)
                value(5, k, v);
            if (c == 2 && (k == 6 || k == 7))
                value(8, k - 5, v);
            if (c == 8 && (k == 1 || k == 2))
                value(2, k + 5, v);
            // Any category 8 value or text sets domainName.
            if (c == 8)
                out.domainName = true;
        }
        if (rec.text) {
            // The text goes to the position Bonus_Text_Position gives for the category.
            out.rows.push_back({c, Bonus_Text_Position(c), std::nullopt, *rec.text});
            if (c == 8)
                out.domainName = true;
        }
    }
    return out;
}

} // namespace tavro
