#pragma once
// The working channel maps' run-wide values and lookups: clearing a map with its count and
// presence, whether a logical channel is mapped, and the display text of an icon number.
#include "channelmap/ChannelMap.h"
#include "shell/Session.h"

#include <QString>

namespace tavro {

// Deletes every row of the working RF (IP) map: RF_Present (IP_Present) false and
// RF_Count (IP_Count) 0, also when the map had no rows.
void Clear_Working_Map(Session& s, MapKind kind);

// Sets Found_RF or Found_IP for one logical channel of the working maps.
void Find_Logical(Session& s, int logical, MapKind kind);

// Display text of an icon number: "" for numbers outside 0..253; "" and a message for a
// number the icon list lacks.
QString Get_Logo_Text(Session& s, int number);

} // namespace tavro
