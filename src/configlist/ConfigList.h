#pragma once
// The configuration list's keys and the removal of its rows. The list is the list
// database; every view of it is rebuilt from there.
#include "shell/Session.h"

#include <QString>

#include <optional>
#include <vector>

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

// Deletes every row of one list table; the list then counts as unsaved.
void Clear_List_Table(Session& s, const QString& table);

// Empty the configuration list: every list table; List_Has_Items false, List_Saved true.
void Clear_List_Database(Session& s);

// Deletes the list rows of one key: type 1 every RF map row, 10 every IP map row; types 3
// to 9 and 11 the row of (chassis, version, zone) in the table of the type. The list then
// counts as unsaved, whether or not a row was there.
void Remove_List_Item(Session& s, const QString& key);

// The list-database table that holds packets of `type` (Installer_Menu for 3, 6, 11;
// Bonus_Menu for 4, 7; Setup_Menu for 5, 8; WiFi_Zones for 9), or an empty text.
QString List_Table_Of_Type(int type);

// One item of the configuration list or the Setup Menu List as the File Manager shows it.
struct ListItemView {
    QString key;
    QString text;
    ListItemId id;
};

// The configuration list, in table order: the RF map ("12 Mapped RF Channels"), the IP
// map, then every profile in (chassis, version, zone) order as "Z<zone> IMS (...) <model>"
// with its count of modified values. The model lookup's warnings appear while it is built.
std::vector<ListItemView> Config_List_Items(Session& s);

// The Setup Menu List: "Z<zone> Setup Menu <model>" per Setup_Menu row.
std::vector<ListItemView> Setup_List_Items(Session& s);

// The zones a zoned item may move to: every zone 0..8 that no other row of `table` with the
// item's chassis and version uses, plus the item's own zone, in ascending order.
std::vector<int> Free_Zones(Session& s, const QString& table, const ListItemId& item);

// Moves a zoned profile (type 6 or 11: its Installer_Menu row with its Bonus_Menu and
// WiFi_Zones rows) or a zoned Setup_Menu entry (type 8) to another zone. Any other item, or
// a zone already taken by another row of the same chassis and version, is refused (returns
// false, nothing changed). List_Saved stays.
bool Change_List_Zone(Session& s, const ListItemId& item, int zone);

// Remove Item of the configuration list: the item's rows, and for a profile also its
// bonus values and Wi-Fi zone set.
void Remove_Config_Item(Session& s, const ListItemId& item);

} // namespace tavro
