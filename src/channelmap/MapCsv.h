#pragma once
// A channel map as a CSV file for spreadsheets, one file per map, both directions: the
// columns, the text of every field, the checks every row passes before a map is replaced
// (the map editor's rules), and the File menu's import and export with their dialogs.
#include "channelmap/ChannelMap.h"
#include "shell/Session.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavro {

// The columns of a map's file, in the order export writes them. RF: Logical, Physical, Major,
// Minor, Label, Icon, Attributes, Zones. IP: Logical, Type, Address, Port, Program, Source,
// Label, Icon, Attributes, Zones. A file names them in its first line, in any order and
// letter case; Label, Icon, Attributes, Zones and Source may be left out (empty for every row).
const QStringList& Csv_Columns(MapKind kind);

// The cells of one row, in the order of Csv_Columns: numbers in decimal, the label as shown
// (Escape_Csv_Label),
// the icon number (empty: none), the attribute letters (empty: none), the restricted zones'
// numbers separated by blanks (empty: none), the source address (empty: none).
QStringList Csv_Cells(MapKind kind, const ChannelRow& row);

// A label as a cell: a label a spreadsheet would take for a formula (beginning with "=", "+",
// "-", "@", a tab or a carriage return, after any number of "'") gets a "'" in front, so that
// it shows as text. Unescape_Csv_Label removes exactly that "'" again.
QString Escape_Csv_Label(const QString& label);
QString Unescape_Csv_Label(const QString& cell);

// The file of a map: the header, then one line per row in logical order.
QByteArray Map_To_Csv(MapKind kind, std::vector<ChannelRow> rows);

// One fault of a file: its line (the header is line 1), the column it is in (empty for a
// fault of the whole line) and why.
struct CsvProblem {
    int line = 0;
    QString column;
    QString reason;
    bool operator==(const CsvProblem&) const = default;
};

struct MapCsv {
    std::vector<ChannelRow> rows; // every row of the file, as the map stores it
    std::vector<CsvProblem> problems; // every fault, in file order; rows count only without any
    // Columns the map does not use (a spreadsheet's "Notes"), by name ("column 3" for one
    // without a name), in file order: their cells are not read.
    QStringList ignored;
};

// The notice that names the ignored columns of a file; empty when none was.
QString Ignored_Columns_Notice(const MapCsv& m);

// Reads and checks a map's file. Columns are found by name; a column of another name is
// ignored (named in `ignored`), a missing required column or one named twice is a fault.
// Every row passes the map editor's checks: logical channel
// 0 to 999, once in the file and not in the other map of `dbPath` (the database whose map the
// file is to replace), physical, major and minor channel in the editor's ranges, a label of at
// most 17 characters that a TV can show, icon 0 to 212, attributes, zones 1 to 8, an IP type
// of UDP or RTP, addresses of four numbers 0 to 255, port and program number 0 to 65535.
// Icon texts come from the icon list (one look-up per number).
MapCsv Read_Map_Csv(Session& s, MapKind kind, QByteArrayView bytes, const QString& dbPath);

// The largest map file read: a map of 999 channels with the longest texts is under 200 KB.
inline constexpr qint64 kMaxCsvBytes = 4 * 1024 * 1024;

// "line 3, Physical: 140 is outside 1 to 137" ("line 1: ..." without a column).
QString Problem_Text(const CsvProblem& p);

// "RF" or "IP".
QString Map_Name(MapKind kind);

// File > "Import RF Map from CSV…" (IP alike): the open dialog; the file read and checked;
// a file with faults is reported as a table (line, column, reason) and changes nothing;
// otherwise a Yes/No question naming both maps' numbers of channels, and Yes replaces the
// working map in one transaction. Returns whether the map was replaced.
bool Import_Map_Csv(Session& s, MapKind kind);

// File > "Export RF Map to CSV…" (IP alike): the save dialog and the overwrite question, then
// the working map's file written whole (the old file stays until the new one is complete).
// Returns whether a file was written.
bool Export_Map_Csv(Session& s, MapKind kind);

} // namespace tavro
