#pragma once
// The utilities that clear, reset and look up rows of the working, list and reference
// databases, and keep the run-wide counts and flags that go with them.
#include "shell/Session.h"

#include <QString>

namespace tavro {

enum class MapKind { RF = 1, IP = 2 };

// Blank the working store (File > New): maps, Wi-Fi rows and profile, with the state values.
void Reset_All(Session& s);

// Delete every row of one table of `dbPath`, then set the flags that go with it.
void Clear_Table(Session& s, const QString& dbPath, const QString& table);

// Empty the configuration list.
void Clear_List_Database(Session& s);

// Delete every row of the working `raw` table.
void Clear_Raw(Session& s);

// Display text of an icon number: "" for numbers outside 0..253; "" and a message for a
// number the icon list lacks.
QString Get_Logo_Text(Session& s, int number);

// Sets Found_RF or Found_IP for one logical channel of the working maps.
void Find_Logical(Session& s, int logical, MapKind kind);

// NVRAM version of a chassis for projects of the 37-column layout. Chassis 47 and 48,
// when unlisted, are older names of chassis 42 and `chassis` is changed to 42.
int Get_NVRAM_Version(Session& s, int& chassis);

// Copy the empty database's `Install` (`Bonus`) rows over the working rows, pairing them
// in table order; the profile then counts as not loaded. Database errors end it silently.
void Reset_Install_Values(Session& s);
void Reset_Bonus_Values(Session& s);

} // namespace tavro
