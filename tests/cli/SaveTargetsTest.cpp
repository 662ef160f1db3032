// Saving over every kind of target, through `tavro-tlx build` (the File Manager's Save goes
// through the same writer): what the tool returns and says, that what was there before is
// intact, and that nothing is left behind.
//
// The tests run as root here, and a read-only folder or file does not stop root. The cases
// that need one run in a child process that has dropped to the unprivileged user 65534
// (when the tests run as another user they simply run as that user). The full disk is a
// small tmpfs mounted for the test, which needs root; without it the case is skipped.
#include "cli/ToolRun.h"
#include "shell/FileWrite.h"
#include "tlx/TlxTestData.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <variant>

#include <grp.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tavro;
using namespace tavro::test;

namespace {

constexpr uid_t kOtherUser = 65534;

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The kind of a path, links not followed, and where a link points: "file 3 bytes 644",
// "fifo", "char 1,3", "dir", "link -> x", or "missing".
std::string kind(const QString& path)
{
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    if (::lstat(p.constData(), &st) != 0)
        return "missing";
    if (S_ISLNK(st.st_mode))
        return "link -> " + QFileInfo(path).symLinkTarget().toStdString();
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    if (S_ISCHR(st.st_mode))
        return "char " + std::to_string(major(st.st_rdev)) + "," + std::to_string(minor(st.st_rdev));
    if (S_ISDIR(st.st_mode))
        return "dir";
    char mode[8];
    std::snprintf(mode, sizeof mode, "%o", st.st_mode & 0777);
    return "file " + std::to_string(st.st_size) + " bytes " + mode;
}

// Every name in a folder, hidden ones included.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs the tool as kOtherUser in a child process when the tests run as root, otherwise here,
// with TMPDIR and the user's data folder (XDG_DATA_HOME) set to `tmp` in both cases.
ToolRun runAsUser(const QStringList& args, const QString& tmp)
{
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    if (::geteuid() != 0) {
        qputenv("TMPDIR", QFile::encodeName(tmp));
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp));
        ToolRun r = runTool(args);
        qputenv("TMPDIR", oldTmp);
        qputenv("XDG_DATA_HOME", oldData);
        return r;
    }
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::setenv("TMPDIR", QFile::encodeName(tmp).constData(), 1);
        ::setenv("XDG_DATA_HOME", QFile::encodeName(tmp).constData(), 1);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
            ::_exit(100);
        const ToolRun r = runTool(args);
        const QByteArray report = QByteArray::number(r.status) + '\n' + r.err.toUtf8();
        if (::write(fds[1], report.constData(), static_cast<size_t>(report.size())) != report.size())
            ::_exit(101);
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(fds[0]);
    int wstatus = 0;
    ::waitpid(child, &wstatus, 0);
    ToolRun r;
    if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
        r.err = QStringLiteral("the child process failed with %1").arg(wstatus);
        return r;
    }
    const qsizetype newline = report.indexOf('\n');
    r.status = report.left(newline).toInt();
    r.err = QString::fromUtf8(report.mid(newline + 1));
    return r;
}

void chownTo(const QString& path, uid_t uid)
{
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), uid, uid), 0) << path.toStdString();
    }
}

// A folder the other user can reach, holding the list database and the targets.
class SaveTargets : public ::testing::Test {
public:
    AppFolder app;
    QTemporaryDir dir;
    QString list;
    QString tmp; // the other user's temporary folder
    QByteArray image;

    void SetUp() override
    {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
        list = path("list.mdb");
        ASSERT_TRUE(QFile::copy(app.session().paths.list, list));
        // A list of 1000 RF channels: a file of 26,008 bytes, more than the full disk holds.
        QStringList rows;
        for (int i = 0; i < 1000; ++i)
            rows << QStringLiteral("(%1, 2, 2, 0, 'ch', 255, '', '', '')").arg(i);
        exec(list, ("INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, "
                    "RestrictZones) VALUES " + rows.join(QLatin1Char(','))).toStdString());
        QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        tmp = path("tmp");
        ASSERT_TRUE(QDir().mkdir(tmp));
        QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        chownTo(tmp, kOtherUser);

        const ToolRun r = runTool({QStringLiteral("build"), list, path("reference.tlx")});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        image = readFile(path("reference.tlx"));
        ASSERT_EQ(image.size(), 3 + 5 + 26 * 1000);
        QFile::remove(path("reference.tlx"));
    }

    void TearDown() override
    {
        if (!mounted.isEmpty())
            ::umount(QFile::encodeName(mounted).constData());
    }

    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }

    QString mounted;
};

struct Case {
    const char* name;
    // Makes the target in `folder` (a sub-folder of its own) and returns its path, or why the
    // case cannot run here.
    std::function<std::variant<QString, std::string>(SaveTargets&, const QString& folder)> make;
    bool asOtherUser;
    int status;
    const char* message; // a part of what the tool says; "" on success
    std::string after;   // the target's kind afterwards; "" for the new file
};

const QByteArray kOld = "old content";

TEST_F(SaveTargets, EachTargetIsReplacedOnlyWhenItIsARegularFileAndTheNewFileIsComplete)
{
    using Made = std::variant<QString, std::string>;
    const Case cases[] = {
        {"device node",
         [](SaveTargets&, const QString& f) -> Made {
             const QString p = f + QStringLiteral("/null.tlx");
             if (::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                 return std::string("no device node can be made here (not root)");
             return p;
         },
         false, 1, "cannot be written: it is not a regular file", "char 1,3"},
        {"FIFO",
         [](SaveTargets&, const QString& f) -> Made {
             const QString p = f + QStringLiteral("/pipe.tlx");
             EXPECT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0644), 0);
             return p;
         },
         false, 1, "cannot be written: it is not a regular file", "fifo"},
        {"symlink to a FIFO",
         [](SaveTargets&, const QString& f) -> Made {
             EXPECT_EQ(::mkfifo(QFile::encodeName(f + QStringLiteral("/pipe")).constData(), 0644), 0);
             EXPECT_TRUE(QFile::link(QStringLiteral("pipe"), f + QStringLiteral("/link.tlx")));
             return f + QStringLiteral("/link.tlx");
         },
         false, 1, "cannot be written: it is not a regular file", "link -> "},
        {"directory",
         [](SaveTargets&, const QString& f) -> Made {
             EXPECT_TRUE(QDir().mkdir(f + QStringLiteral("/folder.tlx")));
             return f + QStringLiteral("/folder.tlx");
         },
         false, 1, "cannot be written: it is a folder", "dir"},
        {"missing folder", [](SaveTargets&, const QString& f) -> Made { return f + QStringLiteral("/nowhere/hotel.tlx"); },
         false, 1, "/nowhere does not exist", "missing"},
        {"read-only folder with a writable file",
         [](SaveTargets&, const QString& f) -> Made {
             const QString p = f + QStringLiteral("/hotel.tlx");
             writeFile(p, kOld);
             QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
             chownTo(p, kOtherUser);
             QFile::setPermissions(f, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
             return p;
         },
         true, 0, "", "file 26008 bytes 644"},
        {"read-only file",
         [](SaveTargets&, const QString& f) -> Made {
             const QString p = f + QStringLiteral("/hotel.tlx");
             writeFile(p, kOld);
             QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             chownTo(p, kOtherUser);
             chownTo(f, kOtherUser);
             return p;
         },
         true, 0, "", "file 26008 bytes 444"},
        {"full disk part-way",
         [](SaveTargets& t, const QString& f) -> Made {
             if (::geteuid() != 0)
                 return std::string("mounting a small tmpfs needs root");
             if (::mount("tmpfs", QFile::encodeName(f).constData(), "tmpfs", 0, "size=16k") != 0)
                 return std::string("no tmpfs can be mounted here");
             t.mounted = f;
             const QString p = f + QStringLiteral("/hotel.tlx");
             writeFile(p, kOld);
             writeFile(f + QStringLiteral("/filler"), QByteArray(4096, 'f'));
             return p;
         },
         false, 1, "cannot be written: the disk is full", "file 11 bytes 644"},
        {"read-only folder on a full disk",
         [](SaveTargets& t, const QString& f) -> Made {
             if (::geteuid() != 0)
                 return std::string("mounting a small tmpfs needs root");
             if (::mount("tmpfs", QFile::encodeName(f).constData(), "tmpfs", 0, "size=16k,mode=0555") != 0)
                 return std::string("no tmpfs can be mounted here");
             t.mounted = f;
             const QString p = f + QStringLiteral("/hotel.tlx");
             writeFile(p, kOld);
             QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
             chownTo(p, kOtherUser);
             writeFile(f + QStringLiteral("/filler"), QByteArray(4096, 'f'));
             return p;
         },
         true, 1,
         "its folder is read-only, so it was written in place, and that failed (the disk is full (No space left on "
         "device)); the old file was put back.",
         "file 11 bytes 644"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = path(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
        ASSERT_TRUE(QDir().mkdir(folder));
        const auto made = c.make(*this, folder);
        if (const auto* why = std::get_if<std::string>(&made)) {
            std::printf("[ SKIPPED  ] %s: %s\n", c.name, why->c_str());
            continue;
        }
        const QString target = std::get<QString>(made);
        const std::string before = kind(target);
        const QStringList namesBefore = entries(folder);

        const QStringList args{QStringLiteral("build"), list, target};
        const ToolRun r = c.asOtherUser ? runAsUser(args, tmp) : runTool(args);

        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        if (c.status == 0)
            EXPECT_EQ(r.err, QString());
        else
            EXPECT_TRUE(r.err.contains(QString::fromLatin1(c.message))) << r.err.toStdString();
        if (c.after.rfind("link", 0) == 0)
            EXPECT_EQ(kind(target), before);
        else
            EXPECT_EQ(kind(target), c.after);
        if (c.after.rfind("file", 0) == 0) {
            EXPECT_EQ(readFile(target), c.status == 0 ? image : kOld);
        }
        EXPECT_EQ(entries(folder), namesBefore); // no temporary file left behind
        // nor a copy of the old file: an in-place write keeps one in the user's data folder
        // only until the new content is on the disk
        EXPECT_TRUE(entries(tmp).isEmpty() || entries(tmp) == QStringList{QStringLiteral("Kept")}) << entries(tmp).join(' ').toStdString();
        EXPECT_EQ(entries(tmp + QStringLiteral("/Kept")), QStringList());
        if (!mounted.isEmpty()) {
            ::umount(QFile::encodeName(mounted).constData());
            mounted.clear();
        }
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}


// A save into a read-only folder rewrites the file in place. A run killed at any point of
// that leaves the old content or the new one: in the file, or in the named copy kept in the
// user's data folder, which is then offered back and put back whole.
TEST_F(SaveTargets, AnInPlaceSaveKilledAtAnyPointLeavesTheOldContentOrTheNew)
{
    const QString folder = path("shared");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = folder + QStringLiteral("/hotel.tlx");
    const QString kept = tmp + QStringLiteral("/Kept");
    QByteArray old(8 << 20, '\0');
    QByteArray next(12 << 20, '\0');
    for (qsizetype i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>('a' + i % 23);
    for (qsizetype i = 0; i < next.size(); ++i)
        next[i] = static_cast<char>('A' + i % 19);

    std::map<std::string, int> reached;
    // Kill points: from before the child starts writing to after it is done.
    for (const int delayUs : {0, 100, 500, 1000, 2000, 4000, 8000, 15000, 30000, 60000, 200000}) {
        SCOPED_TRACE(delayUs);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(target, old);
        chownTo(target, kOtherUser);
        // Read-only for whoever saves (the other user when root runs the tests).
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

        const pid_t child = ::fork();
        if (child == 0) {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0))
                ::_exit(100);
            ::_exit(Write_Whole_File(next, target, kept).isEmpty() ? 0 : 1);
        }
        ::usleep(static_cast<useconds_t>(delayUs));
        ::kill(child, SIGKILL);
        int wstatus = 0;
        ::waitpid(child, &wstatus, 0);
        ASSERT_FALSE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) != 0) << "the save failed: " << WEXITSTATUS(wstatus);

        const QByteArray now = readFile(target);
        const std::vector<KeptCopy> offered = Cut_Short_Saves(kept);
        if (now == old || now == next) {
            EXPECT_TRUE(offered.empty());
            ++reached[now == old ? "file untouched" : "new content complete"];
        } else {
            ASSERT_EQ(offered.size(), 1u) << "cut short at " << now.size() << " bytes, and no copy kept";
            EXPECT_EQ(offered[0].target, QFileInfo(target).absoluteFilePath());
            EXPECT_EQ(offered[0].targetSize, now.size());
            EXPECT_EQ(readFile(offered[0].copy), old);
            EXPECT_EQ(Put_Back_Kept_Copy(offered[0]), QString());
            EXPECT_EQ(readFile(target), old);
            ++reached[now.isEmpty() ? "cut short at 0 bytes" : "cut short part-way"];
        }
        // Nothing is left to offer, and the folder holds no stray copy.
        EXPECT_TRUE(Cut_Short_Saves(kept).empty());
        EXPECT_EQ(QDir(kept).entryList(QStringList{QStringLiteral("kept-*-*")}, QDir::Files), QStringList());
        EXPECT_EQ(entries(folder), QStringList{QStringLiteral("hotel.tlx")});
    }
    for (const auto& [state, n] : reached)
        std::printf("%s: %d\n", state.c_str(), n);
}

// What a save stopped at each step leaves in the kept folder, and what the next start makes of
// it: only a file whose new content was cut short is offered, the rest is cleared away.
TEST(KeptCopies, OnlyACutShortFileIsOfferedAndTheAnswerIsHonoured)
{
    AppFolder app;
    Session& s = app.session();
    const QString kept = Kept_Folder(s.paths);
    const QString target = app.dir() + QStringLiteral("/hotel.tlx");
    const QByteArray old(300, 'o');
    struct State {
        const char* name;
        const char* record; // "" for none; %1 is the target
        bool copy;
        qsizetype targetSize; // -1: no file
        bool offered;
    };
    const State cases[] = {
        {"stopped before the record", "", false, 300, false},
        {"stopped before the copy took its name", "%1\n400\n", false, 300, false},
        {"stopped before the file was touched", "%1\n400\n", true, 300, false},
        {"cut short at 0 bytes", "%1\n400\n", true, 0, true},
        {"cut short past the old length", "%1\n400\n", true, 350, true},
        {"complete, the copy not yet gone", "%1\n400\n", true, 400, false},
        {"the file is gone", "%1\n400\n", true, -1, false},
    };
    for (const State& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(kept).removeRecursively();
        QFile::remove(target);
        ASSERT_TRUE(QDir().mkpath(kept));
        if (*c.record)
            writeFile(kept + QStringLiteral("/kept-1.record"), QString::fromLatin1(c.record).arg(target).toUtf8());
        writeFile(kept + (c.copy ? QStringLiteral("/kept-1-hotel.tlx") : QStringLiteral("/kept-1.part")), old);
        if (c.targetSize >= 0)
            writeFile(target, c.targetSize == 300 ? old : QByteArray(c.targetSize, 'n'));

        const std::vector<KeptCopy> offered = Cut_Short_Saves(kept);
        EXPECT_EQ(offered.size(), c.offered ? 1u : 0u);
        if (!c.offered) {
            EXPECT_FALSE(QFile::exists(kept + QStringLiteral("/kept-1-hotel.tlx")));
            continue;
        }
        // No keeps the copy for the next start; Yes puts it back and removes it.
        app.prompter().answers = {Answer::No};
        Offer_Kept_Copies(s);
        EXPECT_EQ(readFile(target).size(), c.targetSize);
        ASSERT_FALSE(app.prompter().shown.empty());
        EXPECT_EQ(app.prompter().shown.back().text,
                  QStringLiteral("The file %1 was cut short while it was being saved: it holds %2 bytes.\n\nA copy of what "
                                 "it held before, 300 bytes, was kept in %3.\n\nPut that copy back?")
                      .arg(target)
                      .arg(c.targetSize)
                      .arg(kept + QStringLiteral("/kept-1-hotel.tlx")));
        app.prompter().answers = {Answer::Yes};
        Offer_Kept_Copies(s);
        EXPECT_EQ(readFile(target), old);
        EXPECT_EQ(QDir(kept).entryList(QDir::Files), QStringList());
    }
}


// A list database the user may read but not write: the commands that change it fail with
// exit status 1, the list unchanged.
TEST_F(SaveTargets, AListThatCannotBeWrittenExitsOne)
{
    const QString file = path("in.tlx");
    ASSERT_EQ(runTool({QStringLiteral("build"), list, file}).status, 0);
    const QString csv = path("in.csv");
    writeFile(csv, "Logical,Physical,Major,Minor\n5,3,3,1\n");
    QFile::setPermissions(list, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    // The reference database, where the other user can read it.
    const QString appDir = path("app");
    ASSERT_TRUE(QDir().mkdir(appDir));
    ASSERT_TRUE(QFile::copy(app.session().paths.reference, appDir + QStringLiteral("/defaults.mdb")));
    QFile::setPermissions(appDir + QStringLiteral("/defaults.mdb"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QByteArray before = readFile(list);
    for (const QStringList& args : {QStringList{QStringLiteral("import"), file, list},
                                    QStringList{QStringLiteral("import-csv"), list, QStringLiteral("rf"), csv}}) {
        SCOPED_TRACE(args.front().toStdString());
        const ToolRun r = runAsUser(QStringList{QStringLiteral("--app-dir"), appDir} + args, tmp);
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("readonly database"))) << r.err.toStdString();
        EXPECT_EQ(readFile(list), before);
    }
}

} // namespace
