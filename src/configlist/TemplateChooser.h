#pragma once
// The Installer Menu template chooser of the File Manager: the chassis models the
// reference database offers per region, as "CCC-VVV: model" entries.
#include "shell/Session.h"

#include <QStringList>

#include <optional>

namespace tavro {

inline const QString kSelectModel = QStringLiteral("Select Model");

// "North America" (0) and "Korea" (1); a region's position is its Chassis_List.Region.
QStringList Template_Regions();

// "Select Model" followed by every chassis row offered for the region, from the highest
// (chassis, version) down to the lowest.
QStringList Template_Entries(Session& s, int region);

struct ChassisVersion {
    int chassis = 0;
    int version = 0;
};

// Reads the chassis and version back from an entry: the numbers at the start of the
// text before the first "-" and after it. Nothing for "Select Model" or a text without
// numbers there.
std::optional<ChassisVersion> Parse_Template_Entry(const QString& entry);

// Load: the chassis' default Installer Menu and bonus settings become the working
// profile (zone 0, no Wi-Fi zones); the project name is blanked.
void Load_Template(Session& s, const ChassisVersion& model);

} // namespace tavro
