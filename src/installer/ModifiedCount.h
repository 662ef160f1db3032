#pragma once
// The number of values of a profile that differ from its chassis template, shown with the
// working profile, with every profile of the configuration list and with every profile of
// an opened TLX file. One set of rules serves the three sources.
//
// Menu items: active template items whose value differs from their default, under the item
// couplings of installer/ItemRules (items 4, 6, 46, 98, 104, 119, 121 and 122). Bonus values: per category, with
// the pairs and groups that count once. Items 4 and 119 also set two marks that decide
// whether categories 3 (item-4 mark) and 2 and 8 (item-119 mark) are counted. Every count
// starts with both marks set, so a profile whose item 4 or 119 is inactive always counts
// the same, whatever was counted before it.
#include "installer/ChassisTemplates.h"
#include "shell/Session.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tavro {

struct ModifiedCount {
    int count = 0;
    // Why part of the profile's data could not be read (a list row's `Data` with a token
    // that is not a byte value, a bonus record running past its end); `count` then holds
    // what was counted before. Empty when everything was read.
    QString error;
    // Packet form only: profile byte 27 held 254 while the template's item 27 is active;
    // it was compared as 2, and the caller keeps 2 in its file image.
    bool item27Was254 = false;
};

// The working profile: `Install` rows against their own defaults; `Bonus` rows when
// Bonus_Loaded, skipping categories that are not valid for the chassis. In the working
// profile the server address is compared only while it is the server's form
// (Domain_Name_Mode clear) and the domain name only while Domain_Name_Mode is set.
ModifiedCount Count_Modified_Working(const Session& s);

// The configuration-list profile of (chassis, version, zone): its Installer_Menu row and,
// when there is one with the same key, its Bonus_Menu row, against the templates of the
// exact model lookup. No Installer_Menu row counts 0.
ModifiedCount Count_Modified_List_Row(const Session& s, int chassis, int version, int zone);

// The same for `Data` texts at hand. `bonusData` is empty when the profile has no
// Bonus_Menu row. Empty template names count nothing of their part.
ModifiedCount Count_Modified_List_Data(const Session& s, const ModelTemplates& templates, const QString& profileData,
                                       const std::optional<QString>& bonusData);

// A profile packet of a TLX file: `profile` is the profile bytes (MenuItemZero, then items
// 1..127; a short packet simply has fewer items) and `bonusRecords` the category records of
// the profile's bonus packet, when it has one (the bytes after ChassisID, PTCNVRAMver and
// Zone). The templates are those of the exact model lookup of (chassis, version), looked
// up without a message.
ModifiedCount Count_Modified_Packet(const Session& s, int chassis, int version, QByteArrayView profile,
                                    std::optional<QByteArrayView> bonusRecords = std::nullopt);
ModifiedCount Count_Modified_Packet(const Session& s, const ModelTemplates& templates, QByteArrayView profile,
                                    std::optional<QByteArrayView> bonusRecords = std::nullopt);

// The count part of a profile's item text in the configuration list and the TLX contents:
// "IMS (Items Default) ", "IMS (1 Item Mod) " or "IMS (n Items Mod) ".
QString Count_Text(int count);

} // namespace tavro
