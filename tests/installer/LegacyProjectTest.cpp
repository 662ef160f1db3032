// Project files as installers hold them: Access (Jet 4) databases made by a general-purpose
// Access library, each with a sidecar (X.rml.json) listing every row it holds and what Open
// must make of it. The working rows after Open are compared with the sidecar; a damaged or
// foreign file leaves the working store exactly as it was, however the reader fails.
#include "installer/ProjectFile.h"
#include "installer/ProjectReader.h"
#include "installer/WorkingStore.h"
#include "store/Db.h"
#include "support/TestSupport.h"

#include "WorkingStateFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <random>

using namespace tavro;
using tavro::test::AppFolder;
using tavro::test::databaseDump;
using tavro::test::exec;
using tavro::test::scalar;

namespace {

const QString kFixtures = QStringLiteral(TAVRO_LEGACY_RML_DIR);

QString fixture(const QString& name)
{
    return kFixtures + QLatin1Char('/') + name;
}

QJsonObject sidecar(const QString& name)
{
    QFile f(fixture(name + QStringLiteral(".json")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

QJsonArray tableRows(const QJsonObject& car, const QString& table)
{
    for (const QJsonValue t : car[QStringLiteral("tables")].toArray()) {
        if (t[QStringLiteral("name")].toString() == table)
            return t[QStringLiteral("rows_in_stored_order")].toArray();
    }
    return {};
}

// A field of the working database as the sidecar writes it: Null as "null", texts up to
// their first NUL (readers of a label stop there), numbers as numbers.
QString cell(const QJsonValue& v)
{
    if (v.isNull())
        return QStringLiteral("null");
    if (v.isBool())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (v.isDouble())
        return QString::number(v.toInteger());
    return v.toString().section(QChar(0), 0, 0);
}

QString cell(const SQLite::Column& c)
{
    if (c.isNull())
        return QStringLiteral("null");
    return QString::fromUtf8(c.getString().c_str()); // a text up to its first NUL
}

const char* const kMapFields[] = {"Logical", "Physical", "Major", "Minor", "logo_num", "logo_text", "label", "Attrib"};

class LegacyProjectTest : public ::testing::Test {
protected:
    Session& s() { return app.session(); }

    // A working store that an Open must replace in parts and keep in others.
    void workingState()
    {
        app.freshWorkingDatabase();
        Reset_All(s());
        tavro::test::putWorkingState(s());
        s().profile.ChassisID = 42;
        s().profile.PTCNVRAMver = 11;
        s().project.Project_Title = QStringLiteral("before.rml");
        s().project.Project_Path = QStringLiteral("/somewhere/before.rml");
        app.prompter().shown.clear();
    }

    // A refused file: one warning naming the file, and nothing of the store or the run-wide
    // values changed.
    void expectRefused(const QString& file, const QString& reason)
    {
        workingState();
        const std::string before = databaseDump(s().paths.working);
        const ProjectOpenResult r = Open_RML_File(s(), file);
        EXPECT_FALSE(r.complete);
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("\"%1\" could not be read as a TAVRO Configuration File: ")
                                           .arg(QFileInfo(file).fileName())))
            << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(reason)) << r.error.toStdString();
        EXPECT_TRUE(r.error.endsWith(QStringLiteral("\r\nNothing was imported."))) << r.error.toStdString();
        ASSERT_EQ(app.prompter().shown.size(), 1u);
        EXPECT_EQ(app.prompter().shown[0].text, r.error);
        EXPECT_EQ(databaseDump(s().paths.working), before);
        EXPECT_EQ(s().project.Project_Title, "before.rml");
        EXPECT_EQ(s().project.Project_Path, "/somewhere/before.rml");
        EXPECT_EQ(s().store.RF_Count, 1);
        EXPECT_TRUE(s().store.WiFi_Present);
        EXPECT_TRUE(s().profile.Bonus_Loaded);
        EXPECT_EQ(s().profile.ChassisID, 42);
    }

    // A small program standing in for the reader.
    QString script(const QString& name, const QByteArray& body)
    {
        const QString path = QDir(app.dir()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    AppFolder app;
};

TEST_F(LegacyProjectTest, TheFirstBytesTellTheKindOfDatabase)
{
    EXPECT_EQ(Project_File_Format(fixture("gen37.rml")), ProjectFormat::Jet);
    EXPECT_EQ(Project_File_Format(fixture("zero-length.rml")), ProjectFormat::Empty);
    EXPECT_EQ(Project_File_Format(fixture("not-jet.rml")), ProjectFormat::Other);
    EXPECT_EQ(Project_File_Format(s().paths.empty), ProjectFormat::SQLite); // whatever its name
    EXPECT_EQ(Project_File_Format(app.dir()), ProjectFormat::Missing);
    EXPECT_EQ(Project_File_Format(fixture("absent.rml")), ProjectFormat::Missing);
}

TEST_F(LegacyProjectTest, OpenMakesOfEachFileWhatItsSidecarSays)
{
    const char* const files[] = {"gen36.rml", "gen37.rml", "gen37-chassis47.rml", "gen38.rml",
                                 "gen39.rml", "noprofile.rml", "empty-map.rml"};
    for (const char* name : files) {
        SCOPED_TRACE(name);
        const QJsonObject car = sidecar(QString::fromLatin1(name));
        const QJsonObject expected = car[QStringLiteral("expected_on_open")].toObject();
        workingState();
        const std::string rfBefore = tavro::test::tableDump(s().paths.working, "RF_Channel_Map");
        const std::string ipBefore = tavro::test::tableDump(s().paths.working, "IP_Channel_Map");
        const std::string installBefore = tavro::test::tableDump(s().paths.working, "Install");

        const ProjectOpenResult r = Open_RML_File(s(), fixture(QString::fromLatin1(name)));
        ASSERT_TRUE(r.complete) << r.error.toStdString();
        EXPECT_TRUE(app.prompter().shown.empty());
        EXPECT_EQ(s().project.Project_Title, QString::fromLatin1(name));
        EXPECT_TRUE(s().project.Project_Current);

        // The RF map: the project's rows in stored order, no zone restrictions, the IP map
        // emptied; a project without channel rows leaves both maps.
        const int copied = expected[QStringLiteral("rf_rows_copied")].toInt();
        if (copied == 0) {
            EXPECT_EQ(tavro::test::tableDump(s().paths.working, "RF_Channel_Map"), rfBefore);
            EXPECT_EQ(tavro::test::tableDump(s().paths.working, "IP_Channel_Map"), ipBefore);
        } else {
            const QJsonArray rows = tableRows(car, QStringLiteral("Cannel_Map"));
            ASSERT_EQ(rows.size(), copied);
            SQLite::Database work(s().paths.working.toStdString());
            SQLite::Statement q(work, "SELECT Logical, Physical, Major, Minor, logo_num, logo_text, label, Attrib, "
                                      "RestrictZones FROM RF_Channel_Map ORDER BY rowid");
            int at = 0;
            while (q.executeStep()) {
                ASSERT_LT(at, rows.size());
                const QJsonObject row = rows[at++].toObject();
                for (int f = 0; f < 8; ++f)
                    EXPECT_EQ(cell(q.getColumn(f)), cell(row[QLatin1String(kMapFields[f])])) << "row " << at << " " << kMapFields[f];
                EXPECT_EQ(cell(q.getColumn(8)), "");
            }
            EXPECT_EQ(at, copied);
            EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM IP_Channel_Map"), 0);
            EXPECT_EQ(s().store.RF_Count, copied);
            EXPECT_EQ(s().store.IP_Count, 0);
        }
        // Bonus values and Wi-Fi zones are never read from a project file: cleared.
        EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM WiFi"), 0);
        EXPECT_EQ(scalar(s().paths.working, "SELECT count(*) FROM Bonus WHERE CateVal = 99"), 0);

        // The profile.
        EXPECT_EQ(s().project.Has_Profile, expected[QStringLiteral("has_profile")].toBool());
        if (!expected[QStringLiteral("has_profile")].toBool()) {
            EXPECT_EQ(tavro::test::tableDump(s().paths.working, "Install"), installBefore);
            EXPECT_EQ(s().profile.ChassisID, 42);
            continue;
        }
        EXPECT_EQ(s().profile.ChassisID, expected[QStringLiteral("chassis_id")].toInt());
        EXPECT_EQ(s().profile.PTCNVRAMver, expected[QStringLiteral("nvram_version")].toInt());
        EXPECT_EQ(s().profile.MenuItemZero, expected[QStringLiteral("menu_item_zero")].toInt());
        EXPECT_EQ(s().profile.Zone, 0);
        const QJsonArray items = expected[QStringLiteral("working_install_after_open")].toArray();
        ASSERT_EQ(items.size(), 127);
        SQLite::Database work(s().paths.working.toStdString());
        SQLite::Statement q(work, "SELECT MenuNum, InsVal, InsDefault, Iactive FROM Install ORDER BY MenuNum");
        int at = 0;
        while (q.executeStep()) {
            ASSERT_LT(at, items.size());
            const QJsonObject item = items[at++].toObject();
            const int menuNum = q.getColumn(0).getInt();
            ASSERT_EQ(menuNum, item[QStringLiteral("MenuNum")].toInt());
            const QJsonValue want = item[QStringLiteral("InsVal")];
            const QString wantValue = want.toString() == QLatin1String("InsDefault") ? cell(q.getColumn(2)) : cell(want);
            EXPECT_EQ(cell(q.getColumn(1)), wantValue) << "#" << menuNum;
            // Items after the project's last keep the flag the chassis template gave them.
            if (item[QStringLiteral("Iactive")].isBool()) {
                EXPECT_EQ(cell(q.getColumn(3)), cell(item[QStringLiteral("Iactive")])) << "#" << menuNum;
            }
        }
        EXPECT_EQ(at, 127);
    }
}

TEST_F(LegacyProjectTest, DamagedAndForeignFilesChangeNothing)
{
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"missing-table.rml", "it has no table \"Install\""},
        {"not-jet.rml", "the file is not a database"},
        {"zero-length.rml", "the file is empty"},
        {"truncated.rml", "the file is cut short"},
        {"truncated-early.rml", "the file is cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(fixture(QString::fromLatin1(c.name)), QString::fromLatin1(c.reason));
    }

    // Cut at the end of a page, where the size does not give the damage away: the reader's
    // own checks find the pages that are missing.
    const QByteArray whole = tavro::test::fileBytes(fixture("gen37.rml"));
    for (const int pages : {3, 10, 20, 30, 35, 36}) {
        SCOPED_TRACE(pages);
        const QString cut = QDir(app.dir()).filePath(QStringLiteral("cut%1.rml").arg(pages));
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.left(pages * 4096));
        f.close();
        expectRefused(cut, QString());
    }
}

TEST_F(LegacyProjectTest, AReaderThatCrashesHangsOrIsMissingIsOneMessage)
{
    struct Case {
        const char* name;
        QByteArray body; // empty: no program at all
        const char* reason;
    };
    const Case cases[] = {
        {"crashes", "kill -SEGV $$", "the program that reads Access databases stopped abnormally"},
        {"hangs", "exec sleep 30", "took longer than 1 seconds, so it was stopped"},
        {"fails", "echo 'fault: its table \"raw\" cannot be read'; exit 1", "its table \"raw\" cannot be read"},
        {"says nothing", "exit 3", "reading it as an Access database failed (exit status 3)"},
        {"missing", {}, "the program that reads those"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s().jetReader.program = c.body.isEmpty() ? QDir(app.dir()).filePath(QStringLiteral("absent-reader"))
                                                 : script(QStringLiteral("reader.sh"), c.body);
        s().jetReader.seconds = 1;
        expectRefused(fixture("gen38.rml"), QString::fromLatin1(c.reason));
    }
}

TEST_F(LegacyProjectTest, TheReaderRunsWithinItsMemoryLimit)
{
    // A reader that needs more than its limit fails, and the import with it.
    s().jetReader.memoryBytes = 8LL << 20;
    expectRefused(fixture("gen38.rml"), QString());
}

// Mutated Access files: whatever the reader makes of them, the program goes on and the
// working store is either the file's import or what it was.
TEST_F(LegacyProjectTest, MutatedFilesNeverHarmTheWorkingStore)
{
    const QByteArray original = tavro::test::fileBytes(fixture("gen38.rml"));
    std::mt19937 random(20061214);
    int imported = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        QByteArray bytes = original;
        const int changes = 1 + static_cast<int>(random() % 24);
        for (int i = 0; i < changes; ++i) {
            // Mostly the pages of the catalogue and the tables, where a change matters most.
            const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size()));
            bytes[at] = static_cast<char>(random() % 256);
        }
        const QString file = QDir(app.dir()).filePath(QStringLiteral("mutated.rml"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();

        workingState();
        const std::string before = databaseDump(s().paths.working);
        const ProjectOpenResult r = Open_RML_File(s(), file);
        if (r.complete) {
            ++imported;
            EXPECT_EQ(s().project.Project_Title, "mutated.rml");
        } else {
            EXPECT_EQ(databaseDump(s().paths.working), before);
            EXPECT_EQ(s().project.Project_Title, "before.rml");
        }
    }
    // Some changes land in pages no table reads: those files still open.
    EXPECT_GT(imported, 0);
}

} // namespace
