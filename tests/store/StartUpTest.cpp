// Start-up without windows: the database checks, the working-database copy and the port text.
#include "shell/StartUp.h"
#include "store/Db.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <cerrno>
#include <csignal>

#include <unistd.h>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::exec;
using tavro::test::InstalledLayout;
using tavro::test::scalar;

namespace {

// Truncates the file at path and writes bytes into it; the ASSERT_TRUE inside this void helper
// returns only from the helper, so a failed open records a fatal failure but the calling test goes
// on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Gives the whole file, or an empty array when it cannot be opened, so a missing file and an empty
// file compare equal here.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under `dir` with its size and modification time.
QStringList snapshot(const QString& dir)
{
    QStringList files;
    // Hidden and System entries are included and subfolders are walked, so dot files and anything
    // under TLX also show up in the snapshot.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        // Each entry becomes "path size mtime-in-ms", so a rewritten file differs even when its
        // size is unchanged, as long as its modification time moved.
        files << QStringLiteral("%1 %2 %3").arg(fi.filePath()).arg(fi.size()).arg(fi.lastModified().toMSecsSinceEpoch());
    }
    // Sorted because the iteration order is not fixed, so two snapshots of an unchanged folder
    // compare equal.
    files.sort();
    return files;
}

// The start-up steps before the windows, in the program's order.
std::optional<StartUpError> startUp(const AppPaths& p)
{
    // Each step takes the paths and returns an optional error; the first error stops the loop and
    // the later steps do not run, as in the program.
    for (auto step : {Prepare_Application_Folder, Check_Databases, Create_Working_Database}) {
        if (auto err = step(p))
            return err;
    }
    // No value means all three steps passed.
    return std::nullopt;
}

} // namespace

TEST(AppPaths, TheLayoutFollowsTheSettingWhereTheDatabasesLieAndWhatCanBeWritten)
{
    InstalledLayout installed; // bin/ without databases, share/tavro/ with them
    AppFolder build;           // the databases beside the program, in a folder it can write
    QTemporaryDir readOnly;    // the databases beside the program, in a folder it cannot write
    // The unwritable program folder gets only a copy of the build folder's empty database.
    ASSERT_TRUE(QFile::copy(build.session().paths.empty, readOnly.filePath("empty.mdb")));
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool canMakeReadOnly = !QFileInfo(readOnly.path()).isWritable(); // root writes anywhere

    struct Case {
        const char* name;
        QString program;
        QString setting; // $TAVRO_APP_DIR
        bool installed;
        QString written;
        QString delivered;
    };
    const Case cases[] = {
        {"build folder", build.dir(), {}, false, build.dir(), build.dir()},
        {"installed", installed.bin(), {}, true, installed.user(), installed.data()},
        {"TAVRO_APP_DIR over an installed program", installed.bin(), build.dir(), false, build.dir(), build.dir()},
        {"TAVRO_APP_DIR over a build folder", build.dir(), installed.data(), false, installed.data(), installed.data()},
        {"program folder that cannot be written", readOnly.path(), {}, true, installed.user(), readOnly.path()},
    };
    for (const Case& c : cases) {
        // When write access cannot be taken away, as for root, this case cannot be set up and is
        // skipped.
        if (c.program == readOnly.path() && !canMakeReadOnly)
            continue;
        // The third argument is the user's own folder, which an installed or unwritable layout
        // falls back to for written files.
        const AppPaths p = AppPaths::locate(c.program, c.setting, installed.user());
        EXPECT_EQ(p.installed, c.installed) << c.name;
        // Both sides are cleaned so a trailing separator or a doubled slash in the expected path
        // does not make an otherwise equal path fail.
        EXPECT_EQ(p.appDir, QDir::cleanPath(c.written)) << c.name;
        EXPECT_EQ(p.dataDir, QDir::cleanPath(c.delivered)) << c.name;
        // Member pointers pair each path in AppPaths with its file name and with whether it
        // belongs in the written folder (appDir) or the delivered one (dataDir).
        const struct {
            QString AppPaths::*member;
            const char* name;
            bool written;
        } files[] = {{&AppPaths::working, "tavro.mdb", true},     {&AppPaths::list, "TLX.mdb", true},
                     {&AppPaths::report, "report.mdb", true},     {&AppPaths::lock, "tavro.lock", true},
                     {&AppPaths::tlxFolder, "TLX", true},         {&AppPaths::empty, "empty.mdb", false},
                     {&AppPaths::reference, "defaults.mdb", false}, {&AppPaths::listTemplate, "TLX.mdb", false},
                     {&AppPaths::reportTemplate, "report.mdb", false}};
        for (const auto& f : files) {
            // For example, in the "installed" case list is installed.user()/TLX.mdb while
            // listTemplate is installed.data()/TLX.mdb; in the build-folder case both members give
            // the same path.
            EXPECT_EQ(p.*(f.member), (f.written ? p.appDir : p.dataDir) + "/" + f.name) << c.name << ": " << f.name;
        }
    }
    // Gives write access back so QTemporaryDir can delete the folder when it goes out of scope.
    QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(PrepareApplicationFolder, TheFirstInstalledStartMakesTheUsersOwnFolderAndLaterStartsKeepIt)
{
    InstalledLayout installed;
    const AppPaths p = installed.paths();
    // Taken before any start so the last check can show that neither start changed the delivered
    // folder, not even a timestamp.
    const QStringList delivered = snapshot(installed.data());

    // The first start creates the user's folder and fills it.
    ASSERT_FALSE(startUp(p).has_value());
    // Group and other bits; none of them may be set on the new folder.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(p.appDir).permissions() & others, QFile::Permissions{}) << "readable by others";
    // QDir::Files leaves out folders, and the listing expects exactly these three files, so these
    // steps leave no lock file behind.
    EXPECT_EQ(QDir(p.appDir).entryList(QDir::Files, QDir::Name), QStringList({"TLX.mdb", "report.mdb", "tavro.mdb"}));
    EXPECT_EQ(contents(p.list), contents(p.listTemplate));
    EXPECT_EQ(contents(p.report), contents(p.reportTemplate));
    // The working database starts as a byte-for-byte copy of the delivered empty one.
    EXPECT_EQ(contents(p.working), contents(p.empty));

    // What a run leaves in the user's folder stays for the next start; the working database
    // is replaced, as always.
    exec(p.list, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                 "VALUES (4, 42, 12, 1, 1, '7')");
    exec(p.working, "INSERT INTO RF_Channel_Map (Logical) VALUES (4)");
    ASSERT_FALSE(startUp(p).has_value());
    // One row still there: the second start kept the user's list instead of copying the template
    // again.
    EXPECT_EQ(scalar(p.list, "SELECT count(*) FROM Setup_Menu"), 1);
    EXPECT_EQ(contents(p.working), contents(p.empty));

    EXPECT_EQ(snapshot(installed.data()), delivered);
}

TEST(PrepareApplicationFolder, AMissingOrDamagedFileOfEitherFolderIsNamedByItsFullPath)
{
    struct Case {
        const char* name;
        std::function<void(const InstalledLayout&, const AppPaths&)> spoil;
        QString AppPaths::*file; // the file named, or null for the user's folder
        const char* reason;
    };
    // Puts the given bytes at the path in place of the delivered file.
    const auto replace = [](const QString& path, const QByteArray& bytes) {
        QFile::remove(path);
        writeFile(path, bytes);
    };
    const Case cases[] = {
        {"list template missing", [](auto&, const AppPaths& p) { QFile::remove(p.listTemplate); }, &AppPaths::listTemplate,
         "The file is missing."},
        {"report template not a database", [&](auto&, const AppPaths& p) { replace(p.reportTemplate, QByteArray(4096, 'x')); },
         &AppPaths::reportTemplate, "not a usable database"},
        {"empty database missing", [](auto&, const AppPaths& p) { QFile::remove(p.empty); }, &AppPaths::empty,
         "The file is missing."},
        {"reference not a database", [&](auto&, const AppPaths& p) { replace(p.reference, "SQLite format 3"); },
         &AppPaths::reference, "not a usable database"},
        {"user's list damaged", [&](auto&, const AppPaths& p) { QDir().mkpath(p.appDir); replace(p.list, {}); },
         &AppPaths::list, "lacks the table"},
        {"user's folder cannot be made", [&](const InstalledLayout& i, auto&) { replace(i.root() + "/user", "a file"); },
         nullptr, "The folder for your TAVRO files cannot be created."},
        {"working database cannot be written",
         [](auto&, const AppPaths& p) { QDir().mkpath(p.appDir); QDir().mkdir(p.working); }, &AppPaths::working,
         "The working database cannot be written in the folder for your TAVRO files"},
    };
    // Each case spoils a fresh layout, so faults from earlier cases do not pile up.
    for (const Case& c : cases) {
        InstalledLayout installed;
        const AppPaths p = installed.paths();
        c.spoil(installed, p);
        const auto err = startUp(p);
        ASSERT_TRUE(err.has_value()) << c.name;
        // A null member means the error names the user's folder itself.
        const QString named = c.file ? p.*(c.file) : p.appDir;
        EXPECT_TRUE(QFileInfo(named).isAbsolute()) << c.name;
        EXPECT_EQ(err->file, named) << c.name;
        EXPECT_TRUE(err->reason.contains(QLatin1String(c.reason))) << c.name << ": " << err->reason.toStdString();
        // The message shows the path with the platform's own separators.
        EXPECT_TRUE(err->message().contains(QDir::toNativeSeparators(named))) << c.name;
    }
}

TEST(PrepareApplicationFolder, AOneFolderLayoutIsLeftAsItIs)
{
    AppFolder app;
    // The snapshot includes sizes and times, so even a copy of identical bytes over an existing
    // file would make the comparison fail.
    const QStringList before = snapshot(app.dir());
    EXPECT_FALSE(Prepare_Application_Folder(app.session().paths).has_value());
    EXPECT_EQ(snapshot(app.dir()), before);
}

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
        // With the working database removed, any file the check created would show in the listing
        // compared below.
        QFile::remove(p.working);
        c.spoil(p);
        // Taken after the spoil, so only what the check itself adds or removes shows up.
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
    // A row and a whole extra table, so both changed content and changed schema must disappear.
    exec(p.working, "INSERT INTO RF_Channel_Map (Logical) VALUES (4); CREATE TABLE Leftover (x)");

    ASSERT_FALSE(Create_Working_Database(p).has_value());
    QFile a(p.working), b(p.empty);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Byte-identical to the empty database, so nothing of the previous run survives.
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
    // The empty database still opens and answers with its expected row count, so the failed copy
    // left it as it was.
    EXPECT_EQ(scalar(p.empty, "SELECT count(*) FROM Install"), 127);
}

TEST(PortSettings, DefaultAndStoredPort)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    // With no stored port the text uses COM2; the part after the port name is the same in every
    // case.
    EXPECT_EQ(Port_Settings_Text(settings), "Settings: COM2 9600,n,8,1");

    settings.setValue("Properties/CommPort", "5");
    EXPECT_EQ(Port_Settings_Text(settings), "Settings: COM5 9600,n,8,1");
    settings.setValue("Properties/CommPort", "x");
    // A stored value that is not a number gives COM0.
    EXPECT_EQ(Port_Settings_Text(settings), "Settings: COM0 9600,n,8,1");
}

TEST(PanelAccessCode, DefaultAndStoredCode)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    // With nothing stored the default code is returned; a stored one comes back exactly as
    // written, case included.
    EXPECT_EQ(Panel_Access_Code(settings), "JXQ");
    settings.setValue("Properties/JXQAccessCode", "k7P");
    EXPECT_EQ(Panel_Access_Code(settings), "k7P");
}

TEST(ClaimApplicationFolder, ARunningRunKeepsTheFolderHoweverLongItRuns)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    // This lock object holds the folder for the rest of the test.
    QLockFile first(p.lock);
    ASSERT_FALSE(Claim_Application_Folder(p, first).has_value());
    {
        QFile f(p.lock);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Moves the lock's modification time eight hours back; the claim below must still fail, so
        // an old lock of a live run is not taken as stale.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-8 * 3600), QFileDevice::FileModificationTime));
    }
    QLockFile second(p.lock);
    const auto err = Claim_Application_Folder(p, second);
    ASSERT_TRUE(err.has_value());
    // The refusal names the working database, not the lock file.
    EXPECT_EQ(err->file, p.working);
    EXPECT_FALSE(second.isLocked());

    first.unlock();
    // Once the first run lets go, the same object that was refused can claim the folder.
    EXPECT_FALSE(Claim_Application_Folder(p, second).has_value());
}

TEST(ClaimApplicationFolder, ALockLeftByARunThatEndedWithoutClosingIsTakenOver)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    // The lock file of a run whose process is gone (it crashed or was killed).
    QByteArray left;
    {
        // A real lock is taken only to learn the content a run writes; leaving the block releases
        // it.
        QLockFile run(p.lock);
        ASSERT_TRUE(run.tryLock(0));
        QFile f(p.lock);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        left = f.readAll();
    }
    qint64 gone = 4'000'000;
    // kill with signal 0 only probes; ESRCH means no process has that id, while any other error
    // (such as EPERM) means one exists, so the search goes on.
    while (::kill(static_cast<pid_t>(gone), 0) == 0 || errno != ESRCH)
        ++gone;
    // The first line is swapped for the unused process id, and the rest of the content is kept
    // from the first newline on.
    left = QByteArray::number(gone) + left.mid(left.indexOf('\n'));
    writeFile(p.lock, left);

    QLockFile next(p.lock);
    // A lock naming a process that no longer exists is taken over without error.
    EXPECT_FALSE(Claim_Application_Folder(p, next).has_value());
    EXPECT_TRUE(next.isLocked());
}

TEST(ClaimApplicationFolder, AnInstalledRunHoldsTheUsersFolder)
{
    InstalledLayout installed;
    const AppPaths p = installed.paths();
    // Creates the user's folder first, so the claim has a folder to lock.
    ASSERT_FALSE(Prepare_Application_Folder(p).has_value());
    QLockFile first(p.lock);
    ASSERT_FALSE(Claim_Application_Folder(p, first).has_value());
    // The lock lies in the user's folder, not in the delivered one.
    EXPECT_EQ(QFileInfo(p.lock).absolutePath(), p.appDir);

    QLockFile second(p.lock);
    const auto err = Claim_Application_Folder(p, second);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->reason, "It is in use by another TAVRO of the same user; only one can run at a time.");
}

TEST(CheckDatabases, AWriteThatACrashedRunLeftHalfDoneIsRolledBackNotRefused)
{
    // The same crash is tried on the list and on the report database.
    for (QString AppPaths::*file : {&AppPaths::list, &AppPaths::report}) {
        AppFolder app;
        const AppPaths& p = app.session().paths;
        const QString path = p.*file;
        const std::string table = file == &AppPaths::list ? "RF_Channel_Map" : "RPT_RF_Map";
        // A committed row, which must survive the rollback.
        exec(path, "INSERT INTO " + table + " (Logical) VALUES (1)");
        tavro::test::leaveHotJournal(path, "DELETE FROM " + table);

        // The check must roll back the half-done DELETE, as the test's name says, and not report
        // the file as damaged.
        const auto err = Check_Databases(p);
        EXPECT_FALSE(err.has_value()) << err->message().toStdString();
        EXPECT_FALSE(QFileInfo::exists(db::journalPath(path))) << path.toStdString();
        // One row left: the committed insert is kept and the unfinished delete is undone.
        EXPECT_EQ(scalar(path, "SELECT count(*) FROM " + table), 1);
        EXPECT_EQ(scalar(path, "SELECT count(*) FROM sqlite_master WHERE name = 'crash_filler'"), 0);
        // The file passes SQLite's own integrity check after the rollback.
        EXPECT_EQ(tavro::test::scalarText(path, "PRAGMA integrity_check"), "ok");
    }
}

TEST(CheckDatabases, AFileLockedByAnotherProgramSaysSo)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    // A second connection to the list database; its exclusive transaction stays open until other
    // goes out of scope at the end of the test.
    SQLite::Database other(p.list.toStdString(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");

    const auto err = Check_Databases(p);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->file, p.list);
    // The reason carries SQLite's own "database is locked" text after the program's wording.
    EXPECT_EQ(err->reason, "The file is in use by another program (database is locked).");
}

TEST(CreateWorkingDatabase, AJournalThePreviousRunLeftIsRemovedFirst)
{
    AppFolder app;
    const AppPaths& p = app.session().paths;
    exec(p.working, "INSERT INTO RF_Channel_Map (Logical) VALUES (4)");
    // Leaves a journal over the working database, so the start must deal with it before copying.
    tavro::test::leaveHotJournal(p.working, "DELETE FROM RF_Channel_Map; UPDATE Install SET InsVal = 9");

    ASSERT_FALSE(Create_Working_Database(p).has_value());
    // Left in place, the old journal would be rolled back into the fresh copy at its first use.
    EXPECT_FALSE(QFileInfo::exists(db::journalPath(p.working)));
    EXPECT_EQ(tavro::test::fileBytes(p.working), tavro::test::fileBytes(p.empty));
    // Both the raw bytes and the dumped contents match the empty database.
    EXPECT_EQ(tavro::test::databaseDump(p.working), tavro::test::databaseDump(p.empty));
}

// The user's folder holds Wi-Fi keys: an existing one is used only when it is the user's own
// and no one else can change it, and it is closed to others.
TEST(PrepareApplicationFolder, AFolderOfAnotherUserOrWritableByOthersIsRefusedAndAnOpenOneClosed)
{
    struct Case {
        const char* name;
        QFile::Permissions mode;
        bool otherOwner;
        const char* refusal; // "" when accepted
    };
    // Read, write and search for the owner only.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const Case cases[] = {
        {"own, 0700", owner, false, ""},
        {"own, 0755", owner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther, false, ""},
        {"own, group-writable", owner | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup, false,
         "The folder for your TAVRO files can be changed by other users. Remove it, or let only your own user write it, "
         "and start TAVRO again."},
        {"own, writable by all", owner | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther, false,
         "The folder for your TAVRO files can be changed by other users. Remove it, or let only your own user write it, "
         "and start TAVRO again."},
        {"another user's", owner, true,
         "The folder for your TAVRO files belongs to another user. Remove it, or give it to your own user, and start "
         "TAVRO again."},
    };
    for (const Case& c : cases) {
        // Names the case in any failure reported inside this loop iteration.
        SCOPED_TRACE(c.name);
        InstalledLayout installed;
        const AppPaths p = installed.paths();
        ASSERT_TRUE(QDir().mkpath(p.appDir));
        ASSERT_TRUE(QFile::setPermissions(p.appDir, c.mode));
        if (c.otherOwner) {
            // Changing a folder's owner needs root, so other users skip this case with a printed
            // note.
            if (::geteuid() != 0) {
                std::printf("[ SKIPPED  ] %s: giving a folder to another user needs root\n", c.name);
                continue;
            }
            // Hands the folder to a user and group id other than root's.
            ASSERT_EQ(::chown(QFile::encodeName(p.appDir).constData(), 65534, 65534), 0);
        }
        const auto err = Prepare_Application_Folder(p);
        // An empty refusal string means the folder must be accepted.
        if (*c.refusal) {
            ASSERT_TRUE(err.has_value());
            EXPECT_EQ(err->file, p.appDir);
            EXPECT_EQ(err->reason, QString::fromLatin1(c.refusal));
            EXPECT_FALSE(QFileInfo::exists(p.list)); // nothing written into it
        } else {
            EXPECT_FALSE(err.has_value()) << err->message().toStdString();
            // Qt also reports the current user's bits (ReadUser and so on), which repeat the owner
            // bits here; masked out, an accepted 0755 folder must be left at 0700.
            EXPECT_EQ(QFileInfo(p.appDir).permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                      owner);
        }
    }
}

// A link planted in place of a file the program writes is never written through: the working
// database's is replaced, the others are refused with a message, and what the link names stays
// as it was. The same in both layouts.
TEST(CheckDatabases, ALinkInPlaceOfAWrittenFileIsReplacedOrRefusedNeverWrittenThrough)
{
    const struct {
        const char* name;
        QString AppPaths::*file;
        // When set, the link is planted at the database's journal path instead of at the database.
        bool journal;
        // The working database's link is replaced; links at the list and report are refused.
        bool refused;
    } cases[] = {
        {"working database", &AppPaths::working, false, false},
        {"working database's journal", &AppPaths::working, true, false},
        {"list database", &AppPaths::list, false, true},
        {"list database's journal", &AppPaths::list, true, true},
        {"report database", &AppPaths::report, false, true},
    };
    for (const bool installedLayout : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (installedLayout ? ", installed" : ", one folder"));
            // Both layouts are built each time, though only the one chosen below is used.
            AppFolder build;
            InstalledLayout installed;
            const AppPaths p = installedLayout ? installed.paths() : build.session().paths;
            // A first start, so every file exists before a link replaces one of them.
            ASSERT_FALSE(startUp(p).has_value());
            // Another file of the user's (a list of another job) that the link names.
            QTemporaryDir elsewhere;
            const QString victim = elsewhere.filePath("other-job.mdb");
            // A copy of the list with an extra row stands for another job's file; a write through
            // the link would change its bytes.
            ASSERT_TRUE(QFile::copy(p.list, victim));
            exec(victim, "INSERT INTO Setup_Menu (PacketType, ChassisID, PTCNVRAMver, Zone, DataLength, Data) "
                         "VALUES (4, 42, 12, 1, 1, '7')");
            const QByteArray before = contents(victim);
            const QString at = c.journal ? db::journalPath(p.*c.file) : p.*c.file;
            QFile::remove(at);
            // Puts a link to that file where the database or its journal lay.
            ASSERT_TRUE(QFile::link(victim, at));

            const auto err = startUp(p);
            // In every case the file the link names is left unchanged.
            EXPECT_EQ(contents(victim), before);
            if (c.refused) {
                ASSERT_TRUE(err.has_value());
                // The error names the database even when the link sat at its journal.
                EXPECT_EQ(err->file, p.*c.file);
                EXPECT_TRUE(err->reason.contains("is a symbolic link; TAVRO does not write through a link"))
                    << err->reason.toStdString();
            } else {
                EXPECT_FALSE(err.has_value()) << err->message().toStdString();
                // The link is gone, replaced by a real working database.
                EXPECT_FALSE(QFileInfo(at).isSymLink());
                EXPECT_EQ(contents(p.working), contents(p.empty));
            }
        }
    }
}

// What a power cut while the lock was being made leaves never blocks a start; a lock of a live
// run still does.
TEST(ClaimApplicationFolder, ALockThatNamesNoLiveRunIsTakenOver)
{
    const struct {
        const char* name;
        std::function<void(const QString& lock)> make;
    } cases[] = {
        {"empty file", [](const QString& lock) { writeFile(lock, {}); }},
        {"garbage", [](const QString& lock) { writeFile(lock, QByteArray("\x01\xff garbage\n\n", 12)); }},
        {"a number and nothing else", [](const QString& lock) { writeFile(lock, "12"); }},
        {"dangling link", [](const QString& lock) { ASSERT_TRUE(QFile::link(lock + ".gone", lock)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppFolder app;
        const AppPaths& p = app.session().paths;
        c.make(p.lock);
        QLockFile next(p.lock);
        const auto err = Claim_Application_Folder(p, next);
        EXPECT_FALSE(err.has_value()) << err->message().toStdString();
        EXPECT_TRUE(next.isLocked());
        // The lock taken over is a real file, not the link that was there.
        EXPECT_FALSE(QFileInfo(p.lock).isSymLink());

        // The lock taken over keeps the next start out, as any live run's does.
        QLockFile third(p.lock);
        // While next holds the lock, a third claim is refused.
        EXPECT_TRUE(Claim_Application_Folder(p, third).has_value());
    }
}
