#pragma once
// Moving the channel maps and the Installer Menu profile between the working store and the
// configuration list (the list database). A move replaces, never merges: the target's rows
// of the same kind and key are deleted first, in the same transaction as the copy.
// ">>" moves take the working profile's identity (IMPacketType, ChassisID, PTCNVRAMver,
// Zone); "<<" moves the identity of the list item chosen.
//
// Input that cannot become a TLX packet (a list row whose Data is not what its type needs,
// an SSID and key too long for their entry, a value that does not fit a byte) stops the
// move before anything changes; so does a profile a TV would take wrongly (a Wi-Fi key
// that does not fit its security type, a server given by domain name without a name). The
// user is told why, and the result carries the same text. Refreshing the windows' lists
// and labels and flashing what changed is the window's.
#include "shell/Session.h"

#include <QString>

namespace tavro {

// The warning about a working profile without a chassis ID, which cannot go into the list
// (shown by the File Manager at every refresh of its labels, and by a refused ">>").
inline const QString kNoChassisIdTitle = QStringLiteral("No Chassis ID");
inline const QString kNoChassisIdText =
    QStringLiteral("Chassis ID required before Installer Menu data\n can be added to TAVRO Configuration List");

struct MoveResult {
    bool moved = false; // rows were written into the target
    QString error;      // why nothing was moved (already shown to the user); empty otherwise
    QString key;        // the list key of the item a ">>" wrote, to flash it
};

// The working RF (IP) map replaces the list's RF (IP) map; a working map without rows
// removes the list's map of that kind (moved stays false).
MoveResult RF_Map_To_List(Session& s);
MoveResult IP_Map_To_List(Session& s);

// The list's RF (IP) map replaces the working one; sets RF_Count/RF_Present (IP_...) and
// clears Project_Current.
MoveResult RF_Map_From_List(Session& s);
MoveResult IP_Map_From_List(Session& s);

// The working profile's bonus values, Wi-Fi zone set and menu item values into the list,
// each under the profile's key (bonus packet type 4 for Installer Menu type 3, else 7;
// Wi-Fi type 9).
MoveResult Bonus_To_List(Session& s);
MoveResult WiFi_To_List(Session& s);
MoveResult Install_To_List(Session& s);

// The Installer Menu ">>": the three above as one move. Every row is built (and checked)
// before the list is touched, and they are written in one transaction. A profile without
// bonus values (Wi-Fi zones) also removes a Bonus_Menu (WiFi_Zones) row left in the list
// under its key by an earlier move, so the list never pairs a profile with stale values.
// Refused with the "No Chassis ID" warning while the profile has chassis 0.
MoveResult Profile_To_List(Session& s);

// Whether the configuration list already holds what a ">>" would put there, so that
// clearing the working data loses nothing. A map: the list's map of its kind has the same
// rows, every field alike (a working map without rows is held by any list). The profile: the
// list holds, under the working profile's key, exactly the rows its ">>" would write (menu
// items, bonus values, Wi-Fi zone set) and no bonus or Wi-Fi row the profile does not
// have; a profile that cannot be moved is not held.
bool RF_Map_In_List(const Session& s);
bool IP_Map_In_List(const Session& s);
bool Profile_In_List(const Session& s);

// The list item's bonus values, Wi-Fi zone set and menu item values into the working
// profile. Bonus_From_List always resets the bonus rows to the chassis' defaults first;
// without a Bonus_Menu row they stay there (moved false). WiFi_From_List empties the
// working zones, and fills them when the list has a WiFi_Zones row. Install_From_List
// makes the item's chassis, version and zone the working profile's and takes its values,
// an inactive item (or one the row is too short for) taking its default.
MoveResult Bonus_From_List(Session& s, const ListItemId& item);
MoveResult WiFi_From_List(Session& s, const ListItemId& item);
MoveResult Install_From_List(Session& s, const ListItemId& item);

// The Installer Menu "<<": the three above, after checking all three rows of the item.
MoveResult Profile_From_List(Session& s, const ListItemId& item);

} // namespace tavro
