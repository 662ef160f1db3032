/*
 * Reads one fuzz input as an RF and then as an IP channel map file against the list database,
 * which Seed_CSV_List must fill first, and checks what the reader promises. Each map is checked
 * for the order of its faults, for its accepted rows, and for whether those rows survive being
 * written and read again. Both runs write into the same finding, so a later broken promise
 * replaces the text of an earlier one.
 */
#include "fuzz/CsvExercise.h"

#include "channelmap/MapCsv.h"
#include "channelmap/MapEditing.h"
#include "format/ChannelFields.h"

#include <set>

namespace tavro::fuzzing {

namespace {

// The promises for one map; returns the verdict part, sets `finding` on a broken promise.
QString exercise(Session& s, MapKind kind, const QByteArray& input, QString& finding)
{
    const QString name = Map_Name(kind);
    const MapCsv m = Read_Map_Csv(s, kind, input, s.paths.list);
    int last = 1;
    for (const CsvProblem& p : m.problems) {
        if (p.line < last || p.reason.isEmpty())
            finding = QStringLiteral("%1: a fault out of line order or without a reason: %2").arg(name, Problem_Text(p));
        last = p.line;
    }
    if (!m.problems.empty()) {
        if (!m.rows.empty())
            finding = QStringLiteral("%1: a file with faults gave rows").arg(name);
        return QStringLiteral("%1: %2 faults").arg(name.toLower()).arg(m.problems.size());
    }

    // After Seed_CSV_List, RF rows are checked against the IP map's channel 2, and IP rows against
    // the RF map's channel 1.
    const std::set<int> other = Map_Logicals(s.paths.list, kind == MapKind::RF ? MapKind::IP : MapKind::RF);
    std::set<int> seen;
    for (const ChannelRow& r : m.rows) {
        if (r.Logical < 0 || r.Logical > kLastLogical || !seen.insert(r.Logical).second || other.count(r.Logical) > 0)
            finding = QStringLiteral("%1: channel %2 accepted").arg(name).arg(r.Logical);
        try {
            if (kind == MapKind::RF)
                tlx::Encode_RF_Entry(r);
            else
                tlx::Encode_IP_Entry(r, true);
        } catch (const tlx::EncodeError& e) {
            finding = QStringLiteral("%1: channel %2 accepted but not written: %3").arg(name).arg(r.Logical).arg(e.reason);
        }
    }
    // Written and read again, the rows must give no faults, no ignored columns and the same bytes
    // when written once more.
    const QByteArray written = Map_To_Csv(kind, m.rows);
    const MapCsv again = Read_Map_Csv(s, kind, written, s.paths.list);
    if (!again.problems.empty())
        finding = QStringLiteral("%1: the written file has faults: %2").arg(name, Problem_Text(again.problems.front()));
    else if (!again.ignored.isEmpty())
        finding = QStringLiteral("%1: the written file has columns the map does not use").arg(name);
    else if (Map_To_Csv(kind, again.rows) != written)
        finding = QStringLiteral("%1: the written file reads back as another map").arg(name);
    return QStringLiteral("%1: %2 rows").arg(name.toLower()).arg(m.rows.size());
}

} // namespace

void Seed_CSV_List(Session& s)
{
    ChannelRow rf;
    rf.Logical = 1;
    rf.Physical = rf.Major = 3;
    ChannelRow ip;
    ip.Logical = 2;
    ip.Broadcast = QStringLiteral("UDP");
    ip.IP_Addr = ip.Src_Addr = QStringLiteral("0.0.0.0");
    Replace_Map_Rows(s.paths.list, MapKind::RF, {rf});
    Replace_Map_Rows(s.paths.list, MapKind::IP, {ip});
}

CsvExercise Exercise_CSV_Input(Session& s, const QByteArray& input)
{
    CsvExercise e;
    const QString rf = exercise(s, MapKind::RF, input, e.finding);
    const QString ip = exercise(s, MapKind::IP, input, e.finding);
    // For example "rf: 3 rows; ip: 2 faults".
    e.verdict = rf + QStringLiteral("; ") + ip;
    return e;
}

} // namespace tavro::fuzzing
