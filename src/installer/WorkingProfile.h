#pragma once
// The working profile: the `Install` and `Bonus` rows of the working database filled from
// the chassis templates, and the writes of single values by the editors.
#include "format/BonusRecords.h"
#include "shell/Session.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace tavro {

// Copy the empty database's `Install` (`Bonus`) rows over the working rows, pairing them
// in table order; the profile then counts as not loaded. Database errors end it silently.
void Reset_Install_Values(Session& s);
void Reset_Bonus_Values(Session& s);

// Deletes every working Wi-Fi zone; WiFi_Present false.
void Clear_WiFi_Zones(Session& s);

// Copies the Installer Menu template named by IMTemplate into the `Install` rows, item by
// item: default, active flag and, for an active item, the chassis' caption and option
// restrictions where the template gives them. With Apply_Defaults every paired item's value
// becomes its default. Clears Apply_Defaults; sets IMS_Defaults_Ready (cleared, with
// nothing copied, when there is no template).
void Load_IMS_Defaults(Session& s);

// The same for the bonus template named by BonusTemplate and the `Bonus` rows; the
// category's validity is copied for every row.
void Load_Bonus_Defaults(Session& s);

// Writes one menu item's value. A value outside 0..255, or an item the table lacks, is
// refused with a message. Returns whether the value was stored; the caller then refreshes
// its window (Check_Install_Status).
bool Save_Item_Value(Session& s, int item, int value);

// Writes one bonus value. For (8, 3), the server's domain name, `domainName` (the text of
// the domain-name box) is stored instead of `value`, and the server counts as given by
// name; an address byte (2, 2..5) makes it count as given by address again. A value that
// does not fit a byte (-128..255), an unusable domain name or a row the table lacks is
// refused with a message. Returns whether the value was stored.
bool Save_Category_Value(Session& s, int category, int position, int value, const QString& domainName = QString());

// What a profile's bonus records put into the `Bonus` rows when the profile is taken from
// the configuration list, in order: each value of a category the chassis' bonus template has
// (`known`) into its row, category 1's also into category 5, the server port (2, 6..7) also
// into (8, 1..2) and the other way round, and a category's text into its text row. Markers,
// category 4 and categories above 9 give nothing. A category-8 value or text makes the
// server count as given by name (`domainName`).
struct BonusRowValue {
    int category = 0;
    int position = 0;
    std::optional<int> value;    // a value for CateVal
    std::optional<QString> text; // or a text for CateTxt
};
struct BonusRecordRows {
    std::vector<BonusRowValue> rows;
    bool domainName = false;
};
BonusRecordRows Bonus_Record_Rows(const BonusRecords& records, const std::set<int>& known);

// What the Installer Menu window shows in its status line and buttons. Blanks
// Project_Title once the working store differs from the opened project.
struct InstallStatus {
    QString chassisText;  // lblChassisText: Model_Text
    QString projectTitle; // lblRMLFileText
    bool newEnabled = false;     // File > New: a map or a profile is loaded
    bool restoreEnabled = false; // "Restore Defaults": the chassis' defaults are in the rows
};
InstallStatus Check_Install_Status(Session& s);

} // namespace tavro
