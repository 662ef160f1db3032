#pragma once
// Taking up the work of a run that ended without its exit (a crash, a power cut, a killed
// process). Start-up keeps the previous run's working database and state file
// (Keep_Last_Working_Database); when that store holds work that the configuration list, as
// start-up leaves it (empty), does not hold, the user is offered to restore it.
#include "configlist/UnlistedWork.h"
#include "shell/Session.h"

#include <QString>

namespace tavro {

inline const QString kRestoreTitle = QStringLiteral("Restore Last Run?");
inline const QString kRestoreQuestion = QStringLiteral("Restore the channel maps and profile of the last run?");

// What the kept store of the last run holds that would be lost: nothing when no store was
// kept, when the last run ended through its exit (the user was asked there), or when the
// kept file is not a usable working database. Changes nothing of `s`.
UnlistedWork Last_Run_Work(const Session& s);

// The kept store becomes the working store: its maps, profile rows and Wi-Fi zones, with the
// run-wide values that go with them (map counts and presence, the profile's chassis, version,
// zone and template lookup). Returns an error text, empty on success; on failure the working
// store is left as it was.
QString Restore_Last_Run(Session& s);

} // namespace tavro
