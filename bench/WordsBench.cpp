// Speed of `tavro-tlx show` and `diff` over the core: a file read, checked and put into words
// (text and JSON), and two files read, put into words and compared. Three files:
// - "largest": the biggest configuration list the size rule allows (LargestList.h: maps of
//   200 IP and as many RF channels as fit, a profile in each of the zones 0 to 8 with bonus
//   values and Wi-Fi zones, Setup Menu entries);
// - "most profiles": as many profiles as the rule allows, each with bonus values and two
//   Wi-Fi zones, over the chassis of the reference data and every zone, and no map; a
//   profile is the costliest item to put into words;
// - "hotel": a realistic file (60 RF and 25 IP channels, two profiles, one Setup Menu entry).
// The file compared with each is the same one with its packets in reverse order and one
// channel label or menu item changed, so that every item is paired and compared.
// BM_ProfileViews measures the part of show that is the Installer Menu window's view of each
// profile (installer/ProfileView). TAVRO_WORDS_BENCH_FILES=DIR keeps a copy of the files.
#include "format/Packets.h"
#include "installer/ProfileView.h"
#include "shell/Reference.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWords.h"
#include "tlx/TlxWrite.h"

#include "LargestList.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace tavro;

void insert(SQLite::Database& db, const char* table, int type, int chassis, int version, int zone, int length,
            const QString& data)
{
    SQLite::Statement q(db, std::string("INSERT INTO ") + table + " VALUES (?, ?, ?, ?, ?, ?)");
    q.bind(1, type);
    q.bind(2, chassis);
    q.bind(3, version);
    q.bind(4, zone);
    q.bind(5, length);
    q.bind(6, data.toStdString());
    q.exec();
}

// A zoned profile of chassis (c, v) with its bonus values and Wi-Fi zones.
void addProfile(SQLite::Database& db, int c, int v, int zone)
{
    insert(db, "Installer_Menu", 11, c, v, zone, 131, bench::numbers(zone, 1, 128));
    insert(db, "Bonus_Menu", 7, c, v, zone, 65, bench::bonusText());
    insert(db, "WiFi_Zones", 9, c, v, zone, 31, bench::wifiText());
}

const char* nameOf(int kind);

// The file and its twin of one benchmark, written into a folder of their own.
class WordsFiles {
public:
    enum Kind { Largest, MostProfiles, Hotel };

    explicit WordsFiles(Kind kind)
    {
        Session& s = *folder_.session;
        s.list.List_Has_Items = true;
        QByteArray image;
        if (kind == Largest) {
            image = Build_TLX_Image(bench::largest().session()).image.bytes;
        } else {
            if (kind == MostProfiles)
                fillProfiles(s);
            else
                fillHotel(s);
            const TlxBuild b = Build_TLX_Image(s);
            if (!b.ok()) {
                std::fprintf(stderr, "benchmark: %s\n", qPrintable(b.error));
                std::exit(1);
            }
            image = b.image.bytes;
        }
        a_ = write(QStringLiteral("a.tlx"), image);
        b_ = write(QStringLiteral("b.tlx"), twin(image));
        bytes_ = image.size();
        // TAVRO_WORDS_BENCH_FILES=DIR keeps a copy of both files there, to compare what the
        // tool prints for them from one build to the next.
        if (const QString keep = qEnvironmentVariable("TAVRO_WORDS_BENCH_FILES"); !keep.isEmpty()) {
            const QString name = QString::fromLatin1(nameOf(kind)).replace(QLatin1Char(' '), QLatin1Char('-'));
            const QString stem = QDir(keep).filePath(name);
            QFile::copy(a_, stem + QStringLiteral("-a.tlx"));
            QFile::copy(b_, stem + QStringLiteral("-b.tlx"));
        }
    }

    Session& session() { return *folder_.session; }
    const QString& a() const { return a_; }
    const QString& b() const { return b_; }
    qsizetype bytes() const { return bytes_; }

private:
    // Zoned profiles with bonus values and Wi-Fi zones, chassis by chassis and zone by zone,
    // until the next would break the size rule.
    static void fillProfiles(Session& s)
    {
        // The listed models of type-11 profiles, then chassis 76 under further NVRAM versions
        // (its reference row for any version), until the rule is reached.
        std::vector<std::pair<int, int>> models{{94, 1}, {93, 2}, {101, 4}, {110, 3}, {120, 2}, {125, 1}, {131, 1}, {137, 2}};
        for (int v = 3; v < 255; ++v)
            models.emplace_back(76, v);
        SQLite::Database db = db::openWrite(s.paths.list);
        for (const auto& [c, v] : models) {
            for (int zone = 0; zone <= 8; ++zone) {
                SQLite::Transaction tr(db);
                addProfile(db, c, v, zone);
                tr.commit();
                if (!Build_TLX_Image(s).ok()) {
                    for (const char* table : {"Installer_Menu", "Bonus_Menu", "WiFi_Zones"}) {
                        SQLite::Statement q(db, std::string("DELETE FROM ") + table +
                                                    " WHERE ChassisID = ? AND PTCNVRAMver = ? AND Zone = ?");
                        q.bind(1, c);
                        q.bind(2, v);
                        q.bind(3, zone);
                        q.exec();
                    }
                    return;
                }
            }
        }
    }

    static void fillHotel(Session& s)
    {
        SQLite::Database db = db::openWrite(s.paths.list);
        SQLite::Transaction tr(db);
        SQLite::Statement rf(db, "INSERT INTO RF_Channel_Map VALUES (?, ?, ?, 1, ?, ?, '', 'O', '')");
        for (int i = 0; i < 60; ++i) {
            rf.bind(1, 2 + i);
            rf.bind(2, 14 + i);
            rf.bind(3, 14 + i);
            rf.bind(4, bench::label(QStringLiteral("Channel %1").arg(2 + i)).toStdString());
            rf.bind(5, i % 3 == 0 ? 255 : i);
            rf.exec();
            rf.reset();
        }
        SQLite::Statement ip(db, "INSERT INTO IP_Channel_Map VALUES (?, 'UDP', ?, 5000, 1, ?, 255, '', 'O', '', '0.0.0.0')");
        for (int i = 0; i < 25; ++i) {
            ip.bind(1, 100 + i);
            ip.bind(2, QStringLiteral("239.10.1.%1").arg(i).toStdString());
            ip.bind(3, bench::label(QStringLiteral("Stream %1").arg(i)).toStdString());
            ip.exec();
            ip.reset();
        }
        addProfile(db, 94, 1, 0);
        addProfile(db, 94, 1, 3);
        insert(db, "Setup_Menu", 8, 94, 1, 0, 67, bench::numbers(0, 9, 64));
        tr.commit();
    }

    // The packets in reverse order; in the first, one byte of the first entry's label or of
    // menu item 2 changed.
    static QByteArray twin(const QByteArray& image)
    {
        std::vector<QByteArray> packets;
        for (const tlx::Frame& f : tlx::Walk_Frames(image))
            packets.push_back(image.mid(f.offset, tlx::kFrameBytes + f.length));
        QByteArray& first = packets.front();
        const int type = static_cast<quint8>(first[0]);
        const qsizetype at = 3 + (type == tlx::kRFMap ? 7 : tlx::Header_Bytes(type) + 2);
        first[at] = static_cast<char>(first[at] ^ 1);
        const qsizetype length = first.size() - tlx::kFrameBytes;
        const quint16 sum = tlx::Checksum(QByteArrayView(first).sliced(3, length));
        first[3 + length] = static_cast<char>(sum >> 8);
        first[4 + length] = static_cast<char>(sum & 0xFF);
        QByteArray out("TLX");
        for (auto p = packets.rbegin(); p != packets.rend(); ++p)
            out += *p;
        return out;
    }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = QDir(folder_.dir.path()).filePath(name);
        if (!Write_TLX_File(bytes, path, {}).isEmpty())
            std::exit(1);
        return path;
    }

    BenchFolder folder_;
    QString a_, b_;
    qsizetype bytes_ = 0;
};

WordsFiles& files(int kind)
{
    static WordsFiles largest(WordsFiles::Largest);
    static WordsFiles profiles(WordsFiles::MostProfiles);
    static WordsFiles hotel(WordsFiles::Hotel);
    return kind == WordsFiles::Largest ? largest : kind == WordsFiles::MostProfiles ? profiles : hotel;
}

const char* nameOf(int kind)
{
    return kind == WordsFiles::Largest ? "largest" : kind == WordsFiles::MostProfiles ? "most profiles" : "hotel";
}

std::vector<ItemWords> wordsOf(Session& s, const QString& path, benchmark::State& state)
{
    if (Open_TLX_File(s, path).status != TlxOpen::Listed)
        state.SkipWithError("the file was not accepted");
    return TLX_File_Words(s);
}

// list FILE: read, check, the contents with their texts; what show and diff are measured against.
void BM_List(benchmark::State& state)
{
    WordsFiles& f = files(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (Open_TLX_File(f.session(), f.a()).status != TlxOpen::Listed)
            state.SkipWithError("the file was not accepted");
        QString text;
        for (const ContentsItem& item : TLX_File_Contents(f.session()))
            text += item.key + QLatin1Char('\t') + item.text + QLatin1Char('\n');
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(nameOf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_List)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// show FILE: read, check, words, text.
void BM_Show(benchmark::State& state)
{
    WordsFiles& f = files(static_cast<int>(state.range(0)));
    qsizetype lines = 0;
    for (auto _ : state) {
        QString text;
        for (const ItemWords& w : wordsOf(f.session(), f.a(), state))
            text += Item_Words_Text(w);
        lines = text.count(QLatin1Char('\n'));
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(nameOf(static_cast<int>(state.range(0))));
    state.counters["file_bytes"] = static_cast<double>(f.bytes());
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_Show)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// show --json FILE.
void BM_ShowJson(benchmark::State& state)
{
    WordsFiles& f = files(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QJsonArray items;
        for (const ItemWords& w : wordsOf(f.session(), f.a(), state))
            items.append(Item_Words_Json(w));
        benchmark::DoNotOptimize(QJsonDocument(QJsonObject{{"items", items}}).toJson(QJsonDocument::Indented));
    }
    state.SetLabel(nameOf(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ShowJson)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// diff A B: both files read, checked and put into words, then compared.
void BM_Diff(benchmark::State& state)
{
    WordsFiles& f = files(static_cast<int>(state.range(0)));
    qsizetype differences = 0;
    for (auto _ : state) {
        // As `diff` does: both files in one reference scope.
        const ReferenceScope reference(f.session());
        Session other = f.session();
        const std::vector<ItemWords> a = wordsOf(f.session(), f.a(), state);
        const std::vector<ItemWords> b = wordsOf(other, f.b(), state);
        const WordsComparison d = Compare_TLX_Words(a, b);
        differences = d.differences.size();
        benchmark::DoNotOptimize(d.text);
    }
    state.SetLabel(nameOf(static_cast<int>(state.range(0))));
    state.counters["differences"] = static_cast<double>(differences);
}
BENCHMARK(BM_Diff)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The share of show that is the Installer Menu window's view of each profile: the views show
// asks for (every profile item with its bonus packet), in one reference scope, after the file
// is read and checked.
void BM_ProfileViews(benchmark::State& state)
{
    WordsFiles& f = files(static_cast<int>(state.range(0)));
    Session& s = f.session();
    if (Open_TLX_File(s, f.a()).status != TlxOpen::Listed)
        state.SkipWithError("the file was not accepted");
    const std::vector<ContentsItem> items = TLX_File_Contents(s);
    const std::vector<tlx::Frame> frames = tlx::Walk_Frames(s.tlx.File_Image, s.tlx.Packet_Count);
    qsizetype views = 0;
    for (auto _ : state) {
        const ReferenceScope reference(s);
        views = 0;
        for (const ContentsItem& item : items) {
            const tlx::PacketKind kind = tlx::Packet_Kind(item.type);
            if (!kind.known || kind.item != tlx::ContentsKind::Profile)
                continue;
            const int zone = tlx::Has_Zone_Byte(item.type) ? item.zone : -1;
            const tlx::Frame* p = tlx::Find_Frame(frames, item.type, item.chassis, item.version, zone);
            const tlx::Frame* bonus =
                tlx::Find_Frame(frames, tlx::Bonus_Packet_Type(item.type), item.chassis, item.version, zone);
            const std::optional<QByteArrayView> records =
                bonus ? std::optional<QByteArrayView>(bonus->payload) : std::nullopt;
            benchmark::DoNotOptimize(Profile_View(s, item.chassis, item.version, p->payload, records));
            ++views;
        }
    }
    state.SetLabel(nameOf(static_cast<int>(state.range(0))));
    state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_ProfileViews)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
