// Start-up without windows: the database checks, the working-database copy and the port text.
#include "shell/StartUp.h"
#include "store/Db.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <cerrno>
#include <csignal>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::scalar;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

TEST(CheckDatabases, DeliveredFilesPass)
{
    AppFolder app;
    EXPECT_FALSE(Check_Databases(app.session().paths).has_value());
}

TEST(CheckDatabases, EachFaultNamesTheFileAndTheReasonAndTouchesNothing)
{
    struct Case {
        const char* name;
        std::function<void(const AppPaths&)> spoil;
        QString AppPaths::*file;
        const char* reason;
    };
    const Case cases[] = {
        {"missing empty", [](const AppPaths& p) { QFile::remove(p.empty); }, &AppPaths::empty, "missing"},
        {"reference not a database", [](const AppPaths& p) { writeFile(p.reference, QByteArray(4096, 'x')); },
         &AppPaths::reference, "not a usable database"},
        {"list is a folder", [](const AppPaths& p) { QFile::remove(p.list); QDir().mkdir(p.list); }, &AppPaths::list,
         "not a file"},
        {"report without its tables", [](const AppPaths& p) { writeFile(p.report, {}); }, &AppPaths::report,
         "lacks the table \"RPT_RF_Map\""},
        {"reference without Logo", [](const AppPaths& p) { exec(p.reference, "DROP TABLE Logo"); }, &AppPaths::reference,
         "lacks the table \"Logo\""},
    };
    for (const Case& c : cases) {
        AppFolder app;
        const AppPaths& p = app.session().paths;
        QFile::remove(p.working);
        c.spoil(p);
        const QStringList before = QDir(p.appDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const auto err = Check_Databases(p);
        ASSERT_TRUE(err.has_value()) << c.name;
        EXPECT_EQ(err->file, p.*(c.file)) << c.name;
        EXPECT_TRUE(err->reason.contains(QLatin1String(c.reason))) << c.name << ": " << err->reason.toStdString();
        EXPECT_TRUE(err->message().contains(QDir::toNativeSeparators(p.*(c.file)))) << c.name;
        EXPECT_EQ(QDir(p.appDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before) << c.name;
    }
}

TEST(CreateWorkingDatabase, ReplacesWhateverThePreviousRunLeft)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    exec(p.working, "INSERT INTO RF_Channel_Map (Logical) VALUES (4); CREATE TABLE Leftover (x)");

    ASSERT_FALSE(Create_Working_Database(p).has_value());
    QFile a(p.working), b(p.empty);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_TRUE(QFileInfo(p.working).isWritable());
}

TEST(CreateWorkingDatabase, UnwritablePlaceIsReportedAndTheEmptyDatabaseKept)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    QFile::remove(p.working);
    QDir().mkdir(p.working); // a folder where the file should go cannot be replaced

    const auto err = Create_Working_Database(p);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->file, p.working);
    EXPECT_TRUE(err->reason.startsWith("The working database cannot be written"));
    EXPECT_EQ(scalar(p.empty, "SELECT count(*) FROM Install"), 127);
}

TEST(PortSettings, DefaultAndStoredPort)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    EXPECT_EQ(Port_Settings_Text(settings), "Settings: COM2 9600,n,8,1");

    settings.setValue("Properties/CommPort", "5");
    EXPECT_EQ(Port_Settings_Text(settings), "Settings: COM5 9600,n,8,1");
    settings.setValue("Properties/CommPort", "x");
    EXPECT_EQ(Port_Settings_Text(settings), "Settings: COM0 9600,n,8,1");
}

TEST(ClaimApplicationFolder, ARunningRunKeepsTheFolderHoweverLongItRuns)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    QLockFile first(Lock_File_Path(p));
    ASSERT_FALSE(Claim_Application_Folder(p, first).has_value());
    {
        QFile f(Lock_File_Path(p));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-8 * 3600), QFileDevice::FileModificationTime));
    }
    QLockFile second(Lock_File_Path(p));
    const auto err = Claim_Application_Folder(p, second);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->file, p.working);
    EXPECT_FALSE(second.isLocked());

    first.unlock();
    EXPECT_FALSE(Claim_Application_Folder(p, second).has_value());
}

TEST(ClaimApplicationFolder, ALockLeftByARunThatEndedWithoutClosingIsTakenOver)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    // The lock file of a run whose process is gone (it crashed or was killed).
    QByteArray left;
    {
        QLockFile run(Lock_File_Path(p));
        ASSERT_TRUE(run.tryLock(0));
        QFile f(Lock_File_Path(p));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        left = f.readAll();
    }
    qint64 gone = 4'000'000;
    while (::kill(static_cast<pid_t>(gone), 0) == 0 || errno != ESRCH)
        ++gone;
    left = QByteArray::number(gone) + left.mid(left.indexOf('\n'));
    writeFile(Lock_File_Path(p), left);

    QLockFile next(Lock_File_Path(p));
    EXPECT_FALSE(Claim_Application_Folder(p, next).has_value());
    EXPECT_TRUE(next.isLocked());
}

TEST(CheckDatabases, AWriteThatACrashedRunLeftHalfDoneIsRolledBackNotRefused)
{
    for (QString AppPaths::*file : {&AppPaths::list, &AppPaths::report}) {
        AppFolder app;
        const AppPaths& p = app.session().paths;
        const QString path = p.*file;
        const std::string table = file == &AppPaths::list ? "RF_Channel_Map" : "RPT_RF_Map";
        exec(path, "INSERT INTO " + table + " (Logical) VALUES (1)");
        tavro::test::leaveHotJournal(path, "DELETE FROM " + table);

        const auto err = Check_Databases(p);
        EXPECT_FALSE(err.has_value()) << err->message().toStdString();
        EXPECT_FALSE(QFileInfo::exists(db::journalPath(path))) << path.toStdString();
        EXPECT_EQ(scalar(path, "SELECT count(*) FROM " + table), 1);
        EXPECT_EQ(scalar(path, "SELECT count(*) FROM sqlite_master WHERE name = 'crash_filler'"), 0);
        EXPECT_EQ(tavro::test::scalarText(path, "PRAGMA integrity_check"), "ok");
    }
}

TEST(CheckDatabases, AFileLockedByAnotherProgramSaysSo)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    SQLite::Database other(p.list.toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");

    const auto err = Check_Databases(p);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->file, p.list);
    EXPECT_EQ(err->reason, "The file is in use by another program (database is locked).");
}

TEST(CreateWorkingDatabase, AJournalThePreviousRunLeftIsRemovedFirst)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    exec(p.working, "INSERT INTO RF_Channel_Map (Logical) VALUES (4)");
    tavro::test::leaveHotJournal(p.working, "DELETE FROM RF_Channel_Map; UPDATE Install SET InsVal = 9");

    ASSERT_FALSE(Create_Working_Database(p).has_value());
    // Left in place, the old journal would be rolled back into the fresh copy at its first use.
    EXPECT_FALSE(QFileInfo::exists(db::journalPath(p.working)));
    EXPECT_EQ(tavro::test::fileBytes(p.working), tavro::test::fileBytes(p.empty));
    EXPECT_EQ(tavro::test::databaseDump(p.working), tavro::test::databaseDump(p.empty));
}
