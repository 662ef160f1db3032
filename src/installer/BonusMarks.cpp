/*
 * Decides whether bonus frames differ from their chassis defaults, and resets bonus rows to their
 * defaults. The comparison helpers read the row list in template order. Bonus_Frame_Differs starts
 * at a frame's first row and compares as many rows as Bonus_Frame_Row_Count gives, while
 * Apps_Changed counts app rows on their own. Bonus_Template_Keys supplies the keys that
 * Apply_Bonus_Defaults writes back to the working database in one transaction.
 */
#include "installer/BonusMarks.h"

#include "installer/ChassisTemplates.h"
#include "installer/ProfileText.h"
#include "installer/TemplateTables.h"
#include "store/Db.h"

namespace tavro {

int Bonus_Frame_Row_Count(int frame, int chassisId)
{
    switch (frame) {
    case 6:
        return 4;
    case 7:
        return 2;
    case 8:
        // For example, chassis 93 compares 9 rows and chassis 94 compares 13.
        return chassisId < 94 ? 9 : 13;
    default:
        return 1;
    }
}

bool Bonus_Row_Differs(const BonusRow& row)
{
    return row.CateVal && row.CateDefault && *row.CateVal != *row.CateDefault;
}

bool Bonus_Frame_Differs(const std::vector<BonusRow>& rows, std::size_t first, int chassisId)
{
    if (first >= rows.size())
        return false;
    const BonusRow& head = rows[first];
    if (head.Frame == 13)
        return head.CateTxt.value_or(kDomainPlaceholder) != kDomainPlaceholder;
    const std::size_t count = static_cast<std::size_t>(Bonus_Frame_Row_Count(head.Frame, chassisId));
    // The loop also stops at the end of rows, so a frame near the end compares only the rows that
    // exist.
    for (std::size_t i = first; i < rows.size() && i < first + count; ++i)
        if (Bonus_Row_Differs(rows[i]))
            return true;
    return false;
}

int Apps_Changed(const std::vector<BonusRow>& rows)
{
    int changed = 0;
    for (const BonusRow& r : rows)
        if (r.CategoryID == 6 && r.FrameNum && r.CateActive && Bonus_Row_Differs(r))
            ++changed;
    return changed;
}

std::vector<std::pair<int, int>> Bonus_Template_Keys(Session& s)
{
    std::vector<std::pair<int, int>> keys;
    const std::shared_ptr<const BonusTemplate> rows = Bonus_Template(s, s.profile.BonusTemplate);
    for (const BonusTemplateRow& r : *rows)
        keys.emplace_back(r.category, r.cateNum);
    return keys;
}

void Apply_Bonus_Defaults(Session& s, const std::vector<std::pair<int, int>>& keys)
{
    if (keys.empty())
        return;
    SQLite::Database work = db::openWrite(s.paths.working);
    SQLite::Transaction tr(work);
    SQLite::Statement u(work, "UPDATE Bonus SET CateVal = CateDefault WHERE CategoryID = ? AND CateNum = ?");
    for (const auto& [category, position] : keys) {
        u.bind(1, category);
        u.bind(2, position);
        u.exec();
        // reset lets the one prepared statement be bound and run again for the next key. If
        // anything throws before commit, the Transaction rolls back when it is destroyed.
        u.reset();
    }
    tr.commit();
}

} // namespace tavro
