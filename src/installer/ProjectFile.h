#pragma once
// Project files (.rml): older projects kept as a database holding the working database's
// tables. Opening one copies its RF channel map and its Installer Menu values into the
// working store; bonus values and Wi-Fi zones are not kept in project files and are cleared.
// Project files are only read, through a read-only, defensive connection.
#include "shell/Session.h"

#include <QString>

namespace tavro {

inline const QString kProjectFileFilter = QStringLiteral("TAVRO Project File (*.rml)");

struct ProjectOpenResult {
    bool chosen = false;   // a file was chosen; false when the dialog was cancelled (nothing changed)
    bool complete = false; // every copy step ran
    QString error;         // what stopped the import (the user has been told); empty when complete
};

// File > Open of the three main windows: asks for a project file (starting in the
// application folder) and imports it. The window then rebuilds its channel lists and
// labels from the working store and the run-wide values.
ProjectOpenResult Open_RML(Session& s);

// The import of the file at `path`, without the dialog: Project_Path, Project_Title and
// Project_Current are set, then Open_Copy_Channels, the bonus reset, the Wi-Fi zones
// cleared, Open_Copy_Raw and, when the project carries Installer Menu values,
// Open_Copy_Install. A file that is not a readable project file, or lacks a table or field,
// stops the import at that step (what was already copied stays) and the user is told what
// was missing; the labels then no longer name the file.
ProjectOpenResult Open_RML_File(Session& s, const QString& path);

// The three copy steps, each reading the file at Project_Path. Each returns an empty text
// when it ran, otherwise why it could not.
QString Open_Copy_Channels(Session& s);
QString Open_Copy_Raw(Session& s);
QString Open_Copy_Install(Session& s);

// Deletes every row of the working `raw` table, which identifies a project file's chassis.
void Clear_Raw(Session& s);

} // namespace tavro
