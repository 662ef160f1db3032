#pragma once
// Chassis lookups in the reference database: which Installer Menu and bonus template
// tables a chassis uses, its model text and its packet type.
#include "shell/Session.h"

#include <QString>

namespace tavro {

// Generic templates for a chassis the reference database does not know.
inline const QString kGenericIMTemplate = QStringLiteral("IMSDefault");
inline const QString kGenericBonusTemplate = QStringLiteral("BonusDefault");

// Looks the working profile's chassis up: sets IMTemplate, BonusTemplate, Model_Text,
// IMPacketType and WiFiZones. The first chassis row (in index order) whose version is
// `version` or 255 is taken. A chassis without such a row, or whose row names no
// Installer Menu template table, gets the generic templates and a warning, and the
// default marks are suspended until a registered chassis is looked up again.
// Chassis 0 only gives the model text "Unknown".
void Get_Chassis_Template(Session& s, int chassis, int version);

// The exact (chassis, version) row, without a version wildcard.
struct ModelTemplates {
    bool listed = false;      // the reference database has the row
    QString modelText;        // "Unknown Model" when not listed
    QString imTemplate;       // empty when the row names none
    QString bonusTemplate;    // empty when the row names none
    bool preTLX = false;      // the model predates TLX files
};

// The row of (chassis, version) without any message. Template names that are not tables
// of the reference database are left out, as if the row named none.
ModelTemplates Find_Model_Templates(const Session& s, int chassis, int version);

// The templates the Installer Menu window works with for (chassis, version): the row
// Get_Chassis_Template takes (version or 255), without any message and without changing the
// session. A chassis Get_Chassis_Template would load with the generic templates is not
// listed and names the generic templates.
ModelTemplates Find_Chassis_Templates(const Session& s, int chassis, int version);

// Model text, Installer Menu template name and bonus template name joined by ":" (names
// the row lacks are left out); "Unknown Model:IMSDefault:BonusDefault" for an unlisted
// chassis. A model that predates TLX files raises its warning each time.
QString Get_Model_Templates(Session& s, int chassis, int version);

// The same lookup with its warning, as separate fields (a model text holding ":" cannot
// be split back from the joined text).
ModelTemplates Model_Templates(Session& s, int chassis, int version);

// The stored name of a table of the reference database, or an empty text when `name` is
// empty or names no table there. Template names read from data go through this.
QString Reference_Table(const Session& s, const QString& name);

// NVRAM version of a chassis for projects of the 37-column layout. Chassis 47 and 48,
// when unlisted, are older names of chassis 42 and `chassis` is changed to 42.
int Get_NVRAM_Version(Session& s, int& chassis);

} // namespace tavro
