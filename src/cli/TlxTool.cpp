/*
 * Runs the tavro-tlx command-line tool. parse turns the arguments into a Command. Run_TLX_Tool
 * then prints the help, reports a usage error, or builds a Tool that runs the one command named.
 * The Tool holds a Session over the application folder's paths, with a prompter that writes the
 * desktop program's message boxes to standard error. Each command checks the databases it needs
 * with databaseProblem, opens a TLX file through Open_TLX_File when it takes one, and turns the
 * outcome into kExitOk, kExitFailed, kExitUsage or kExitDiffer. Commands that write a list
 * database first claim its application folder and refuse one that a running TAVRO holds.
 */
#include "cli/TlxTool.h"

#include "channelmap/MapCsv.h"
#include "channelmap/MapEditing.h"
#include "configlist/ProjectToList.h"
#include "format/Packets.h"
#include "format/Text.h"
#include "installer/ProjectReader.h"
#include "shell/FileWrite.h"
#include "shell/Reference.h"
#include "shell/Session.h"
#include "shell/StartUp.h"
#include "store/Db.h"
#include "tlx/TlxDump.h"
#include "tlx/TlxImport.h"
#include "tlx/TlxRead.h"
#include "tlx/TlxWords.h"
#include "tlx/TlxWrite.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace tavro::cli {

namespace {

// Goes to standard output for --help, and to standard error after the message of a usage error.
const char* const kUsage =
    "Usage: tavro-tlx [--app-dir DIR] COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  list FILE               check a TLX file and list its items as the \"TLX File Contents\"\n"
    "                          view does: the item's key, a tab and its text, one item a line\n"
    "  build LIST_DB OUT_FILE  write the TLX file of a configuration list database (the Zero\n"
    "                          Mapped Channels file when the list is empty)\n"
    "  import FILE LIST_DB     copy every item of a TLX file into a configuration list database\n"
    "  dump FILE               show every packet of a TLX file as JSON\n"
    "  export-csv FILE rf|ip   write the RF or the IP channel map of a TLX file as CSV to\n"
    "                          standard output: a header, then one channel a line in logical\n"
    "                          order (RF: Logical, Physical, Major, Minor, Label, Icon,\n"
    "                          Attributes, Zones; IP: Logical, Type, Address, Port, Program,\n"
    "                          Source, Label, Icon, Attributes, Zones)\n"
    "  import-csv LIST_DB rf|ip CSV\n"
    "                          replace the RF or the IP channel map of a configuration list\n"
    "                          database with the channels of a CSV file (\",\" or \";\" between\n"
    "                          the fields, the columns in any order); every row is checked as\n"
    "                          the map editor checks it, and a file with any fault changes\n"
    "                          nothing and has each fault listed on standard error\n"
    "  show FILE [--json] [--show-keys]\n"
    "                          check a TLX file and show every item in words: a line \"[KEY] TEXT\"\n"
    "                          as list prints it, then, indented, one line per channel (every\n"
    "                          field of the map editor), per menu item of a profile (\"#n Index\n"
    "                          text: meaning\", \" *\" where the value is not the default), per\n"
    "                          bonus frame, Wi-Fi zone (keys masked unless --show-keys) and\n"
    "                          Setup Menu entry; --json gives the same as one JSON document\n"
    "  diff A B [--json]       compare the contents of two TLX files (not their bytes: the same\n"
    "                          items in another packet order are equal), one line per\n"
    "                          difference: \"- [KEY] TEXT\" an item of A only, \"+ [KEY] TEXT\" one\n"
    "                          of B only, \"[KEY] TEXT_A -> TEXT_B\" an item whose text differs;\n"
    "                          within an item \"[KEY] - LINE\" and \"[KEY] + LINE\" a line of A or\n"
    "                          of B only, \"[KEY] #n Index text: OLD -> NEW\" a menu item or a\n"
    "                          bonus frame (the marks \" *\" included: a mark that changes alone\n"
    "                          shows too), and \"[KEY] Channel n: FIELD OLD -> NEW; ...\" the\n"
    "                          changed fields of a channel, Wi-Fi zone or Setup Menu entry (a key\n"
    "                          or the bytes of a Setup Menu entry only as \"... changed\"); nothing\n"
    "                          when equal\n"
    "  show-rml FILE [--json]  show what a project file (.rml, an Access or SQLite database of\n"
    "                          an older tool) holds, in the words of show: its RF channel map and\n"
    "                          its Installer Menu profile as Open and \">>\" would put them into\n"
    "                          the configuration list\n"
    "  import-rml FILE LIST_DB [--zone N]\n"
    "                          copy the RF channel map (when it has channels) and the Installer\n"
    "                          Menu profile (when it has values; for zone N, 0 to 8, default 0)\n"
    "                          of a project file into a configuration list database, as Open\n"
    "                          then \">>\" would; all or nothing\n"
    "\n"
    "Options:\n"
    "  --app-dir DIR           the folder that holds defaults.mdb (and empty.mdb for show,\n"
    "                          diff, show-rml and import-rml; default: $TAVRO_APP_DIR when\n"
    "                          set, otherwise the folder of this program when the databases lie\n"
    "                          there, else the installed data folder ../share/tavro beside it)\n"

    "  --help                  show this help\n"
    "\n"
    "Exit status: 0 done; 1 a file the checks reject (a TLX file, a CSV file with faults), a\n"
    "list that cannot be written or imported whole, an output that is not a regular file, or\n"
    "the list of an application folder that a running TAVRO is using;\n"
    "2 a usage error or a file that cannot be read.\n"
    "diff: 0 the contents are equal (nothing printed), 1 they differ, 2 a usage error or a file\n"
    "that cannot be read or that the checks reject.\n";

// Messages that the desktop program shows in boxes go to standard error; no question is
// ever asked here, and each gets its default answer.
class ErrorStreamPrompter final : public Prompter {
public:
    explicit ErrorStreamPrompter(QTextStream& err) : err_(err) {}
    // Each box becomes a line "title: text", flushed at once so it comes in order with later
    // output.
    Answer message(const QString& text, const QString& title, Buttons buttons, Icon) override
    {
        err_ << title << ": " << db::printable(text) << "\n";
        err_.flush();
        // Ok-only boxes answer Ok, Yes/No boxes answer No, and any other button set answers
        // Cancel.
        return buttons == Buttons::Ok ? Answer::Ok : (buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
    }
    // File dialogs answer with an empty name, as if the user chose no file.
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }

private:
    QTextStream& err_;
};

struct Command {
    std::optional<QString> appDir; // --app-dir
    QString programDir;
    QString name;
    QStringList operands;
    bool help = false;
    bool json = false;     // show, diff: --json
    bool showKeys = false; // show: --show-keys
    int zone = 0;          // import-rml: --zone
    // Non-empty when parsing stopped; Run_TLX_Tool prints it followed by the usage text.
    QString error;
};

// The command the arguments name: the first that is not an option or the folder of --app-dir.
QString commandName(const QStringList& args)
{
    // The word after --app-dir is skipped as its value, and a lone "-" counts as a word. For
    // "--app-dir show list x" the command is "list", not "show".
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--app-dir"))
            ++i;
        else if (!args[i].startsWith(QLatin1Char('-')) || args[i].size() == 1)
            return args[i];
    }
    return {};
}

Command parse(const QStringList& args, const QString& programDir)
{
    Command c;
    c.programDir = programDir;
    // Options of one command only; any other command refuses them as unknown.
    const QString command = commandName(args);
    // The command is found before the option loop, so an option of another command falls to the
    // unknown-option branch.
    const bool takesJson = command == QLatin1String("show") || command == QLatin1String("diff") ||
                           command == QLatin1String("show-rml");
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            c.help = true;
        } else if (a == QLatin1String("--json") && takesJson) {
            c.json = true;
        } else if (a == QLatin1String("--show-keys") && command == QLatin1String("show")) {
            c.showKeys = true;
        } else if (a == QLatin1String("--zone") && command == QLatin1String("import-rml")) {
            bool number = false;
            // A missing or non-numeric value leaves `number` false. "--zone 9" is refused, while
            // "--zone 3" sets the zone and skips its value.
            const int zone = i + 1 < args.size() ? args[i + 1].toInt(&number) : 0;
            if (!number || zone < 0 || zone > 8) {
                c.error = QStringLiteral("--zone needs a zone from 0 to 8");
                return c;
            }
            c.zone = zone;
            ++i;
        } else if (a == QLatin1String("--app-dir")) {
            if (++i >= args.size()) {
                c.error = QStringLiteral("--app-dir needs a folder");
                return c;
            }
            c.appDir = args[i];
        } else if (a.startsWith(QLatin1String("--app-dir="))) {
            // Ten is the length of "--app-dir=", so the rest of the word is the folder.
            c.appDir = a.mid(10);
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            c.error = QStringLiteral("unknown option %1").arg(a);
            return c;
        } else if (c.name.isEmpty()) {
            c.name = a;
        } else {
            c.operands << a;
        }
    }
    // Once --help is seen, the command and operand checks below are skipped.
    if (c.help)
        return c;
    static const QMap<QString, int> operandCounts{{"list", 1}, {"build", 2},      {"import", 2},     {"dump", 1},
                                                  {"show", 1}, {"diff", 2},       {"export-csv", 2}, {"import-csv", 3},
                                                  {"show-rml", 1}, {"import-rml", 2}};
    static const QMap<QString, QString> csvOperands{{"export-csv", "a TLX file and rf or ip"},
                                                    {"import-csv", "a list database, rf or ip, and a CSV file"}};
    // The first failing check gives the error. For example, "export-csv a.tlx" gets "export-csv
    // takes a TLX file and rf or ip", and "list a b" gets "list takes 1 file names".
    if (c.name.isEmpty())
        c.error = QStringLiteral("no command given");
    else if (!operandCounts.contains(c.name))
        c.error = QStringLiteral("unknown command %1").arg(c.name);
    else if (c.operands.size() != operandCounts[c.name] && csvOperands.contains(c.name))
        c.error = QStringLiteral("%1 takes %2").arg(c.name, csvOperands[c.name]);
    else if (c.operands.size() != operandCounts[c.name])
        c.error = QStringLiteral("%1 takes %2 file names").arg(c.name).arg(operandCounts[c.name]);
    else if (csvOperands.contains(c.name) && c.operands[1] != QLatin1String("rf") && c.operands[1] != QLatin1String("ip"))
        c.error = QStringLiteral("%1: the map is rf or ip, not \"%2\"").arg(c.name, c.operands[1]);
    return c;
}

// Why `path` is not a usable database holding `tables` (and no triggers, which none of the
// program's databases has), or an empty text.
QString databaseProblem(const QString& path, std::initializer_list<const char*> tables)
{
    // A missing path or a folder is reported before any open is tried.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("%1 does not exist or is not a file").arg(path);
    try {
        SQLite::Database db = db::openUntrusted(path);
        for (const char* t : tables) {
            if (!db::findTable(db, QString::fromLatin1(t)))
                return QStringLiteral("%1 lacks the table %2").arg(path, QString::fromLatin1(t));
        }
        // Counts the trigger entries of the schema table; any trigger at all refuses the file.
        SQLite::Statement q(db, "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'");
        q.executeStep();
        if (q.getColumn(0).getInt() > 0)
            return QStringLiteral("%1 holds triggers, which a TAVRO database never has").arg(path);
        // When unheldFieldTable names a table, that name goes into the message.
        if (const auto table = db::unheldFieldTable(db))
            return QStringLiteral("%1 has fields whose values the file does not hold in its table %2, which a TAVRO "
                                  "database never has")
                .arg(path, *table);
    } catch (const SQLite::Exception& e) {
        // A busy or locked database keeps errorText's wording instead of being called unusable.
        if (db::isBusy(e))
            return db::errorText(e, path);
        return QStringLiteral("%1 is not a usable database (%2)").arg(path, QString::fromUtf8(e.what()));
    }
    return {};
}

QString referenceProblem(const AppPaths& paths)
{
    return databaseProblem(paths.reference, {"Chassis_List", "Logo"});
}

// The words of a profile also read the blank rows of the empty database.
QString wordsProblem(const AppPaths& paths)
{
    const QString why = referenceProblem(paths);
    // The reference database is checked first, and its problem alone is reported when it has one.
    return why.isEmpty() ? databaseProblem(paths.empty, {"Install", "Bonus"}) : why;
}

QString listProblem(const AppPaths& paths)
{
    return databaseProblem(paths.list, tlx::kListTableNames);
}

// The configuration list or the Setup Menu List has an item.
bool listHasItems(const AppPaths& paths)
{
    // Opens the list for reading and stops at the first of the four tables that has a row.
    SQLite::Database db = db::openRead(paths.list);
    using tlx::ListTable;
    for (const ListTable t : {ListTable::RF_Channel_Map, ListTable::IP_Channel_Map, ListTable::Installer_Menu, ListTable::Setup_Menu}) {
        if (db::rowCount(db, QString::fromLatin1(tlx::List_Table_Name(t))) > 0)
            return true;
    }
    return false;
}

class Tool {
public:
    // The paths come from --app-dir when given, otherwise from the program's folder. prompter_ and
    // clock_ are declared before session_, so they exist when the session takes them.
    Tool(const Command& c, QTextStream& out, QTextStream& err)
        : c_(c), out_(out), err_(err), prompter_(err),
          session_(c.appDir ? AppPaths::inFolder(*c.appDir) : AppPaths::forProgram(c.programDir), prompter_, clock_)
    {
        session_.jetReader.program = Jet_Reader_Program(c.programDir);
    }

    int run()
    {
        // parse accepts only the ten command names, so dump is what remains after the other nine.
        try {
            if (c_.name == QLatin1String("list"))
                return list();
            if (c_.name == QLatin1String("build"))
                return build();
            if (c_.name == QLatin1String("import"))
                return import();
            if (c_.name == QLatin1String("export-csv"))
                return exportCsv();
            if (c_.name == QLatin1String("import-csv"))
                return importCsv();
            if (c_.name == QLatin1String("show"))
                return show();
            if (c_.name == QLatin1String("diff"))
                return diff();
            if (c_.name == QLatin1String("show-rml"))
                return showRml();
            if (c_.name == QLatin1String("import-rml"))
                return importRml();
            return dump();
        } catch (const SQLite::Exception& e) {
            const bool onList = c_.name == QLatin1String("build") || c_.name == QLatin1String("import") ||
                                c_.name == QLatin1String("import-csv") || c_.name == QLatin1String("import-rml");
            // A list that cannot be written is a failed command, not a usage error.
            const int code = e.getErrorCode() & 0xFF;
            // A list that is read-only, not permitted or on a full disk gives kExitFailed. Any
            // other SQLite error is a usage error, and it names the list path only for the four
            // commands that write a list.
            if (onList && (code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_FULL))
                return fail(kExitFailed, QStringLiteral("tavro-tlx: a database could not be read or written: ") +
                                             db::errorText(e, session_.paths.list));
            return usage(QStringLiteral("a database could not be read or written: ") +
                         db::errorText(e, onList ? session_.paths.list : QString()));
        }
    }

private:
    int fail(int status, const QString& message)
    {
        err_ << db::printable(message) << "\n";
        return status;
    }

    // A list database of an application folder (its TLX.mdb under any name or link, or a file
    // beside its lock file) is the list a running TAVRO shows and empties: the folder is claimed
    // for the command, and one that a running program holds is refused, so that the list does
    // not change under it. A list is the folder's by its identity on the disk, not its name:
    // the folders looked at are the list's own, the one of the file a link names, and this
    // tool's application folder.
    int claimFolder(const QString& list)
    {
        // For a list /a/TLX.mdb that links to /b/TLX.mdb, the folders looked at are /a, /b and
        // this tool's own folder, each once.
        const QFileInfo info(list);
        QStringList folders{info.absolutePath()};
        if (const QString target = info.canonicalFilePath(); !target.isEmpty())
            folders << QFileInfo(target).absolutePath();
        folders << QFileInfo(ownList_).absolutePath();
        folders.removeDuplicates();
        for (const QString& dir : folders) {
            const AppPaths folder = AppPaths::inFolder(dir);
            // A lock file counts only in the folder that holds the list name itself; elsewhere the
            // list must be the very file of that folder's list.
            const bool besideLock = dir == info.absolutePath() && QFileInfo::exists(folder.lock);
            if (!besideLock && !sameFile(list, folder.list))
                continue;
            // The lock is kept in locks_, so a successful claim holds for the rest of the command.
            auto& lock = locks_.emplace_back(std::make_unique<QLockFile>(folder.lock));
            // A true result is treated as the folder being held by a running program. The locks
            // taken so far are then released, and the command fails without touching the list.
            if (Claim_Application_Folder(folder, *lock)) {
                locks_.clear();
                return fail(kExitFailed, QStringLiteral("tavro-tlx: %1 is the list database of an application folder that a "
                                                        "running TAVRO is using (it holds %2); the list is left as it is.")
                                             .arg(QDir::toNativeSeparators(list), QDir::toNativeSeparators(folder.lock)));
            }
        }
        return kExitOk;
    }

    // The two names are the same file (links followed): same device, same inode.
    static bool sameFile(const QString& a, const QString& b)
    {
        struct stat sa {}, sb {};
        // Both names must stat; a name that does not exist is never the same file.
        return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
               sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }

    // A problem of the tool's own, not a report or a reason the File Manager shows too.
    int usage(const QString& message) { return fail(kExitUsage, QStringLiteral("tavro-tlx: ") + message); }

    // Reads and checks FILE; kExitOk when it was accepted.
    int open(const QString& file)
    {
        // An unreadable file is a usage error. A file the checks reject is a failure, reported
        // with the report's title.
        const TlxOpen o = Open_TLX_File(session_, file);
        if (o.status == TlxOpen::Unreadable)
            return usage(o.report.text);
        if (o.status == TlxOpen::Rejected)
            return fail(kExitFailed, o.report.title + QStringLiteral(": ") + o.report.text);
        return kExitOk;
    }

    int list()
    {
        if (const QString why = referenceProblem(session_.paths); !why.isEmpty())
            return usage(why);
        // Any non-zero status from open is returned as it is.
        if (const int status = open(c_.operands[0]))
            return status;
        for (const ContentsItem& item : TLX_File_Contents(session_))
            out_ << item.key << '\t' << item.text << '\n';
        return kExitOk;
    }

    int build()
    {
        // Made absolute before the claim, so that folder paths and file identity are compared on
        // full paths.
        session_.paths.list = QFileInfo(c_.operands[0]).absoluteFilePath();
        if (const int status = claimFolder(session_.paths.list))
            return status;
        if (const QString why = listProblem(session_.paths); !why.isEmpty())
            return usage(why);
        // A list that a cut-off write left with a journal is read as last committed, from a
        // private copy: building never writes the list.
        const db::RecoveredCopy committed(session_.paths.list);
        session_.paths.list = committed.path();
        // Whether any of the four tables has a row is passed on to Build_TLX_Image.
        session_.list.List_Has_Items = listHasItems(session_.paths);
        const TlxBuild b = Build_TLX_Image(session_);
        if (!b.ok())
            return fail(kExitFailed, b.error);
        // A non-empty result is the reason the file was not written.
        if (const QString why = Write_TLX_File(b.image.bytes, c_.operands[1], Kept_Folder(session_.paths)); !why.isEmpty())
            return fail(kExitFailed, why);
        return kExitOk;
    }

    int import()
    {
        session_.paths.list = QFileInfo(c_.operands[1]).absoluteFilePath();
        if (const int status = claimFolder(session_.paths.list))
            return status;
        // The reference database is checked before the list, and the first problem found is the
        // one reported.
        for (const QString& why : {referenceProblem(session_.paths), listProblem(session_.paths)}) {
            if (!why.isEmpty())
                return usage(why);
        }
        if (const int status = open(c_.operands[0]))
            return status;
        // All or nothing: a problem, an error or a kill leaves the list as it was.
        const std::vector<TlxReport> problems = Import_TLX_Items(session_, TLX_File_Contents(session_));
        for (const TlxReport& r : problems)
            err_ << r.title << ": " << db::printable(r.text) << "\n";
        if (problems.empty())
            return kExitOk;
        err_ << "tavro-tlx: nothing was imported; the list is left as it was.\n";
        return kExitFailed;
    }

    int dump()
    {
        const TlxOpen o = Open_TLX_File(session_, c_.operands[0]);
        if (o.status == TlxOpen::Unreadable)
            return usage(o.report.text);
        // A rejected file is still dumped, together with its rejection report; only an unreadable
        // file stops the command.
        const std::optional<TlxReport> check =
            o.status == TlxOpen::Rejected ? std::optional<TlxReport>(o.report) : std::nullopt;
        Write_TLX_Dump(out_, session_.tlx.File_Image, check);
        return kExitOk;
    }

    int show()
    {
        if (const QString why = wordsProblem(session_.paths); !why.isEmpty())
            return usage(why);
        if (const int status = open(c_.operands[0]))
            return status;
        return printWords(session_, c_.operands[0]);
    }

    int diff()
    {
        if (const QString why = wordsProblem(session_.paths); !why.isEmpty())
            return usage(why);
        std::vector<ItemWords> words[2];
        // The two files in one reference scope: a profile equal in both is put into words once.
        const ReferenceScope reference(session_);
        for (int side = 0; side < 2; ++side) {
            // Each side works on its own copy of the session, so opening B does not overwrite A's
            // image.
            Session s = session_; // each file in an image of its own
            const TlxOpen o = Open_TLX_File(s, c_.operands[side]);
            if (o.status == TlxOpen::Unreadable)
                return usage(o.report.text);
            // A rejected file is a usage error here, because diff keeps kExitFailed's status for
            // files that differ.
            if (o.status == TlxOpen::Rejected)
                return fail(kExitUsage, c_.operands[side] + QStringLiteral(": ") + o.report.title + QStringLiteral(": ") +
                                            o.report.text);
            words[side] = TLX_File_Words(s);
        }
        const WordsComparison d = Compare_TLX_Words(words[0], words[1]);
        // Equal contents print nothing and exit with kExitOk.
        if (d.equal())
            return kExitOk;
        if (c_.json) {
            out_ << QJsonDocument(QJsonObject{{"a", c_.operands[0]}, {"b", c_.operands[1]}, {"differences", d.differences}})
                        .toJson(QJsonDocument::Indented);
        } else {
            out_ << d.text;
        }
        // Differences are printed as text, or as one JSON object naming both files.
        return kExitDiffer;
    }

    // The words of a list's items, as show prints them.
    int printWords(Session& s, const QString& file)
    {
        // Only show passes --show-keys; diff's words are built without it.
        const std::vector<ItemWords> words = TLX_File_Words(s, c_.showKeys);
        if (c_.json) {
            QJsonArray items;
            for (const ItemWords& w : words)
                items.append(Item_Words_Json(w));
            out_ << QJsonDocument(QJsonObject{{"file", file}, {"items", items}}).toJson(QJsonDocument::Indented);
        } else {
            for (const ItemWords& w : words)
                out_ << Item_Words_Text(w);
        }
        return kExitOk;
    }

    // Exit status and message of a project that could not go into a list; the reasons the
    // program gives in a box have been written already.
    int projectRefused(const ProjectToListResult& r, const QString& list)
    {
        // Unreadable is a usage error; any other refusal fails. An empty list name, as show-rml
        // passes, gives the "nothing is shown" message.
        if (r.status == ProjectToListResult::Unreadable)
            return usage(r.error);
        return fail(kExitFailed, list.isEmpty() ? QStringLiteral("tavro-tlx: nothing is shown.")
                                                : QStringLiteral("tavro-tlx: nothing was imported; %1 is left as it was.")
                                                      .arg(QDir::toNativeSeparators(list)));
    }

    int showRml()
    {
        if (const QString why = wordsProblem(session_.paths); !why.isEmpty())
            return usage(why);
        // The delivered list gives the empty list's tables.
        if (const QString why = databaseProblem(session_.paths.listTemplate, tlx::kListTableNames);
            !why.isEmpty())
            return usage(why);
        // Into an empty list of its own, then written and read back as a TLX file, so that the
        // words are those show prints for the file an installer would build.
        QTemporaryDir folder;
        // The temporary folder and everything put in it go away when the command returns.
        if (!folder.isValid())
            return usage(QStringLiteral("no temporary folder could be made (%1)").arg(folder.errorString()));
        Session s = session_;
        s.paths.list = folder.filePath(QStringLiteral("list.mdb"));
        {
            SQLite::Database from = db::openRead(session_.paths.listTemplate);
            SQLite::Database list(db::utf8(s.paths.list), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            SQLite::Backup(list, from).executeStep();
            for (const char* t : tlx::kListTableNames)
                list.exec(std::string("DELETE FROM ") + t);
        }
        // Zone 0 is always used for showing.
        const ProjectToListResult r = Project_File_To_List(s, c_.operands[0], 0);
        if (r.status != ProjectToListResult::Done)
            return projectRefused(r, {});
        // With neither a map nor a profile, the empty list's words are printed, and no file is
        // built.
        if (!r.map && !r.profile)
            return printWords(s, c_.operands[0]); // nothing to show
        // The copy now holds the project's items, so the build writes them instead of an empty
        // file.
        s.list.List_Has_Items = true;
        const TlxBuild b = Build_TLX_Image(s);
        if (!b.ok())
            return fail(kExitFailed, b.error);
        const QString image = folder.filePath(QStringLiteral("project.tlx"));
        if (const QString why = Write_TLX_File(b.image.bytes, image, Kept_Folder(s.paths)); !why.isEmpty())
            return fail(kExitFailed, why);
        // The built file is read back, so the words come from the file image, as show prints them.
        const TlxOpen o = Open_TLX_File(s, image);
        if (o.status == TlxOpen::Unreadable || o.status == TlxOpen::Rejected)
            return fail(kExitFailed, o.report.title + QStringLiteral(": ") + o.report.text);
        return printWords(s, c_.operands[0]);
    }

    int importRml()
    {
        session_.paths.list = QFileInfo(c_.operands[1]).absoluteFilePath();
        if (const int status = claimFolder(session_.paths.list))
            return status;
        // import-rml also needs the empty database's RF_Channel_Map table, besides the tables that
        // show-rml needs.
        for (const QString& why : {referenceProblem(session_.paths), listProblem(session_.paths),
                                   databaseProblem(session_.paths.empty, {"Install", "Bonus", "RF_Channel_Map"})}) {
            if (!why.isEmpty())
                return usage(why);
        }
        const ProjectToListResult r = Project_File_To_List(session_, c_.operands[0], c_.zone);
        if (r.status != ProjectToListResult::Done)
            return projectRefused(r, c_.operands[1]);
        return kExitOk;
    }

    // The map an operand names: "rf" or "ip" (checked when the command was read).
    static MapKind mapOf(const QString& operand)
    {
        // Anything but "ip" is RF; parse has already refused operands other than rf and ip.
        return operand == QLatin1String("ip") ? MapKind::IP : MapKind::RF;
    }

    int exportCsv()
    {
        if (const QString why = referenceProblem(session_.paths); !why.isEmpty())
            return usage(why);
        if (const int status = open(c_.operands[0]))
            return status;
        const MapKind kind = mapOf(c_.operands[1]);
        const TlxMapRows m = TLX_Map_Rows(session_, kind == MapKind::IP);
        if (m.problem)
            return fail(kExitFailed, m.problem->title + QStringLiteral(": ") + m.problem->text);
        // A label with a control character is not written: a CSV file would carry the raw
        // byte to whatever shows it, and the import would refuse the label.
        QStringList unwritable;
        for (const ChannelRow& row : m.rows) {
            // Every character of the shown label must pass Label_Char_Allowed. All offending
            // channels are gathered, and then one message lists them all.
            const QString label = Display_Text(row.label);
            if (!std::all_of(label.begin(), label.end(), [](QChar c) { return Label_Char_Allowed(c); }))
                unwritable << QStringLiteral("channel %1 (\"%2\")").arg(row.Logical).arg(Escape_Controls(label));
        }
        if (!unwritable.isEmpty())
            return fail(kExitFailed, QStringLiteral("tavro-tlx: nothing was exported: the label of %1 holds control "
                                                    "characters, which a CSV file does not carry")
                                         .arg(unwritable.join(QStringLiteral(", "))));
        // Map_To_Csv returns bytes, decoded here as UTF-8 for the text stream.
        out_ << QString::fromUtf8(Map_To_Csv(kind, m.rows));
        return kExitOk;
    }

    int importCsv()
    {
        session_.paths.list = QFileInfo(c_.operands[0]).absoluteFilePath();
        if (const int status = claimFolder(session_.paths.list))
            return status;
        for (const QString& why : {referenceProblem(session_.paths), listProblem(session_.paths)}) {
            if (!why.isEmpty())
                return usage(why);
        }
        const QString csv = c_.operands[2];
        QByteArray bytes;
        // A path that is not a regular file is refused before reading. The read is capped at
        // kMaxCsvBytes, and a non-empty result is the reason it failed.
        const QString unreadable =
            QFileInfo(csv).isFile() ? Read_Regular_File(csv, kMaxCsvBytes, bytes) : QStringLiteral("not a file");
        if (!unreadable.isEmpty())
            return usage(QStringLiteral("%1 cannot be read (%2)").arg(csv, unreadable));
        const MapKind kind = mapOf(c_.operands[1]);
        const MapCsv m = Read_Map_Csv(session_, kind, bytes, session_.paths.list);
        // Ignored columns only bring a notice; problems, one per line, stop the import before the
        // list is touched.
        if (!m.ignored.isEmpty())
            err_ << Escape_Controls(csv) << ": notice: " << Ignored_Columns_Notice(m) << "\n";
        for (const CsvProblem& p : m.problems)
            err_ << Escape_Controls(csv) << ": " << Problem_Text(p) << "\n";
        if (!m.problems.empty())
            return fail(kExitFailed, QStringLiteral("%1: not imported; the %2 map of %3 is unchanged")
                                         .arg(csv, Map_Name(kind), c_.operands[0]));
        // A false result means a channel of the file is already used by the other map, and the
        // list is left unchanged.
        if (!Replace_Map_Rows(session_.paths.list, kind, m.rows))
            return fail(kExitFailed, QStringLiteral("%1: not imported; a channel of the file is in the other map").arg(csv));
        return kExitOk;
    }

    const Command& c_;
    QTextStream& out_;
    QTextStream& err_;
    ErrorStreamPrompter prompter_;
    NoWaitClock clock_;
    Session session_;
    // Initialised after session_ by declaration order, and before any command changes paths.list,
    // so it keeps the folder's own list.
    const QString ownList_ = session_.paths.list; // the list of this tool's application folder
    // The claimed folders stay locked for as long as this Tool exists.
    std::vector<std::unique_ptr<QLockFile>> locks_; // the application folders of the list, while the command runs
};

} // namespace

int Run_TLX_Tool(const QStringList& args, const QString& programDir, QTextStream& out, QTextStream& err)
{
    const Command c = parse(args, programDir);
    // Help wins over any error parse recorded.
    if (c.help) {
        out << kUsage;
        return kExitOk;
    }
    if (!c.error.isEmpty()) {
        err << "tavro-tlx: " << c.error << "\n" << kUsage;
        return kExitUsage;
    }
    // The Tool and its folder locks last only for this one command.
    return Tool(c, out, err).run();
}

} // namespace tavro::cli
