#pragma once
// The biggest configuration list the size rule allows, in a temporary application folder:
// channel maps and profiles of 32,767 bytes at most (an IP map of 200 channels, a profile
// with bonus values and Wi-Fi zones in each of the zones 0 to 8, and as many RF channels as
// fit beside them), plus TV Setup Menu entries, which the rule leaves out.
#include "shell/Session.h"
#include "store/Db.h"
#include "tlx/TlxWrite.h"

#include "BenchFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdlib>

namespace bench {

using namespace tavro;

inline QString numbers(int first, int value, int count)
{
    QStringList t{QString::number(first)};
    for (int i = 1; i < count; ++i)
        t << QString::number(value);
    return t.join(QLatin1Char(' '));
}

inline QString label(const QString& text)
{
    return text + QString(17 - text.size(), QChar(0));
}

// Bonus records of a profile of chassis 94 (server address and port, start IP channel, apps,
// offsets and domain name) and a Wi-Fi zone set of two zones, in their list forms.
inline QString bonusText()
{
    return QStringLiteral("2 7 1 10 0 0 1 0 80 3 13 239 1 1 1 19 136 0 1 1 10 0 0 1 6 10 1 1 0 0 1 0 0 0 0 0 "
                          "7 7 0 16 0 0 0 3 5 8 15 0 80 vantix.tv.net");
}
inline QString wifiText()
{
    return QStringList{"1", "8", "Lobby", "0", "2", "16", "Guest", "2", "pass1234"}.join(QChar(0));
}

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
        const QString bonus = bonusText();
        const QString wifi = wifiText();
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

inline LargestList& largest()
{
    static LargestList list;
    return list;
}

} // namespace bench
