/*
 * Imports a TAVRO Configuration File, a SQLite project, into the working database in a fixed
 * order: the RF channel map, a reset of the bonus values and WiFi zones, the raw chassis row, and
 * then the Installer Menu values. Each step runs through runStep, which turns a ProjectProblem, a
 * value error or a SQLite failure into a reason text; an empty text means the step succeeded.
 * Before the first step, Open_RML_File snapshots the working database and copies the session's
 * store, project and profile states. When any step fails, it puts all of them back. Project tables
 * are looked up by name and checked for their fields, and the Installer Menu values are checked
 * before the working profile changes.
 */
#include "installer/ProjectFile.h"

#include "installer/ChassisTemplates.h"
#include "installer/ProjectReader.h"
#include "installer/WorkingProfile.h"
#include "installer/WorkingStore.h"
#include "shell/FileFolders.h"
#include "store/Db.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <set>
#include <vector>

namespace tavro {

namespace {

// Why a project file cannot be read further; the text completes "could not be read as a
// TAVRO Configuration File: ".
struct ProjectProblem {
    // The reason is thrown by the reading helpers and caught by runStep.
    QString text;
};

SQLite::Database openProject(const Session& s)
{
    std::optional<SQLite::Database> db;
    try {
        // The readable copy is used while one is set, and the project path otherwise.
        // Open_RML_File sets the copy only for the duration of its steps.
        db.emplace(db::openUntrusted(s.project.Project_Readable.isEmpty() ? s.project.Project_Path
                                                                          : s.project.Project_Readable));
    } catch (const SQLite::Exception&) {
        throw ProjectProblem{QStringLiteral("the file is not a database")};
    }
    if (const auto table = db::unheldFieldTable(*db))
        throw ProjectProblem{QStringLiteral("its table \"%1\" has fields whose values the file does not hold, which a "
                                            "TAVRO Configuration File never has")
                                 .arg(*table)};
    return std::move(*db);
}

// The stored name of a project table, checked to hold `fields`.
QString projectTable(SQLite::Database& db, const QString& name, std::initializer_list<const char*> fields)
{
    // findTable gives the stored name. The field check below compares lowercase names, so a stored
    // "menunum" satisfies "MenuNum".
    const auto table = db::findTable(db, name);
    if (!table)
        throw ProjectProblem{QStringLiteral("it has no table \"%1\"").arg(name)};
    std::set<QString> have;
    SQLite::Statement q(db, "SELECT name FROM pragma_table_info(?)");
    q.bind(1, db::utf8(*table));
    while (q.executeStep())
        have.insert(db::text(q.getColumn(0)).toLower());
    for (const char* f : fields) {
        if (!have.count(QString::fromLatin1(f).toLower()))
            throw ProjectProblem{QStringLiteral("its table \"%1\" has no field \"%2\"").arg(name, QString::fromLatin1(f))};
    }
    return *table;
}

// A one-byte number of the project: Null gives `fallback`.
int smallNumber(const SQLite::Column& c, int fallback, const QString& what)
{
    // Null is not an error and gives the fallback. For example, a null PTCNVRAMver reads as 255.
    if (c.isNull())
        return fallback;
    // Anything that is not an integer from 0 to 255 throws, with the stored text quoted in the
    // message, for example 300 or "abc".
    if (!c.isInteger() || c.getInt64() < 0 || c.getInt64() > 255)
        throw ProjectProblem{QStringLiteral("%1 is \"%2\", not a number from 0 to 255").arg(what, QString::fromStdString(c.getString()))};
    return c.getInt();
}

// A field value copied unchanged from one database to another.
struct Value {
    // `type` holds the SQLite storage class, and only the matching member is filled. Text and blob
    // values are both held in `text`.
    int type = SQLITE_NULL;
    long long number = 0;
    double real = 0;
    std::string text;

    explicit Value(const SQLite::Column& c) : type(c.getType())
    {
        if (type == SQLITE_INTEGER)
            number = c.getInt64();
        else if (type == SQLITE_FLOAT)
            real = c.getDouble();
        else if (type != SQLITE_NULL)
            text = c.getString();
    }
    // The value is bound back with its own storage class, so it reaches the working map as stored,
    // blob bytes included.
    void bind(SQLite::Statement& q, int index) const
    {
        if (type == SQLITE_INTEGER)
            q.bind(index, static_cast<int64_t>(number));
        else if (type == SQLITE_FLOAT)
            q.bind(index, real);
        else if (type == SQLITE_BLOB)
            q.bind(index, text.data(), static_cast<int>(text.size()));
        else if (type == SQLITE_TEXT)
            q.bind(index, text);
        else
            q.bind(index, nullptr);
    }
};

// `value` is empty when InsVal is null. `active` is true only for a non-null, nonzero Iactive.
struct ProjectItem {
    std::optional<int> value;
    bool active = false;
};

// The project's Installer Menu values in MenuNum order, each checked to fit a byte.
std::vector<ProjectItem> readProjectItems(SQLite::Database& project)
{
    std::vector<ProjectItem> items;
    const QString table = projectTable(project, QStringLiteral("Install"), {"MenuNum", "InsVal", "Iactive"});
    // Rows are ordered by MenuNum and then rowid, so they pair by position with the working rows.
    // Duplicate MenuNums keep their insertion order.
    SQLite::Statement q(project, "SELECT MenuNum, InsVal, Iactive FROM " + db::quoteIdent(table) + " ORDER BY MenuNum, rowid");
    while (q.executeStep()) {
        // Rows pair with the working items by MenuNum order: a row without a number has no place.
        if (q.getColumn(0).isNull())
            throw ProjectProblem{QStringLiteral("its table \"Install\" has a row without a MenuNum")};
        const QString what = QStringLiteral("its Installer Menu item #%1").arg(db::text(q.getColumn(0)));
        const SQLite::Column v = q.getColumn(1);
        std::optional<int> value;
        // A null InsVal stays empty rather than taking the fallback, so that Open_Copy_Install
        // gives the item its default.
        if (!v.isNull())
            value = smallNumber(v, 0, what);
        items.push_back({value, !q.getColumn(2).isNull() && q.getColumn(2).getInt() != 0});
    }
    return items;
}

template <typename Step>
QString runStep(Step step)
{
    // A step's known failures become the returned text, and an empty text means it finished.
    // Exceptions of any other type pass through.
    try {
        step();
        return {};
    } catch (const ProjectProblem& p) {
        return p.text;
    } catch (const db::ValueError& e) {
        return QString::fromUtf8(e.what());
    } catch (const SQLite::Exception& e) {
        return QStringLiteral("reading it failed (%1)").arg(QString::fromUtf8(e.what()));
    }
}

} // namespace

QString Open_Copy_Channels(Session& s)
{
    return runStep([&] {
        std::vector<std::vector<Value>> rows;
        {
            // The project is opened inside this scope so that it closes before the working
            // database is written.
            SQLite::Database project = openProject(s);
            const QString table = projectTable(project, QStringLiteral("Cannel_Map"),
                                               {"Logical", "Physical", "Major", "Minor", "logo_num", "logo_text", "label", "Attrib"});
            SQLite::Statement q(project, "SELECT Logical, Physical, Major, Minor, logo_num, logo_text, label, Attrib FROM " +
                                             db::quoteIdent(table) + " ORDER BY rowid");
            std::set<long long> logicals;
            while (q.executeStep()) {
                std::vector<Value> row;
                // All eight fields are copied as stored; the checks that follow only validate
                // them.
                for (int i = 0; i < 8; ++i)
                    row.emplace_back(q.getColumn(i));
                // Logical, Physical, Major, Minor and logo_num: whole numbers, as the maps keep them.
                db::wholeNumber(q.getColumn(0), QStringLiteral("a logical channel of its RF channel map"));
                for (int i = 1; i < 5; ++i) {
                    db::wholeNumber(q.getColumn(i), QStringLiteral("the %1 of logical channel %2 in its RF channel map")
                                                        .arg(QString::fromUtf8(q.getColumnName(i)))
                                                        .arg(row[0].number));
                }
                // A null Logical is not counted, but any two equal non-null Logicals refuse the
                // file.
                if (row[0].type != SQLITE_NULL && !logicals.insert(row[0].number).second)
                    throw ProjectProblem{QStringLiteral("its RF channel map holds logical channel %1 twice").arg(row[0].number)};
                rows.push_back(std::move(row));
            }
        }
        if (rows.empty())
            return; // both working maps stay as they were

        SQLite::Database work = db::openWrite(s.paths.working);
        SQLite::Transaction tr(work);
        // The IP map is emptied along with the RF map, and the session counts below record that no
        // IP channels remain. All writes commit together.
        work.exec("DELETE FROM RF_Channel_Map");
        work.exec("DELETE FROM IP_Channel_Map");
        SQLite::Statement add(work, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, logo_num, logo_text, label, "
                                    "Attrib, RestrictZones) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')");
        bool present = false;
        for (const auto& row : rows) {
            for (int i = 0; i < 8; ++i)
                row[static_cast<size_t>(i)].bind(add, i + 1);
            add.exec();
            add.reset();
            // RF_Present is true once any row has a Logical, while RF_Count counts every row,
            // including rows with a null Logical.
            present = present || row[0].type != SQLITE_NULL;
        }
        tr.commit();
        s.store.IP_Present = false;
        s.store.IP_Count = 0;
        s.store.RF_Present = present;
        s.store.RF_Count = static_cast<int>(rows.size());
    });
}

QString Open_Copy_Raw(Session& s)
{
    return runStep([&] {
        // The working raw table is emptied before anything is read. When this step runs from
        // Open_RML_File and a later step fails, the snapshot puts the table back.
        Clear_Raw(s);
        SQLite::Database project = openProject(s);
        const QString raw = projectTable(project, QStringLiteral("raw"), {});
        // The field count decides the layout. With fewer than 37 fields, the chassis is 0, the
        // version 255 and item zero 0. With 37, the project holds item zero and the chassis. With
        // 38 or more, it also holds the NVRAM version.
        const int fields = db::columnCount(project, raw);
        s.profile.Zone = 0;

        const QString install = projectTable(project, QStringLiteral("Install"), {"MenuNum", "InsVal"});
        SQLite::Statement first(project, "SELECT InsVal FROM " + db::quoteIdent(install) + " ORDER BY MenuNum, rowid LIMIT 1");
        // Only the first Install row by MenuNum is looked at. A missing row or a null value there
        // means the project has no profile.
        if (!first.executeStep() || first.getColumn(0).isNull()) {
            // No Installer Menu values: the working profile stays as it was.
            s.project.Has_Profile = false;
            return;
        }

        int chassis = 0;
        int version = 255;
        int itemZero = 0;
        if (fields >= 37) {
            const bool withVersion = fields >= 38;
            projectTable(project, QStringLiteral("raw"),
                         withVersion ? std::initializer_list<const char*>{"MenuItemZero", "ChassisID", "PTCNVRAMver"}
                                     : std::initializer_list<const char*>{"MenuItemZero", "ChassisID"});
            // The last row by rowid names the chassis.
            SQLite::Statement last(project, std::string("SELECT MenuItemZero, ChassisID") +
                                                (withVersion ? ", PTCNVRAMver" : "") + " FROM " + db::quoteIdent(raw) +
                                                " ORDER BY rowid DESC LIMIT 1");
            if (!last.executeStep())
                throw ProjectProblem{QStringLiteral("its table \"raw\" has no row naming the profile's chassis")};
            itemZero = smallNumber(last.getColumn(0), 0, QStringLiteral("its Installer Menu item 0"));
            chassis = smallNumber(last.getColumn(1), 0, QStringLiteral("its chassis ID"));
            if (withVersion)
                version = smallNumber(last.getColumn(2), 255, QStringLiteral("its NVRAM version"));
        }
        // The values are checked before the working profile changes.
        readProjectItems(project);

        s.project.Has_Profile = true;
        s.profile.MenuItemZero = itemZero;
        s.profile.ChassisID = chassis;
        // With exactly 37 fields, the version comes from Get_NVRAM_Version; with fewer, it stays
        // 255.
        if (fields == 37)
            version = Get_NVRAM_Version(s, s.profile.ChassisID); // also turns chassis 47 and 48 into 42
        s.profile.PTCNVRAMver = version;
        // These calls run only after the chassis and version above have been set in the session.
        Reset_Install_Values(s);
        Get_Chassis_Template(s, s.profile.ChassisID, s.profile.PTCNVRAMver);
        Load_IMS_Defaults(s);
    });
}

QString Open_Copy_Install(Session& s)
{
    return runStep([&] {
        std::vector<ProjectItem> items;
        {
            SQLite::Database project = openProject(s);
            // The project closes before the working transaction opens.
            items = readProjectItems(project);
        }

        SQLite::Database work = db::openWrite(s.paths.working);
        SQLite::Transaction tr(work);
        std::vector<int> menuNums;
        {
            SQLite::Statement q(work, "SELECT MenuNum FROM Install ORDER BY MenuNum");
            while (q.executeStep())
                menuNums.push_back(q.getColumn(0).getInt());
        }
        // Rows are paired by position. An item without a value, or one the project's chassis
        // lacks, takes its default; so does every working item after the project's last.
        SQLite::Statement copy(work, "UPDATE Install SET InsVal = CASE WHEN ?2 AND ?1 IS NOT NULL THEN ?1 ELSE InsDefault END, "
                                     "Iactive = ?2 WHERE MenuNum = ?3");
        SQLite::Statement fill(work, "UPDATE Install SET InsVal = InsDefault WHERE MenuNum = ?");
        bool loaded = false;
        // Pairing is by position only: the project's third row updates the third working MenuNum
        // whatever its own number is. Project rows beyond the working count are ignored.
        for (size_t i = 0; i < menuNums.size(); ++i) {
            if (i < items.size()) {
                if (items[i].value)
                    copy.bind(1, *items[i].value);
                else
                    copy.bind(1, nullptr);
                copy.bind(2, items[i].active ? 1 : 0);
                copy.bind(3, menuNums[i]);
                copy.exec();
                copy.reset();
                loaded = loaded || items[i].value.has_value();
            } else {
                fill.bind(1, menuNums[i]);
                fill.exec();
                fill.reset();
            }
        }
        tr.commit();
        // Install_Loaded is set only when at least one value was copied, and it is never cleared
        // here.
        if (loaded)
            s.profile.Install_Loaded = true;
    });
}

ProjectOpenResult Open_RML_File(Session& s, const QString& path)
{
    ProjectOpenResult result;
    result.chosen = true;
    // Whatever the file changed of the profile (or put back) is kept beside the working database.
    struct KeepState {
        const Session& s;
        ~KeepState() { Keep_Profile_State(s); }
    } keepState{s};
    const QString name = QFileInfo(path).fileName();
    const ReadableProject readable = Readable_Project_File(path, s.jetReader);
    QString problem = readable.problem;
    if (problem.isEmpty()) {
        // All or nothing: the working store and the run-wide values come back as they were when
        // any step fails, so a file is either imported whole or not at all.
        const StoreState store = s.store;
        const ProjectState project = s.project;
        const ProfileState profile = s.profile;
        std::optional<db::Snapshot> before;
        try {
            // When the snapshot cannot be taken, no step runs and the message says nothing was
            // imported.
            before.emplace(s.paths.working);
        } catch (const SQLite::Exception& e) {
            problem = QStringLiteral("the working database could not be kept aside first (%1)").arg(QString::fromUtf8(e.what()));
        }
        if (before) {
            s.project.Project_Path = path;
            s.project.Project_Title = name;
            s.project.Project_Current = true;
            // The readable copy is used only during the steps, and it is cleared again whether
            // they succeed or fail.
            s.project.Project_Readable = readable.path;
            problem = Open_Copy_Channels(s);
            if (problem.isEmpty()) {
                problem = runStep([&] {
                    Reset_Bonus_Values(s);
                    Clear_WiFi_Zones(s);
                });
            }
            if (problem.isEmpty())
                problem = Open_Copy_Raw(s);
            // The Installer Menu step is skipped when the raw step found no profile.
            if (problem.isEmpty() && s.project.Has_Profile)
                problem = Open_Copy_Install(s);
            s.project.Project_Readable.clear();
            if (problem.isEmpty()) {
                result.complete = true;
                return result;
            }
            // On failure, the session states are copied back first and then the working database
            // is restored. If the restore fails, the title and current flag are cleared and the
            // user is told to start a New project.
            s.store = store;
            s.project = project;
            s.profile = profile;
            if (const QString why = runStep([&] { before->restore(); }); !why.isEmpty()) {
                result.error = QStringLiteral("\"%1\" could not be read as a TAVRO Configuration File: %2.\r\nPutting "
                                              "the working channel maps and profile back as they were failed too (%3); "
                                              "start a New project before going on.")
                                   .arg(name, problem, why);
                s.project.Project_Title.clear();
                s.project.Project_Current = false;
                s.ui->message(result.error, kAppTitle, Buttons::Ok, Icon::Warning);
                return result;
            }
        }
    }
    // This is reached when the file is unreadable, when the snapshot fails, or when a step fails
    // and the restore succeeds.
    result.error = QStringLiteral("\"%1\" could not be read as a TAVRO Configuration File: %2.\r\nNothing was imported.")
                       .arg(name, problem);
    s.ui->message(result.error, kAppTitle, Buttons::Ok, Icon::Warning);
    return result;
}

ProjectOpenResult Open_RML(Session& s)
{
    const QString path = s.ui->openFileName(QStringLiteral("Open Project File"), Dialog_Folder(s, FileKind::Project),
                                            kProjectFileFilter + QStringLiteral(";;All Files (*)"));
    // A cancelled dialog gives a default-constructed result, and nothing is read.
    if (path.isEmpty())
        return {};
    // The folder is remembered before the file is read, even if the import then fails.
    Remember_Folder(s, FileKind::Project, path);
    return Open_RML_File(s, path);
}

void Clear_Raw(Session& s)
{
    Clear_Table(s.paths.working, QStringLiteral("raw"));
}

} // namespace tavro
