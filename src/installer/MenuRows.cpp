/*
 * Reads the Install and Bonus tables of the session's working database (or of a given path) into
 * MenuRow and BonusRow values, finds an item's row in a list already read, and writes items back
 * to their defaults. Reads open the database read-only and return copies, so later writes never
 * change rows already returned.
 */
#include "installer/MenuRows.h"

#include "store/Db.h"

#include <algorithm>

namespace tavro {

namespace {

// The column order here fixes the indexes readRow uses; both Install queries append their own
// clause to it.
constexpr const char* kColumns = "SELECT MenuNum, InsVal, InsDefault, Iactive, BoxName, Caption, OptDisable, OptCaption FROM Install";

MenuRow readRow(SQLite::Statement& q)
{
    MenuRow r;
    r.MenuNum = q.getColumn(0).getInt();
    r.InsVal = db::optInt(q.getColumn(1));
    // A null InsDefault reads as 0, while a null InsVal stays an empty optional; a null Iactive
    // counts as inactive.
    r.InsDefault = q.getColumn(2).isNull() ? 0 : q.getColumn(2).getInt();
    r.Iactive = !q.getColumn(3).isNull() && q.getColumn(3).getInt() != 0;
    r.BoxName = db::text(q.getColumn(4));
    r.Caption = db::optText(q.getColumn(5));
    r.OptDisable = db::text(q.getColumn(6));
    r.OptCaption = db::text(q.getColumn(7));
    return r;
}

} // namespace

std::vector<MenuRow> Read_Menu_Rows(Session& s)
{
    return Read_Menu_Rows(s.paths.working);
}

std::vector<MenuRow> Read_Menu_Rows(const QString& path)
{
    SQLite::Database work = db::openRead(path);
    // Sorting by MenuNum then rowid keeps duplicate rows of an item in insertion order, and for
    // items 1..127 puts item n at position n - 1.
    SQLite::Statement q(work, std::string(kColumns) + " ORDER BY MenuNum, rowid");
    std::vector<MenuRow> rows;
    rows.reserve(127);
    while (q.executeStep())
        rows.push_back(readRow(q));
    return rows;
}

const MenuRow* Find_Menu_Row(const std::vector<MenuRow>& rows, int item)
{
    // Rows read from a table of items 1..127 in order hold item n at n - 1.
    if (item >= 1 && static_cast<std::size_t>(item) <= rows.size() && rows[static_cast<std::size_t>(item) - 1].MenuNum == item)
        return &rows[static_cast<std::size_t>(item) - 1];
    // Taken when the fast index check misses (gaps or duplicates); returns the first row with that
    // number.
    const auto it = std::find_if(rows.begin(), rows.end(), [item](const MenuRow& r) { return r.MenuNum == item; });
    return it == rows.end() ? nullptr : &*it;
}

std::optional<MenuRow> Read_Menu_Row(Session& s, int item)
{
    SQLite::Database work = db::openRead(s.paths.working);
    SQLite::Statement q(work, std::string(kColumns) + " WHERE MenuNum = ?");
    q.bind(1, item);
    // No row for the item gives std::nullopt rather than a default row.
    if (!q.executeStep())
        return std::nullopt;
    return readRow(q);
}

std::vector<BonusRow> Read_Bonus_Rows(Session& s)
{
    return Read_Bonus_Rows(s.paths.working);
}

std::vector<BonusRow> Read_Bonus_Rows(const QString& path)
{
    SQLite::Database work = db::openRead(path);
    SQLite::Statement q(work, "SELECT CategoryID, CateNum, FrameNum, objName, Caption, CateVal, CateDefault, CateActive, "
                              "ValidCategory, OptDisable, OptCaption, CateTxt FROM Bonus ORDER BY CategoryID, CateNum, rowid");
    std::vector<BonusRow> rows;
    int frame = 0;
    while (q.executeStep()) {
        BonusRow r;
        r.CategoryID = q.getColumn(0).getInt();
        r.CateNum = q.getColumn(1).getInt();
        r.FrameNum = db::optInt(q.getColumn(2));
        if (r.FrameNum)
            frame = *r.FrameNum;
        r.Frame = frame;
        r.objName = db::text(q.getColumn(3));
        r.Caption = db::optText(q.getColumn(4));
        r.CateVal = db::optInt(q.getColumn(5));
        r.CateDefault = db::optInt(q.getColumn(6));
        r.CateActive = !q.getColumn(7).isNull() && q.getColumn(7).getInt() != 0;
        r.ValidCategory = !q.getColumn(8).isNull() && q.getColumn(8).getInt() != 0;
        r.OptDisable = db::text(q.getColumn(9));
        r.OptCaption = db::text(q.getColumn(10));
        r.CateTxt = db::optText(q.getColumn(11));
        rows.push_back(r);
    }
    return rows;
}

void Apply_Menu_Defaults(Session& s, const std::vector<int>& items)
{
    // An empty list returns before the database is opened for writing.
    if (items.empty())
        return;
    SQLite::Database work = db::openWrite(s.paths.working);
    // If any update throws, the transaction is never committed and no item is reset.
    SQLite::Transaction tr(work);
    SQLite::Statement u(work, "UPDATE Install SET InsVal = InsDefault WHERE MenuNum = ?");
    for (int item : items) {
        u.bind(1, item);
        u.exec();
        // reset() lets the same statement run again with the next item bound.
        u.reset();
    }
    tr.commit();
}

} // namespace tavro
