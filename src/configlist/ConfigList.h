#pragma once
// The configuration list's keys and the removal of its rows. The list is the list
// database; every view of it is rebuilt from there.
#include "shell/Session.h"

#include <QString>

#include <optional>

namespace tavro {

// "1 0 255" for the RF map, "10 0 255" for the IP map, "type chassis version zone" for a
// profile or a setup entry.
QString List_Key(int type, int chassis, int version, int zone);
QString List_Key(const ListItemId& item);
inline const QString kRFMapKey = QStringLiteral("1 0 255");
inline const QString kIPMapKey = QStringLiteral("10 0 255");

// The identity a key names: type, chassis, version and, when there are four parts, zone.
// Nothing when the key is not three or four numbers.
std::optional<ListItemId> Parse_List_Key(const QString& key);

// Deletes the list rows of one key: type 1 every RF map row, 10 every IP map row; types 3
// to 9 and 11 the row of (chassis, version, zone) in the table of the type. The list then
// counts as unsaved, whether or not a row was there.
void Remove_List_Item(Session& s, const QString& key);

// The list-database table that holds packets of `type` (Installer_Menu for 3, 6, 11;
// Bonus_Menu for 4, 7; Setup_Menu for 5, 8; WiFi_Zones for 9), or an empty text.
QString List_Table_Of_Type(int type);

} // namespace tavro
