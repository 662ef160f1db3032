/*
 * Turns rows of the reference database's Chassis_List into template table names, model text,
 * packet type and Wi-Fi zone setting. findChassisRow takes the first row matching the version or
 * the 255 wildcard and checks its template names through tableIn. Get_Chassis_Template writes that
 * row into the session's profile and moves the default-mark flags, while Find_Chassis_Templates
 * reads the same row without touching the session. Find_Model_Templates matches the exact version
 * only, and Model_Templates and Get_Model_Templates add the pre-TLX warning and the joined text on
 * top of it. Both Find functions hand their query to Remember_Reference under a key built from
 * chassis and version.
 */
#include "installer/ChassisTemplates.h"

#include "shell/Reference.h"
#include "store/Db.h"

#include <optional>

namespace tavro {

namespace {

// An empty name returns before any query. A name db::findTable does not resolve also becomes an
// empty text, so callers treat "names no template" and "names no table" alike.
QString tableIn(SQLite::Database& db, const QString& name)
{
    if (name.isEmpty())
        return {};
    return db::findTable(db, name).value_or(QString());
}

// For example, chassis 42 with version 12 gives "42-12".
QString chassisVersion(int chassis, int version)
{
    return QString::number(chassis) + QLatin1Char('-') + QString::number(version);
}

struct ChassisRow {
    QString modelText;
    QString imTemplate;    // checked against the reference database's tables
    QString bonusTemplate; // the same; empty when Null
    // Set whenever the BonusTemplate column is not Null, even when the name turns out not to be a
    // table.
    bool bonusNamed = false;
    bool bonusBroken = false; // a name that is not a table
    std::optional<int> packetType;
    std::optional<bool> wifiZones;
};

// The first row of the chassis, in index order, whose version matches or is 255.
// Nothing when there is none or the row names no usable Installer Menu template.
std::optional<ChassisRow> findChassisRow(SQLite::Database& db, int chassis, int version)
{
    // Rows are taken in rowid order, so an earlier wildcard row wins over a later row with the
    // exact version.
    SQLite::Statement q(db,
                        "SELECT ModelText, IMTemplate, BonusTemplate, IMPacketType, WiFiZones FROM Chassis_List "
                        "WHERE ChassisNum = ? AND (VerPTCNVRAM = ? OR VerPTCNVRAM = 255) ORDER BY rowid LIMIT 1");
    q.bind(1, chassis);
    q.bind(2, version);
    if (!q.executeStep())
        return std::nullopt;
    ChassisRow row;
    row.modelText = db::text(q.getColumn(0));
    row.imTemplate = tableIn(db, db::text(q.getColumn(1)));
    // A row whose Installer Menu template is not a table is rejected as a whole, and the caller
    // falls back to the generic templates.
    if (row.imTemplate.isEmpty())
        return std::nullopt;
    // A Null BonusTemplate leaves the row usable with an empty bonus template; only a non-Null
    // name that resolves to no table breaks it.
    const std::optional<QString> bonus = db::optText(q.getColumn(2));
    if (bonus) {
        row.bonusNamed = true;
        row.bonusTemplate = tableIn(db, *bonus);
        row.bonusBroken = row.bonusTemplate.isEmpty();
    }
    // Left unset when Null; Get_Chassis_Template then substitutes packet type 3.
    row.packetType = db::optInt(q.getColumn(3));
    // Any nonzero value counts as true. A Null leaves the field unset, so the profile keeps its
    // current WiFiZones.
    if (const auto w = db::optInt(q.getColumn(4)))
        row.wifiZones = *w != 0;
    if (row.bonusBroken)
        return std::nullopt;
    return row;
}

} // namespace

QString Reference_Table(const Session& s, const QString& name)
{
    // Returns without opening the reference database.
    if (name.isEmpty())
        return {};
    return With_Reference(s, [&](SQLite::Database& db) { return tableIn(db, name); });
}

void Get_Chassis_Template(Session& s, int chassis, int version)
{
    ProfileState& p = s.profile;
    // Cleared first so that the chassis-0 return leaves both templates empty, with only the model
    // text set.
    p.IMTemplate.clear();
    p.BonusTemplate.clear();
    if (chassis == 0) {
        p.Model_Text = QStringLiteral("Unknown");
        return;
    }

    std::optional<ChassisRow> row;
    try {
        row = With_Reference(s, [&](SQLite::Database& db) { return findChassisRow(db, chassis, version); });
    } catch (const SQLite::Exception&) {
        row.reset(); // a reference database that cannot be read counts as an unknown chassis
    }

    if (row) {
        p.Model_Text = chassisVersion(chassis, version) + QStringLiteral(": ") + row->modelText;
        p.IMTemplate = row->imTemplate;
        // Packet type 3 is used when the column is Null, while an unknown chassis gets 6 below.
        p.IMPacketType = row->packetType.value_or(3);
        p.BonusTemplate = row->bonusTemplate;
        if (row->wifiZones)
            p.WiFiZones = *row->wifiZones;
        // A known chassis restores the marks that an earlier unknown chassis parked in
        // Mark_Suspended.
        if (p.Mark_Suspended) {
            p.Mark_Non_Default = true;
            p.Mark_Suspended = false;
        }
        return;
    }

    p.IMTemplate = kGenericIMTemplate;
    p.BonusTemplate = kGenericBonusTemplate;
    p.Model_Text = chassisVersion(chassis, version) + QStringLiteral(": Unknown Model");
    p.IMPacketType = 6;
    p.WiFiZones = true;
    // An active non-default mark is parked rather than dropped, so the next registered chassis
    // brings it back.
    if (p.Mark_Non_Default) {
        p.Mark_Non_Default = false;
        p.Mark_Suspended = true;
    }
    // The warning is raised on every fallback, including when the reference database cannot be
    // read.
    s.ui->message(QStringLiteral("Model Chassis ID (#") + chassisVersion(chassis, version) +
                      QStringLiteral(") is not registered with this version of software.  "
                                     "Loading generic model Installer Menu profile.\r\n\t"
                                     "Update TAVRO File Manager application for optimum configuration capability of this model."),
                  QStringLiteral("Unknown Model Chassis ID"), Buttons::Ok, Icon::Warning);
}

ModelTemplates Find_Model_Templates(const Session& s, int chassis, int version)
{
    // The "model" prefix keeps these results apart from Find_Chassis_Templates' "chassis" keys for
    // the same pair.
    const std::string key = "model " + std::to_string(chassis) + " " + std::to_string(version);
    return Remember_Reference<ModelTemplates>(s, key, [&](SQLite::Database& db) {
        ModelTemplates m;
        // Unlike findChassisRow, a row whose template names are not tables is still listed, with
        // those names left empty.
        SQLite::Statement q(db,
                            "SELECT ModelText, IMTemplate, BonusTemplate, PreTLXModel FROM Chassis_List "
                            "WHERE ChassisNum = ? AND VerPTCNVRAM = ? ORDER BY rowid LIMIT 1");
        q.bind(1, chassis);
        q.bind(2, version);
        // No exact row: listed and preTLX stay false and the generic names are used.
        if (!q.executeStep()) {
            m.modelText = QStringLiteral("Unknown Model");
            m.imTemplate = kGenericIMTemplate;
            m.bonusTemplate = kGenericBonusTemplate;
            return m;
        }
        m.listed = true;
        m.modelText = db::text(q.getColumn(0));
        m.imTemplate = tableIn(db, db::text(q.getColumn(1)));
        m.bonusTemplate = tableIn(db, db::text(q.getColumn(2)));
        // A Null PreTLXModel counts as 0.
        m.preTLX = db::optInt(q.getColumn(3)).value_or(0) != 0;
        return m;
    });
}

ModelTemplates Find_Chassis_Templates(const Session& s, int chassis, int version)
{
    const std::string key = "chassis " + std::to_string(chassis) + " " + std::to_string(version);
    return Remember_Reference<ModelTemplates>(s, key, [&](SQLite::Database& db) {
        ModelTemplates m;
        // The generic defaults are preset so that chassis 0 and a rejected or missing row all
        // return them with listed false.
        m.modelText = QStringLiteral("Unknown Model");
        m.imTemplate = kGenericIMTemplate;
        m.bonusTemplate = kGenericBonusTemplate;
        if (chassis == 0)
            return m;
        if (const std::optional<ChassisRow> row = findChassisRow(db, chassis, version)) {
            m.listed = true;
            m.modelText = row->modelText;
            m.imTemplate = row->imTemplate;
            m.bonusTemplate = row->bonusTemplate;
        }
        return m;
    });
}

ModelTemplates Model_Templates(Session& s, int chassis, int version)
{
    ModelTemplates m = Find_Model_Templates(s, chassis, version);
    // The message is raised on every call for a pre-TLX model, even when the lookup result is
    // reused.
    if (m.preTLX) {
        s.ui->message(QStringLiteral("The Chassis ID ") + chassisVersion(chassis, version) + QStringLiteral(" Model ") +
                          m.modelText +
                          QStringLiteral(" TV does not support TAVRO Configuration via the TLX file format.\r\n\t"
                                         "Its Installer Menu profile should not be added to the TAVRO Configuration "
                                         "List or Saved to a TLX file.\r\n\t"
                                         "Remove the profile from the list to avoid seeing this message in the future."),
                      QStringLiteral("This Legacy product does not support the latest TAVRO Configuration file format"),
                      Buttons::Ok, Icon::None);
    }
    return m;
}

QString Get_Model_Templates(Session& s, int chassis, int version)
{
    const ModelTemplates m = Model_Templates(s, chassis, version);
    QString text = m.modelText;
    // For example, a listed row whose bonus name is not a table gives "ModelText:IMTableName",
    // with no trailing colon.
    if (!m.imTemplate.isEmpty())
        text += QLatin1Char(':') + m.imTemplate;
    if (!m.bonusTemplate.isEmpty())
        text += QLatin1Char(':') + m.bonusTemplate;
    return text;
}

int Get_NVRAM_Version(Session& s, int& chassis)
{
    const std::optional<int> listed = With_Reference(s, [&](SQLite::Database& db) -> std::optional<int> {
        // The first row for the chassis in rowid order, whatever its version.
        SQLite::Statement q(db, "SELECT VerPTCNVRAM FROM Chassis_List WHERE ChassisNum = ? ORDER BY rowid LIMIT 1");
        q.bind(1, chassis);
        if (q.executeStep())
            return q.getColumn(0).getInt();
        return std::nullopt;
    });
    if (listed)
        return *listed;
    // Chassis 47 becomes chassis 42 with version 11, and 48 becomes 42 with version 12; any other
    // unlisted chassis gets the wildcard 255.
    if (chassis == 47 || chassis == 48) {
        const int version = chassis == 47 ? 11 : 12;
        chassis = 42;
        return version;
    }
    return 255;
}

} // namespace tavro
