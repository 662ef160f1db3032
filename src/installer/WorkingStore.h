#pragma once
// The whole working store: the channel maps, the Wi-Fi zones and the profile together.
#include "shell/Session.h"

#include <optional>

namespace tavro {

// Blank the working store (File > New): maps, Wi-Fi rows and profile, with the state values.
// The `raw` table and the configuration list are not touched.
void Reset_All(Session& s);

// What the rows of the working database do not say about the working profile (its chassis,
// version, zone, item 0 and loaded flags), and whether the run ended as the user asked. It
// is kept in a small file beside the working database (`paths.workingState`), so that the
// store a run left behind after a crash can be taken up again by the next start.
struct KeptState {
    int ChassisID = 0;
    int PTCNVRAMver = 255;
    int Zone = 0;
    int MenuItemZero = 0;
    bool Install_Loaded = false;
    bool Bonus_Loaded = false;
    bool Domain_Name_Mode = false;
    bool IMS_Defaults_Ready = false;
    bool Bonus_Defaults_Ready = false;
    bool ended = false; // the run ended through its exit, which asked about any unlisted work
};

// Writes the working profile's state to `paths.workingState` (replacing the file as a whole).
// Every operation that changes the profile's identity or loaded flags calls it. A file that
// cannot be written is left as it was: the state only serves taking a crashed run's work up.
void Keep_Profile_State(const Session& s, bool ended = false);

// The state a run kept in `file`; none when the file is missing or unreadable.
std::optional<KeptState> Read_Kept_State(const QString& file);

} // namespace tavro
