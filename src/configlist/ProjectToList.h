#pragma once
// A project file (.rml) straight into a configuration list, without the windows: what an
// installer gets by opening the file and moving its RF channel map and its Installer Menu
// profile with ">>". Used by tavro-tlx, to turn a folder of old projects into TLX files.
#include "shell/Session.h"

#include <QString>

namespace tavro {

struct ProjectToListResult {
    enum Status { Done, Unreadable, Refused };
    Status status = Done;
    QString error;     // why nothing was copied (already told through the session's prompter)
    bool map = false;  // the list's RF map was replaced by the project's
    bool profile = false; // the project's profile went into the list
};

// Opens the project file at `path` into a working store of its own (a copy of the empty
// working database, in a temporary folder; the session's own working store is not touched),
// with the profile meant for `zone`, then moves into the list database `s.paths.list` what the
// project brought: its RF map when it has channels, its profile when it carries Installer Menu
// values. All or nothing: a refused move (a profile without a chassis ID, say) leaves the list
// as it was. Unreadable: there is no file at `path` to read.
ProjectToListResult Project_File_To_List(const Session& s, const QString& path, int zone);

} // namespace tavro
