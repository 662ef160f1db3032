// Golden files: every folder under tests/golden is one configuration list (rows.sql, run
// against an empty list database) with the TLX file the command-line tool builds from it
// (expected.tlx), that file's dump (dump.json), its contents listing (list.txt) and the list
// rows importing it gives (import.txt). A byte changed anywhere on these paths fails the case
// by name. A case without an expected file gets it written from what the code does now, and
// fails until the file is looked at and checked in.
//
// The second test replays the seed corpus of each fuzz target (fuzz/corpus/<target>/) through
// the target's own path and compares each input's verdict with corpus-verdicts.txt.
#include "cli/ToolRun.h"
#include "fuzz/TlxExercise.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

using namespace tavro;
using namespace tavro::test;

namespace {

const QDir kGolden(QStringLiteral(TAVRO_GOLDEN_DIR));
const QDir kCorpus(QStringLiteral(TAVRO_CORPUS_DIR));

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Compares `actual` with the case's expected file `name`; writes it when it is missing.
void expectFile(const QDir& dir, const char* name, const QByteArray& actual)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!QFileInfo::exists(path)) {
        ASSERT_TRUE(writeFile(path, actual)) << path.toStdString();
        ADD_FAILURE() << path.toStdString() << " was missing and has been written: look at it and check it in";
        return;
    }
    const QByteArray expected = readFile(path);
    if (expected != actual) {
        ADD_FAILURE() << dir.dirName().toStdString() << "/" << name << " differs ("
                      << expected.size() << " bytes expected, " << actual.size() << " written)";
        writeFile(path + QStringLiteral(".actual"), actual);
    }
}

// The list tables' rows as text; characters below 32 and bytes above 126 as \xNN.
QByteArray listRows(const QString& dbPath)
{
    QByteArray out;
    SQLite::Database db(dbPath.toStdString(), SQLite::OPEN_READONLY);
    for (const char* table : {"RF_Channel_Map", "IP_Channel_Map", "Installer_Menu", "Bonus_Menu", "Setup_Menu", "WiFi_Zones"}) {
        out += QByteArray("== ") + table + '\n';
        SQLite::Statement q(db, std::string("SELECT * FROM ") + table + " ORDER BY rowid");
        while (q.executeStep()) {
            for (int i = 0; i < q.getColumnCount(); ++i) {
                const SQLite::Column c = q.getColumn(i);
                if (c.isNull()) {
                    out += "<null>";
                } else {
                    for (const char ch : c.getString()) {
                        const auto b = static_cast<unsigned char>(ch);
                        out += b < 32 || b > 126 ? QByteArray("\\x") + QByteArray::number(b, 16).rightJustified(2, '0')
                                                 : QByteArray(1, ch);
                    }
                }
                out += '|';
            }
            out += '\n';
        }
    }
    return out;
}

class GoldenFiles : public ::testing::Test {
protected:
    AppFolder app;

    ToolRun tool(const QStringList& args) { return runTool(args, app.dir()); }

    QString emptyList(const QString& name)
    {
        const QString path = QDir(app.dir()).filePath(name);
        EXPECT_TRUE(QFile::copy(app.session().paths.list, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
};

TEST_F(GoldenFiles, EveryCaseBuildsDumpsListsAndImportsAsRecorded)
{
    const QStringList cases = kGolden.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(cases.isEmpty()) << kGolden.path().toStdString();
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QDir dir(kGolden.filePath(name));
        const QString list = emptyList(name + QStringLiteral(".mdb"));
        exec(list, readFile(dir.filePath(QStringLiteral("rows.sql"))).toStdString());

        const QString file = QDir(app.dir()).filePath(name + QStringLiteral(".tlx"));
        const ToolRun build = tool({QStringLiteral("build"), list, file});
        ASSERT_EQ(build.status, 0) << build.err.toStdString();
        EXPECT_EQ(build.out + build.err, QString());
        expectFile(dir, "expected.tlx", readFile(file));

        const ToolRun dump = tool({QStringLiteral("dump"), file});
        EXPECT_EQ(dump.status, 0) << dump.err.toStdString();
        expectFile(dir, "dump.json", dump.out.toUtf8());

        const ToolRun listed = tool({QStringLiteral("list"), file});
        EXPECT_EQ(listed.status, 0) << listed.err.toStdString();
        expectFile(dir, "list.txt", listed.out.toUtf8() + listed.err.toUtf8());

        const QString imported = emptyList(name + QStringLiteral("-import.mdb"));
        const ToolRun import = tool({QStringLiteral("import"), file, imported});
        EXPECT_EQ(import.status, 0) << import.err.toStdString();
        expectFile(dir, "import.txt", listRows(imported));
    }
}

TEST_F(GoldenFiles, FuzzCorporaKeepTheirVerdicts)
{
    Session& s = app.session();
    using ExerciseFn = fuzzing::Exercise (*)(Session&, const QByteArray&);
    const std::pair<const char*, ExerciseFn> targets[] = {{"tlx_format_fuzz", fuzzing::Exercise_TLX_Format},
                                                   {"tlx_import_fuzz", fuzzing::Exercise_TLX_Input}};
    QByteArray verdicts;
    for (const auto& [target, run] : targets) {
        const QDir corpus(kCorpus.filePath(QString::fromLatin1(target)));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(names.isEmpty()) << corpus.path().toStdString();
        for (const QString& name : names) {
            const QByteArray input = readFile(corpus.filePath(name));
            const QByteArray repaired = fuzzing::With_Good_Checksums(input);
            for (const auto& [form, bytes] : {std::pair{"as seeded", input}, std::pair{"checksums repaired", repaired}}) {
                const fuzzing::Exercise e = run(s, bytes);
                EXPECT_EQ(e.finding, QString()) << target << "/" << name.toStdString() << " " << form;
                verdicts += QByteArray(target) + '/' + name.toUtf8() + " (" + form + "): " + e.verdict.toUtf8() + '\n';
            }
        }
    }
    expectFile(QDir(QStringLiteral(TAVRO_GOLDEN_DIR)), "corpus-verdicts.txt", verdicts);
}

} // namespace
