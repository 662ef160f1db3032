#pragma once
// The parts of start-up that need no window: checking the delivered databases, creating
// the run's working database, and the port-settings status text.
#include "shell/AppPaths.h"

#include <QString>

#include <optional>

class QLockFile;
class QSettings;

namespace tavro {

struct StartUpError {
    QString file;   // full path of the file at fault
    QString reason; // what is wrong with it, in a user's words

    QString message() const;
};

// Installed layout only (one folder: nothing to do): makes the user's folder when it is
// missing (readable by its owner only) and copies the delivered list and report databases
// there when they are missing, after checking them as Check_Databases does. Any fault names
// the file or folder.
std::optional<StartUpError> Prepare_Application_Folder(const AppPaths& paths);

// Checks that every database the run uses is there, is a database and holds the tables the
// program reads, and that the ones written to can be written. The ones written to (the list
// and report databases) are opened for writing, so that SQLite rolls back a write that a
// crashed or killed run left half-done: run it only once the folder is claimed. Changes
// nothing else.
std::optional<StartUpError> Check_Databases(const AppPaths& paths);

// Claims the application folder for this run through `lock` (made on `paths.lock`): one
// TAVRO at a time uses the folder's databases, since every start-up replaces the working
// database and empties the configuration list. Fails only when another live run holds the
// folder; a folder where no lock file can be made is left to the working-database copy,
// which reports it.
std::optional<StartUpError> Claim_Application_Folder(const AppPaths& paths, QLockFile& lock);

// Keeps what the previous run left as working store (the working database with its journal,
// and its state file) as `paths.lastWorking` and `paths.lastState`, replacing what an earlier
// start kept there; when the previous run left no working database, removes them. Run it
// once the folder is claimed and before Create_Working_Database. A file that cannot be kept
// is left to be replaced as before: keeping is a safeguard, never a reason not to start.
void Keep_Last_Working_Database(const AppPaths& paths);

// Copies the empty database over the working database, replacing any file there, after
// removing a journal a crashed run left beside it. The old working database stays intact
// until the copy is complete.
std::optional<StartUpError> Create_Working_Database(const AppPaths& paths);

// "Settings: COM" + the "CommPort" setting of section "Properties" (default "2") +
// " " + the serial line parameters.
QString Port_Settings_Text(QSettings& settings);

// The access code that shows the Installer Menu's "JXQ Disable" box: the "JXQAccessCode"
// setting of section "Properties", "JXQ" when it is not set.
QString Panel_Access_Code(QSettings& settings);

} // namespace tavro
