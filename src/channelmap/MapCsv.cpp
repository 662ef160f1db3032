/*
 * Imports and exports a channel map as CSV. Export reads the working map's rows and sorts them by
 * logical channel. It then writes a header line of Csv_Columns, followed by one Csv_Cells line per
 * row. Import reads the file and has a Reader check every cell against the kind's column
 * definitions and the other map. It then either shows all faults in a table or, once the user
 * agrees, replaces the working map with the built rows. Label escaping keeps the two directions
 * symmetric for labels a spreadsheet would take as formulas.
 */
#include "channelmap/MapCsv.h"

#include "channelmap/IconIndex.h"
#include "channelmap/MapEditing.h"
#include "format/Csv.h"
#include "format/Text.h"
#include "shell/FileFolders.h"
#include "shell/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

namespace tavro {

namespace {

// A single enum covers the columns of both kinds; columnDefs picks which of them a kind uses and
// the header names it expects.
enum class Col { Logical, Physical, Major, Minor, Type, Address, Port, Program, Source, Label, Icon, Attributes, Zones };

struct ColumnDef {
    Col id;
    const char* name;
    bool required;
};

const std::vector<ColumnDef>& columnDefs(MapKind kind)
{
    static const std::vector<ColumnDef> rf{{Col::Logical, "Logical", true},  {Col::Physical, "Physical", true},
                                           {Col::Major, "Major", true},      {Col::Minor, "Minor", true},
                                           {Col::Label, "Label", false},     {Col::Icon, "Icon", false},
                                           {Col::Attributes, "Attributes", false}, {Col::Zones, "Zones", false}};
    static const std::vector<ColumnDef> ip{{Col::Logical, "Logical", true},  {Col::Type, "Type", true},
                                           {Col::Address, "Address", true},  {Col::Port, "Port", true},
                                           {Col::Program, "Program", true},  {Col::Source, "Source", false},
                                           {Col::Label, "Label", false},     {Col::Icon, "Icon", false},
                                           {Col::Attributes, "Attributes", false}, {Col::Zones, "Zones", false}};
    return kind == MapKind::RF ? rf : ip;
}

QString columnName(Col c)
{
    // Both kinds' lists are searched because Label, Icon and the later columns are shared; the
    // first match wins.
    for (MapKind kind : {MapKind::RF, MapKind::IP})
        for (const ColumnDef& d : columnDefs(kind))
            if (d.id == c)
                return QString::fromLatin1(d.name);
    return {};
}

QString plural(qsizetype n, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString channels(qsizetype n)
{
    return plural(n, QStringLiteral("channel"), QStringLiteral("channels"));
}

// A whole number written with digits only, or nothing. Longer numbers than any field takes
// stay above every limit.
std::optional<long long> wholeNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Text of more than nine digits is capped at 9,999,999,999, which avoids overflow in
    // toLongLong and lets range checks report it as too large. Leading zeros count as digits, so
    // "00000000001" is capped even though its value is 1; "+5" and "-5" are refused.
    return text.size() > 9 ? 9'999'999'999LL : text.toLongLong();
}

// Reasons shared by the numeric columns.
QString notNumber(const QString& cell)
{
    return QStringLiteral("\"%1\" is not a whole number").arg(cell);
}

QString outside(const QString& cell, long long low, long long high)
{
    return QStringLiteral("%1 is outside %2 to %3").arg(cell).arg(low).arg(high);
}

// The four numbers of a dotted address, or nothing.
std::optional<std::array<QString, 4>> address(const QString& cell)
{
    // There must be exactly four dot-separated parts, each made of digits only and no greater than
    // the octet maximum; each part's own text is kept, so "010" stays "010".
    const QStringList parts = cell.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<QString, 4> octets;
    for (size_t i = 0; i < 4; ++i) {
        const auto v = wholeNumber(parts[static_cast<qsizetype>(i)]);
        if (!v || *v > Field_Maximum(NumberField::Octet))
            return std::nullopt;
        octets[i] = parts[static_cast<qsizetype>(i)];
    }
    return octets;
}

QString notAddress(const QString& cell)
{
    return QStringLiteral("\"%1\" is not an address: four numbers from 0 to 255 joined by \".\"").arg(cell);
}

// The characters of a label that a TV cannot show, each once, as "€" (U+20AC).
QString unshowable(const QString& label)
{
    QStringList out;
    QString seen;
    // Each refused character is reported once: a printable one is quoted along with its code, and
    // any other, such as a tab, appears by its code alone (U+0009).
    for (QChar c : label) {
        if (Label_Char_Allowed(c) || seen.contains(c))
            continue;
        seen += c;
        const QString code =
            QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        out << (c.isPrint() ? QStringLiteral("\"%1\" (%2)").arg(c).arg(code) : code);
    }
    return out.join(QStringLiteral(", "));
}

// The checks of one file, row by row.
class Reader {
public:
    Reader(Session& s, MapKind kind, const QString& dbPath) : s_(s), kind_(kind), dbPath_(dbPath) {}

    MapCsv read(QByteArrayView bytes)
    {
        const CsvText text = Read_Csv(bytes);
        if (text.records.empty() || text.records.front().line != 1) {
            if (text.error.isEmpty() || text.errorLine > 1)
                problem(1, {}, QStringLiteral("the first line must name the columns, but it is empty"));
        } else {
            header(text.records.front());
            for (size_t i = 1; i < text.records.size(); ++i)
                row(text.records[i]);
        }
        if (!text.error.isEmpty())
            problem(text.errorLine, {}, text.error);
        // The stable sort by line puts faults in file order while keeping each line's faults in
        // the order they were found; the parse error, added last, lands at its own line.
        std::stable_sort(out_.problems.begin(), out_.problems.end(),
                         [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
        // Any fault discards every row, so a caller never receives a partial map.
        if (!out_.problems.empty())
            out_.rows.clear();
        return std::move(out_);
    }

private:
    // A cell quoted in a fault is shown with its control characters escaped.
    void problem(int line, const QString& column, const QString& reason)
    {
        out_.problems.push_back({line, Escape_Controls(column), Escape_Controls(reason)});
    }

    void header(const CsvRecord& h)
    {
        // Header cells are matched to column names ignoring case and surrounding blanks. Blank and
        // unknown names are listed as ignored. A known name seen twice is a fault, and its first
        // position is kept.
        for (qsizetype i = 0; i < h.fields.size(); ++i) {
            const QString name = h.fields[i].trimmed();
            const auto def = std::find_if(columnDefs(kind_).begin(), columnDefs(kind_).end(), [&](const ColumnDef& d) {
                return name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0;
            });
            if (h.notUtf8.contains(static_cast<int>(i))) {
                problem(1, name, QStringLiteral("the column's name is not UTF-8 text"));
            } else if (name.isEmpty()) {
                out_.ignored << QStringLiteral("column %1").arg(i + 1);
            } else if (def == columnDefs(kind_).end()) {
                out_.ignored << name;
            } else if (at_.count(def->id) > 0) {
                problem(1, name, QStringLiteral("the column is named twice"));
            } else {
                at_[def->id] = i;
            }
        }
        for (const ColumnDef& d : columnDefs(kind_))
            if (d.required && at_.count(d.id) == 0)
                problem(1, QString::fromLatin1(d.name), QStringLiteral("the column is missing"));
        // width_ is the field count every data row must match; the other map's logical channels
        // are read once here, from the same database the import checks against.
        width_ = h.fields.size();
        other_ = Map_Logicals(dbPath_, kind_ == MapKind::RF ? MapKind::IP : MapKind::RF);
    }

    // The cell of a column in the current row ("" for a column the file leaves out).
    QString cell(Col c) const
    {
        const auto it = at_.find(c);
        // Cells are trimmed here; label reads its raw field instead, so that Trim_Blanks decides
        // how its blanks are handled.
        return it == at_.end() ? QString() : record_->fields[it->second].trimmed();
    }

    bool has(Col c) const { return at_.count(c) > 0; }

    void fault(Col c, const QString& reason) { problem(record_->line, columnName(c), reason); }

    // A required whole number within low..high; nothing (and a fault) otherwise.
    std::optional<long long> number(Col c, long long low, long long high)
    {
        if (!has(c))
            return std::nullopt;
        const QString text = cell(c);
        if (text.isEmpty()) {
            fault(c, QStringLiteral("a value is needed"));
            return std::nullopt;
        }
        const auto v = wholeNumber(text);
        if (!v)
            fault(c, notNumber(text));
        else if (*v < low || *v > high)
            fault(c, outside(text, low, high));
        else
            return v;
        return std::nullopt;
    }

    void row(const CsvRecord& r)
    {
        record_ = &r;
        const size_t before = out_.problems.size();
        // A row of the wrong width is reported once and its cells are not checked, because its
        // fields cannot be lined up with the columns.
        if (r.fields.size() != width_) {
            problem(r.line, {},
                    QStringLiteral("the line has %1, the first line names %2")
                        .arg(plural(r.fields.size(), QStringLiteral("field"), QStringLiteral("fields")),
                             plural(width_, QStringLiteral("column"), QStringLiteral("columns"))));
            return;
        }
        for (const auto& [column, index] : at_) {
            if (r.notUtf8.contains(static_cast<int>(index))) {
                fault(column, QStringLiteral("the text is not UTF-8; save the file as \"CSV UTF-8\""));
            }
        }
        // A cell that is not UTF-8 stops the row before any value checks, so a bad encoding gives
        // one fault per column and no follow-on faults.
        if (out_.problems.size() > before)
            return;

        ChannelInput in;
        IconValue icon;
        // A missing or out-of-range logical channel skips the duplicate and other-map checks. The
        // first line holding a channel is remembered, and each later line with that channel is a
        // fault naming the first line.
        if (const auto logical = number(Col::Logical, 0, kLastLogical)) {
            in.logical = static_cast<int>(*logical);
            const auto first = lines_.find(in.logical);
            if (first != lines_.end())
                fault(Col::Logical, QStringLiteral("logical channel %1 is also on line %2").arg(in.logical).arg(first->second));
            else
                lines_[in.logical] = r.line;
            if (other_.count(in.logical) > 0)
                fault(Col::Logical, QStringLiteral("logical channel %1 is in the %2 map")
                                   .arg(in.logical)
                                   .arg(Map_Name(kind_ == MapKind::RF ? MapKind::IP : MapKind::RF)));
        }
        if (kind_ == MapKind::RF) {
            if (const auto v = number(Col::Physical, kFirstPhysical, kLastPhysical))
                in.physical = QString::number(*v);
            if (const auto v = number(Col::Major, kFirstMajor, kLastMajor))
                in.major = QString::number(*v);
            if (const auto v = number(Col::Minor, kFirstMinor, kLastMinor))
                in.minor = QString::number(*v);
        } else {
            ipCells(in);
        }
        label(in);
        iconCell(icon);
        attributes(in);
        zones(in);
        // A row is built only when this row added no faults; comparing the count with before
        // separates this row's faults from those of earlier rows.
        if (out_.problems.size() == before)
            out_.rows.push_back(Build_Row(kind_, in, icon));
    }

    void ipCells(ChannelInput& in)
    {
        // Type is compared in upper case, so "udp" is accepted and stored as "UDP", while the
        // fault message quotes the cell as written.
        const QString type = cell(Col::Type).toUpper();
        if (has(Col::Type)) {
            if (type == QLatin1String("UDP") || type == QLatin1String("RTP"))
                in.ipType = type;
            else if (type.isEmpty())
                fault(Col::Type, QStringLiteral("a value is needed"));
            else
                fault(Col::Type, QStringLiteral("\"%1\" is neither UDP nor RTP").arg(cell(Col::Type)));
        }
        if (has(Col::Address)) {
            if (cell(Col::Address).isEmpty())
                fault(Col::Address, QStringLiteral("a value is needed"));
            else if (const auto a = address(cell(Col::Address)))
                in.ip = *a;
            else
                fault(Col::Address, notAddress(cell(Col::Address)));
        }
        if (const auto v = number(Col::Port, 0, Field_Maximum(NumberField::Port)))
            in.port = QString::number(*v);
        if (const auto v = number(Col::Program, 0, Field_Maximum(NumberField::Program)))
            in.prog = QString::number(*v);
        in.src = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        if (!cell(Col::Source).isEmpty()) {
            if (const auto a = address(cell(Col::Source)))
                in.src = *a;
            else
                fault(Col::Source, notAddress(cell(Col::Source)));
        }
    }

    void label(ChannelInput& in)
    {
        // The label is taken from the untrimmed field, passed through Trim_Blanks, and then
        // unescaped, which undoes the leading quote Escape_Csv_Label adds on export; the length
        // and character checks apply to the unescaped text.
        in.labelText = Unescape_Csv_Label(Trim_Blanks(has(Col::Label) ? record_->fields[at_.at(Col::Label)] : QString()));
        if (in.labelText.size() > kLabelLength)
            fault(Col::Label, QStringLiteral("the label has %1 characters; a TV shows at most %2")
                             .arg(in.labelText.size())
                             .arg(kLabelLength));
        if (const QString bad = unshowable(in.labelText); !bad.isEmpty())
            fault(Col::Label, QStringLiteral("a TV cannot show %1").arg(bad));
    }

    void iconCell(IconValue& icon)
    {
        const QString text = cell(Col::Icon);
        // An empty Icon cell leaves icon default-constructed, and it is not a fault.
        if (text.isEmpty())
            return;
        const auto v = wholeNumber(text);
        if (!v) {
            fault(Col::Icon, notNumber(text) + QStringLiteral(" (empty: no icon)"));
        } else if (*v > kLastPictureIcon) {
            fault(Col::Icon, outside(text, 0, kLastPictureIcon) + QStringLiteral(" (empty: no icon)"));
        } else {
            const int n = static_cast<int>(*v);
            // kNoIcon is added as a default IconValue; a number that is in neither the list nor
            // the cache is resolved through Icon_Value and cached, so each such number is looked
            // up once per file.
            if (icons_.empty()) {
                // The whole icon list in one read; a number it lacks is reported by Icon_Value,
                // once.
                for (const LogoEntry& e : Read_Icon_Index(s_.paths.reference))
                    icons_.emplace(e.logo_num, IconValue{e.logo_num, e.logo.trimmed()});
                icons_.emplace(kNoIcon, IconValue{});
            }
            auto known = icons_.find(n);
            if (known == icons_.end())
                known = icons_.emplace(n, Icon_Value(s_, QString::number(n))).first;
            icon = known->second;
        }
    }

    void attributes(ChannelInput& in)
    {
        const QString text = cell(Col::Attributes);
        const QString letters = text.toUpper();
        // Each letter must be E, O or B and occur once; an empty cell passes all_of and gives no
        // attributes. Example: "eb" sets E and B, and "EE" fails because its count is 2.
        const bool good = std::all_of(letters.begin(), letters.end(), [&](QChar c) {
            return (c == QLatin1Char('E') || c == QLatin1Char('O') || c == QLatin1Char('B')) && letters.count(c) == 1;
        });
        if (!good) {
            fault(Col::Attributes, QStringLiteral("\"%1\" is not made of the letters E, O and B, each at most once").arg(text));
            return;
        }
        in.attributes = {letters.contains(QLatin1Char('E')), letters.contains(QLatin1Char('O')),
                         letters.contains(QLatin1Char('B'))};
    }

    void zones(ChannelInput& in)
    {
        const QString text = cell(Col::Zones);
        // The length cap is checked before parsing; repeated zone numbers just set the same flag
        // again, so "3 1 3" sets zones 1 and 3.
        if (text.size() > kMaxZonesText) {
            fault(Col::Zones, QStringLiteral("the text has %1 characters; zone numbers take at most %2")
                                  .arg(text.size())
                                  .arg(kMaxZonesText));
            return;
        }
        for (const QString& token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const auto z = wholeNumber(token);
            if (!z || *z < 1 || *z > 8) {
                fault(Col::Zones, QStringLiteral("\"%1\" is not zone numbers from 1 to 8 separated by blanks").arg(text));
                return;
            }
            in.zones[static_cast<size_t>(*z - 1)] = true;
        }
    }

    Session& s_;
    MapKind kind_;
    QString dbPath_;
    MapCsv out_;
    std::map<Col, qsizetype> at_; // column -> field index
    qsizetype width_ = 0;
    std::set<int> other_;         // the other map's channels
    // lines_ maps each channel to the line that first held it; icons_ caches icon values by number
    // for this file only.
    std::map<int, int> lines_;    // channel -> the line that holds it first
    std::map<int, IconValue> icons_;
    // record_ points at the row being checked; cell, fault and label read through it, so it is set
    // at the start of row and used only while that row is checked.
    const CsvRecord* record_ = nullptr;
};

const QString kCsvFilter = QStringLiteral("CSV File (*.csv);;All Files (*)");

} // namespace

const QStringList& Csv_Columns(MapKind kind)
{
    // The names are built once per kind from columnDefs, so the export header and the names the
    // import accepts always match.
    static const auto names = [](MapKind k) {
        QStringList out;
        for (const ColumnDef& d : columnDefs(k))
            out << QString::fromLatin1(d.name);
        return out;
    };
    static const QStringList rf = names(MapKind::RF);
    static const QStringList ip = names(MapKind::IP);
    return kind == MapKind::RF ? rf : ip;
}

namespace {

// A label a spreadsheet would take for a formula: one that begins with "=", "+", "-", "@", a
// tab or a carriage return, after any number of "'".
bool formulaLike(const QString& label)
{
    qsizetype i = 0;
    while (i < label.size() && label[i] == QLatin1Char('\''))
        ++i;
    // Example: "''=SUM(A1)" skips two quotes and finds "=", so it is formula-like; "'abc" is not.
    return i < label.size() && QStringLiteral("=+-@\t\r").contains(label[i]);
}

} // namespace

QString Escape_Csv_Label(const QString& label)
{
    // One quote is added in front of a formula-like label: "=x" is written as "'=x", and "'=x" as
    // "''=x".
    return formulaLike(label) ? QLatin1Char('\'') + label : label;
}

QString Unescape_Csv_Label(const QString& cell)
{
    // One quote is removed only when the text after the quotes still looks like a formula, so
    // "''=x" reads back as "'=x" and "'abc" keeps its quote; this inverts Escape_Csv_Label.
    return cell.startsWith(QLatin1Char('\'')) && formulaLike(cell) ? cell.mid(1) : cell;
}

QStringList Csv_Cells(MapKind kind, const ChannelRow& r)
{
    QStringList zones;
    // Zones are written as their 1-based numbers separated by blanks, which is what zones() reads
    // back; kNoIcon is written as an empty cell, and Attrib is decoded and re-encoded rather than
    // copied.
    const Zones z = Decode_Zones(r.RestrictZones);
    for (size_t i = 0; i < z.size(); ++i)
        if (z[i])
            zones << QString::number(i + 1);
    const QString icon = r.logo_num == kNoIcon ? QString() : QString::number(r.logo_num);
    const QString attributes = Encode_Attrib(Decode_Attrib(r.Attrib));

    QStringList cells{QString::number(r.Logical)};
    if (kind == MapKind::RF) {
        cells << QString::number(r.Physical) << QString::number(r.Major) << QString::number(r.Minor);
    } else {
        const QString source = r.Src_Addr == QLatin1String("0.0.0.0") ? QString() : r.Src_Addr;
        cells << r.Broadcast << r.IP_Addr << QString::number(r.Port_Addr) << QString::number(r.Prog_Num) << source;
    }
    cells << Escape_Csv_Label(Display_Text(r.label)) << icon << attributes << zones.join(QLatin1Char(' '));
    return cells;
}

QByteArray Map_To_Csv(MapKind kind, std::vector<ChannelRow> rows)
{
    // A stable sort keeps rows with equal logical channels in the order they were given.
    std::stable_sort(rows.begin(), rows.end(), [](const ChannelRow& a, const ChannelRow& b) { return a.Logical < b.Logical; });
    QByteArray out = Csv_Line(Csv_Columns(kind));
    for (const ChannelRow& r : rows)
        out += Csv_Line(Csv_Cells(kind, r));
    return out;
}

MapCsv Read_Map_Csv(Session& s, MapKind kind, QByteArrayView bytes, const QString& dbPath)
{
    // Each file gets a fresh Reader, so the duplicate, column and icon caches never carry over
    // between imports.
    return Reader(s, kind, dbPath).read(bytes);
}

QString Ignored_Columns_Notice(const MapCsv& m)
{
    if (m.ignored.isEmpty())
        return {};
    // The text is empty when nothing was ignored; callers append it only when it is not.
    return QStringLiteral("%1 not used by the %2 and ignored: %3.")
        .arg(m.ignored.size() == 1 ? QStringLiteral("This column is") : QStringLiteral("These columns are"),
             QStringLiteral("channel map"), m.ignored.join(QStringLiteral(", ")));
}

QString Problem_Text(const CsvProblem& p)
{
    return p.column.isEmpty() ? QStringLiteral("line %1: %2").arg(p.line).arg(p.reason)
                              : QStringLiteral("line %1, %2: %3").arg(p.line).arg(p.column, p.reason);
}

QString Map_Name(MapKind kind)
{
    return kind == MapKind::RF ? QStringLiteral("RF") : QStringLiteral("IP");
}

bool Import_Map_Csv(Session& s, MapKind kind)
{
    const QString title = QStringLiteral("Import %1 Map from CSV").arg(Map_Name(kind));
    const QString path = s.ui->openFileName(title, Dialog_Folder(s, FileKind::CSV), kCsvFilter);
    if (path.isEmpty())
        return false;
    Remember_Folder(s, FileKind::CSV, path);
    QByteArray bytes;
    if (const QString why = Read_Regular_File(path, kMaxCsvBytes, bytes); !why.isEmpty()) {
        s.ui->inform(QStringLiteral("The file cannot be read.\n\n%1\n%2").arg(QDir::toNativeSeparators(path), why), title,
                     Icon::Warning);
        return false;
    }
    // Checks run against the working database, so other-map conflicts are judged against its
    // contents at the time of the check.
    const MapCsv m = Read_Map_Csv(s, kind, bytes, s.paths.working);
    const QString name = QFileInfo(path).fileName();
    if (!m.problems.empty()) {
        // The count shown in the message is of distinct faulty lines, not of faults: several
        // faults on one line count once.
        std::set<int> lines;
        std::vector<QStringList> table;
        for (const CsvProblem& p : m.problems) {
            lines.insert(p.line);
            table.push_back({QString::number(p.line), p.column, p.reason});
        }
        const QString notice = Ignored_Columns_Notice(m);
        s.ui->showTable(QStringLiteral("\"%1\" was not imported: %2 faults. The %3 map is unchanged.%4")
                            .arg(name,
                                 plural(static_cast<qsizetype>(lines.size()), QStringLiteral("line has"),
                                        QStringLiteral("lines have")),
                                 Map_Name(kind), notice.isEmpty() ? QString() : QStringLiteral("\n\n") + notice),
                        title, {QStringLiteral("Line"), QStringLiteral("Column"), QStringLiteral("Reason")}, table,
                        Icon::Warning);
        return false;
    }
    const int now = kind == MapKind::RF ? s.store.RF_Count : s.store.IP_Count;
    const QString notice = Ignored_Columns_Notice(m);
    const Answer a = s.ui->message(QStringLiteral("Replace the %1 map's %2 with the %3 of \"%4\"?%5")
                                       .arg(Map_Name(kind), channels(now), channels(static_cast<qsizetype>(m.rows.size())),
                                            name, notice.isEmpty() ? QString() : QStringLiteral("\n\n") + notice),
                                   title, Buttons::YesNo, Icon::Question);
    if (a != Answer::Yes)
        return false;
    // Replace_Working_Map returns false when a channel of the file is now in the other map.
    if (!Replace_Working_Map(s, kind, m.rows)) {
        // The other map changed between the check and the question; nothing was written.
        s.ui->inform(QStringLiteral("The %1 map was not replaced: a channel of the file is in the other map.").arg(Map_Name(kind)),
                     title, Icon::Warning);
        return false;
    }
    return true;
}

bool Export_Map_Csv(Session& s, MapKind kind)
{
    const QString title = QStringLiteral("Export %1 Map to CSV").arg(Map_Name(kind));
    QString path;
    // The dialog repeats until a path that does not exist yet is chosen or an overwrite is
    // confirmed; declining the overwrite question reopens the dialog, and cancelling the dialog
    // ends the export.
    for (;;) {
        path = s.ui->saveFileName(title, Dialog_Folder(s, FileKind::CSV), kCsvFilter);
        if (path.isEmpty())
            return false;
        Remember_Folder(s, FileKind::CSV, path);
        if (!QFileInfo::exists(path))
            break;
        if (s.ui->message(QStringLiteral("Do want to replace the existing file?"), QStringLiteral("Filename Already Exists"),
                          Buttons::YesNo, Icon::None) == Answer::Yes)
            break;
    }
    const QByteArray bytes =
        Map_To_Csv(kind, kind == MapKind::RF ? Read_RF_Rows(s.paths.working) : Read_IP_Rows(s.paths.working));
    // A non-empty result from Write_Whole_File is the reason shown to the user, and the export
    // returns false.
    if (const QString why = Write_Whole_File(bytes, path, Kept_Folder(s.paths)); !why.isEmpty()) {
        s.ui->inform(why, title, Icon::Warning);
        return false;
    }
    return true;
}

} // namespace tavro
