#pragma once
// The whole working store: the channel maps, the Wi-Fi zones and the profile together.
#include "shell/Session.h"

namespace tavro {

// Blank the working store (File > New): maps, Wi-Fi rows and profile, with the state values.
// The `raw` table and the configuration list are not touched.
void Reset_All(Session& s);

} // namespace tavro
