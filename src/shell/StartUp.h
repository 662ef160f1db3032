#pragma once
// The parts of start-up that need no window: checking the delivered databases, creating
// the run's working database, and the port-settings status text.
#include "shell/AppPaths.h"

#include <QString>

#include <optional>

class QSettings;

namespace tavro {

struct StartUpError {
    QString file;   // full path of the file at fault
    QString reason; // what is wrong with it, in a user's words

    QString message() const;
};

// Checks that every database of the application folder is there, is a database and
// holds the tables the program reads, and that the ones written to can be written.
// Touches no file.
std::optional<StartUpError> Check_Databases(const AppPaths& paths);

// Copies the empty database over the working database, replacing any file there.
// The old working database stays intact until the copy is complete.
std::optional<StartUpError> Create_Working_Database(const AppPaths& paths);

// "Settings: COM" + the "CommPort" setting of section "Properties" (default "2") +
// " " + the serial line parameters.
QString Port_Settings_Text(QSettings& settings);

} // namespace tavro
