// Speed of TLX files at their largest: building and writing the biggest configuration list
// the size rule allows, reading, checking and listing the file, and copying all its items
// into the list.
#include "shell/Session.h"
#include "store/Db.h"
#include "configlist/ConfigList.h"
#include "tlx/TlxImport.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWrite.h"

#include "BenchFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace tavro;

QString numbers(int first, int value, int count)
{
    QStringList t{QString::number(first)};
    for (int i = 1; i < count; ++i)
        t << QString::number(value);
    return t.join(QLatin1Char(' '));
}

QString label(const QString& text)
{
    return text + QString(17 - text.size(), QChar(0));
}

// An application folder whose list holds channel maps and profiles of 32,767 bytes at
// most (as many RF channels as fit beside the rest), plus TV Setup Menu entries.
class LargestList {
public:
    LargestList() : session_(*folder_.session)
    {
        fill();
        snapshot_ = readAll(session_.paths.list);
    }

    Session& session() { return session_; }
    QString file() const { return QDir(folder_.dir.path()).filePath(QStringLiteral("largest.tlx")); }
    // Puts the list database back as it was filled.
    void restoreList()
    {
        QFile f(session_.paths.list);
        if (!f.open(QIODevice::WriteOnly) || f.write(snapshot_) != snapshot_.size())
            std::exit(1);
    }

private:
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void fill()
    {
        SQLite::Database db = db::openWrite(session_.paths.list);
        SQLite::Transaction tr(db);
        SQLite::Statement ip(db, "INSERT INTO IP_Channel_Map VALUES (?, 'UDP', ?, 5000, ?, ?, 12, '', 'O', '_ 2', '10.0.0.1')");
        for (int i = 0; i < 200; ++i) {
            ip.bind(1, 700 + i);
            ip.bind(2, QStringLiteral("239.1.%1.%2").arg(i / 250).arg(i % 250).toStdString());
            ip.bind(3, i);
            ip.bind(4, label(QStringLiteral("IP %1").arg(i)).toStdString());
            ip.exec();
            ip.reset();
        }
        const QString bonus = QStringLiteral("2 7 1 10 0 0 1 0 80 3 13 239 1 1 1 19 136 0 1 1 10 0 0 1 6 10 1 1 0 0 1 0 0 0 0 0 "
                                             "7 7 0 16 0 0 0 3 5 8 15 0 80 vantix.tv.net");
        const QString wifi = QStringList{"1", "8", "Lobby", "0", "2", "16", "Guest", "2", "pass1234"}.join(QChar(0));
        SQLite::Statement row(db, "INSERT INTO Installer_Menu VALUES (11, 94, 1, ?, 131, ?)");
        SQLite::Statement b(db, "INSERT INTO Bonus_Menu VALUES (7, 94, 1, ?, 65, ?)");
        SQLite::Statement w(db, "INSERT INTO WiFi_Zones VALUES (9, 94, 1, ?, 31, ?)");
        for (int zone = 0; zone <= 8; ++zone) {
            for (SQLite::Statement* q : {&row, &b, &w}) {
                q->bind(1, zone);
                q->bind(2, (q == &row ? numbers(zone, 1, 128) : q == &b ? bonus : wifi).toStdString());
                q->exec();
                q->reset();
            }
        }
        tr.commit();

        // RF channels up to the limit, then TV Setup Menu entries, which the limit leaves out.
        session_.list.List_Has_Items = true;
        const qsizetype rest = Build_TLX_Image(session_).image.bytes.size();
        const int rf = static_cast<int>((kMaxMapsAndProfilesBytes - rest - 5) / 26);
        SQLite::Transaction tr2(db);
        SQLite::Statement q(db, "INSERT INTO RF_Channel_Map VALUES (?, ?, 100, 1, ?, 3, '', 'EB', '1 _ 3')");
        for (int i = 0; i < rf; ++i) {
            q.bind(1, i);
            q.bind(2, i % 137);
            q.bind(3, label(QStringLiteral("RF %1").arg(i)).toStdString());
            q.exec();
            q.reset();
        }
        SQLite::Statement setup(db, "INSERT INTO Setup_Menu VALUES (8, 94, 1, ?, 67, ?)");
        for (int zone = 0; zone <= 8; ++zone) {
            setup.bind(1, zone);
            setup.bind(2, numbers(zone, 9, 64).toStdString());
            setup.exec();
            setup.reset();
        }
        tr2.commit();
    }

    BenchFolder folder_;
    Session& session_;
    QByteArray snapshot_;
};

LargestList& largest()
{
    static LargestList list;
    return list;
}

void BM_BuildAndWrite(benchmark::State& state)
{
    LargestList& l = largest();
    qsizetype size = 0;
    for (auto _ : state) {
        const TlxBuild b = Build_TLX_Image(l.session());
        if (!b.ok() || !Write_TLX_File(b.image.bytes, l.file()).isEmpty()) {
            state.SkipWithError("the largest list could not be written");
            return;
        }
        size = b.image.bytes.size();
    }
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_BuildAndWrite)->Unit(benchmark::kMillisecond);

void BM_ReadCheckAndList(benchmark::State& state)
{
    LargestList& l = largest();
    l.session().list.List_Has_Items = true;
    Write_TLX_File(Build_TLX_Image(l.session()).image.bytes, l.file());
    size_t items = 0;
    for (auto _ : state) {
        if (Open_TLX_File(l.session(), l.file()).status != TlxOpen::Listed) {
            state.SkipWithError("the largest file was not accepted");
            return;
        }
        items = TLX_File_Contents(l.session()).size();
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_ReadCheckAndList)->Unit(benchmark::kMillisecond);

void BM_CopyAllIntoAnEmptyList(benchmark::State& state)
{
    LargestList& l = largest();
    Session& s = l.session();
    s.list.List_Has_Items = true;
    Write_TLX_File(Build_TLX_Image(s).image.bytes, l.file());
    Open_TLX_File(s, l.file());
    const std::vector<ContentsItem> items = TLX_File_Contents(s);
    for (auto _ : state) {
        state.PauseTiming();
        Clear_List_Database(s);
        state.ResumeTiming();
        Copy_All(s, items);
    }
    l.restoreList();
}
BENCHMARK(BM_CopyAllIntoAnEmptyList)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
