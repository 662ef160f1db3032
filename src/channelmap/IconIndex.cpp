/*
 * Reads the reference database's Logo table for the icon index and parses texts chosen from it.
 * Read_Icon_Index returns every row in heading order, while Node_Icon_Number and Split_Icon_Text
 * only parse strings.
 */
#include "channelmap/IconIndex.h"

#include "store/Db.h"

#include <QStringList>

namespace tavro {

std::vector<LogoEntry> Read_Icon_Index(const QString& referencePath)
{
    SQLite::Database db = db::openRead(referencePath);
    SQLite::Statement q(db, "SELECT logo_num, logo, alpha FROM Logo ORDER BY alpha, rowid");
    std::vector<LogoEntry> entries;
    while (q.executeStep())
        entries.push_back({q.getColumn(0).getInt(), db::text(q.getColumn(1)), db::text(q.getColumn(2))});
    return entries;
}

std::optional<int> Node_Icon_Number(const QString& nodeText)
{
    const QStringList pieces = nodeText.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return std::nullopt;
    bool ok = false;
    // "12 Marine" gives 12; "Marine" fails toInt and gives nothing, and so does "-3" because
    // negative numbers are refused.
    const int n = pieces.first().toInt(&ok);
    return ok && n >= 0 ? std::optional<int>(n) : std::nullopt;
}

IconChoice Split_Icon_Text(const QString& chosen)
{
    const QStringList pieces = chosen.trimmed().split(QLatin1Char('-'));
    return {pieces.value(0).trimmed(), pieces.value(1).trimmed()};
}

} // namespace tavro
