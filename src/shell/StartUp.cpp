#include "shell/StartUp.h"

#include "store/Db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>

namespace tavro {

QString StartUpError::message() const
{
    return QStringLiteral("TAVRO cannot start.\n\n%1\n%2").arg(QDir::toNativeSeparators(file), reason);
}

namespace {

struct Expected {
    const QString* path;
    bool written;             // the program writes to it during a run
    std::initializer_list<const char*> tables;
};

std::optional<QString> problemWith(const QString& path, bool written, std::initializer_list<const char*> tables)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return QStringLiteral("The file is missing.");
    if (!fi.isFile())
        return QStringLiteral("It is not a file.");
    if (!fi.isReadable())
        return QStringLiteral("The file cannot be read (access denied).");
    if (written && !fi.isWritable())
        return QStringLiteral("The file cannot be written (it is read-only or access is denied).");
    try {
        // A file the program writes is opened for writing, so that a write a crashed run left
        // half-done is rolled back rather than refused; the delivered files are only read.
        SQLite::Database db = written ? db::openRecovering(path) : db::openUntrusted(path);
        for (const char* t : tables) {
            if (!db::findTable(db, QString::fromLatin1(t)))
                return QStringLiteral("The database lacks the table \"%1\".").arg(QString::fromLatin1(t));
        }
    } catch (const SQLite::Exception& e) {
        if (db::isBusy(e))
            return QStringLiteral("The file is in use by another program (%1).").arg(QString::fromUtf8(e.what()));
        return QStringLiteral("The file is not a usable database (%1).").arg(QString::fromUtf8(e.what()));
    }
    return std::nullopt;
}

} // namespace

std::optional<StartUpError> Check_Databases(const AppPaths& p)
{
    const Expected files[] = {
        {&p.empty, false, {"RF_Channel_Map", "IP_Channel_Map", "Install", "Bonus", "WiFi", "raw"}},
        {&p.reference, false, {"Chassis_List", "Logo", "IMSDefault", "BonusDefault"}},
        {&p.list, true, {"RF_Channel_Map", "IP_Channel_Map", "Installer_Menu", "Bonus_Menu", "Setup_Menu", "WiFi_Zones"}},
        {&p.report, true, {"RPT_RF_Map", "RPT_IP_Map"}},
    };
    for (const Expected& f : files) {
        if (auto why = problemWith(*f.path, f.written, f.tables))
            return StartUpError{*f.path, *why};
    }
    return std::nullopt;
}

QString Lock_File_Path(const AppPaths& p)
{
    return p.appDir + QStringLiteral("/tavro.lock");
}

std::optional<StartUpError> Claim_Application_Folder(const AppPaths& p, QLockFile& lock)
{
    // A lock left by a run that has ended (its process is gone) is taken over.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0) || lock.error() != QLockFile::LockFailedError)
        return std::nullopt;
    return StartUpError{p.working, QStringLiteral("It is in use by another TAVRO running from the same folder; only one "
                                                  "can run at a time.")};
}

std::optional<StartUpError> Create_Working_Database(const AppPaths& p)
{
    QFile src(p.empty);
    if (!src.open(QIODevice::ReadOnly))
        return StartUpError{p.empty, QStringLiteral("The file cannot be read (%1).").arg(src.errorString())};
    const QByteArray bytes = src.readAll();
    if (src.error() != QFileDevice::NoError)
        return StartUpError{p.empty, QStringLiteral("The file cannot be read (%1).").arg(src.errorString())};

    // A journal left beside the working database by a crashed run would be rolled back into
    // the fresh copy at its first use.
    const QString journal = db::journalPath(p.working);
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        return StartUpError{journal, QStringLiteral("The journal a previous run left cannot be removed.")};

    QSaveFile out(p.working);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        return StartUpError{p.working,
                            QStringLiteral("The working database cannot be written in the application folder (%1).")
                                .arg(out.errorString())};
    }
    return std::nullopt;
}

QString Port_Settings_Text(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Properties"));
    const QString port = settings.value(QStringLiteral("CommPort"), QStringLiteral("2")).toString();
    settings.endGroup();
    // The numeric value of the text, as a lenient reader takes it: leading digits, else 0.
    int number = 0;
    for (QChar c : port.trimmed()) {
        if (!c.isDigit() || number > 99999)
            break;
        number = number * 10 + c.digitValue();
    }
    return QStringLiteral("Settings: COM%1 9600,n,8,1").arg(number);
}

} // namespace tavro
