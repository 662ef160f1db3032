/*
 * Lists a region's chassis models from the reference database as zero-padded "CCC-VVV: model"
 * entries after a "Select Model" placeholder. It reads the chassis and version back out of a
 * chosen entry and builds a fresh working profile from that chassis' defaults.
 * Parse_Template_Entry undoes the format that Template_Entries writes, so the two must change
 * together.
 */
#include "configlist/TemplateChooser.h"

#include "installer/ChassisTemplates.h"
#include "installer/WorkingProfile.h"
#include "installer/WorkingStore.h"
#include "store/Db.h"

namespace tavro {

QStringList Template_Regions()
{
    return {QStringLiteral("North America"), QStringLiteral("Korea")};
}

QStringList Template_Entries(Session& s, int region)
{
    QStringList entries{kSelectModel};
    SQLite::Database db = db::openRead(s.paths.reference);
    // Walk the Model index from its last row back to its first.
    SQLite::Statement q(db, "SELECT ChassisNum, VerPTCNVRAM, ModelText FROM Chassis_List "
                            "WHERE InDefaultList <> 0 AND Region = ? "
                            "ORDER BY ChassisNum DESC, VerPTCNVRAM DESC, rowid DESC");
    q.bind(1, region);
    while (q.executeStep()) {
        // Chassis 42, version 7 and model X give "042-007: X". The padding is three digits wide,
        // and longer numbers are written in full.
        entries << QStringLiteral("%1-%2: %3")
                       .arg(q.getColumn(0).getInt(), 3, 10, QLatin1Char('0'))
                       .arg(q.getColumn(1).getInt(), 3, 10, QLatin1Char('0'))
                       .arg(db::text(q.getColumn(2)));
    }
    return entries;
}

namespace {

// The number at the start of a text, as a lenient reader takes it (leading blanks
// allowed, reading stops at the first character that is not a digit).
std::optional<int> leadingNumber(QStringView text)
{
    text = text.trimmed();
    int value = 0;
    int digits = 0;
    for (QChar c : text) {
        // At most five digits are read, so "1234567" gives 12345 and the value cannot overflow an
        // int.
        if (!c.isDigit() || digits == 5)
            break;
        value = value * 10 + c.digitValue();
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ChassisVersion> Parse_Template_Entry(const QString& entry)
{
    const qsizetype dash = entry.indexOf(QLatin1Char('-'));
    if (entry == kSelectModel || dash < 0)
        return std::nullopt;
    // "042-007: X" splits at the first dash into "042" and "007: X", which gives chassis 42 and
    // version 7. A dash inside the model text comes later and does not change the split.
    const auto chassis = leadingNumber(QStringView(entry).left(dash));
    const auto version = leadingNumber(QStringView(entry).mid(dash + 1));
    if (!chassis || !version)
        return std::nullopt;
    return ChassisVersion{*chassis, *version};
}

void Load_Template(Session& s, const ChassisVersion& model)
{
    s.profile.ChassisID = model.chassis;
    s.profile.PTCNVRAMver = model.version;
    s.profile.Zone = 0;
    s.profile.Domain_Name_Mode = false;
    Get_Chassis_Template(s, model.chassis, model.version);
    Reset_Install_Values(s);
    Reset_Bonus_Values(s);
    Clear_WiFi_Zones(s);
    // Apply_Defaults is set anew before each loader, so the bonus loader finds it true whatever
    // Load_IMS_Defaults left in it.
    s.profile.Apply_Defaults = true;
    Load_IMS_Defaults(s);
    s.profile.Apply_Defaults = true;
    Load_Bonus_Defaults(s);
    s.project.Project_Title.clear();
    s.project.Project_Current = false;
    Keep_Profile_State(s);
}

} // namespace tavro
