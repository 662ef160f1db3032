/*
 * Blanks the whole working store and keeps the working profile's state in a small `key=value` text
 * file that a later start reads back. Reset_All sets each state value to its blank value, clears
 * both channel maps and the Wi-Fi zones, copies the empty database's rows over the working ones,
 * and only then writes the state file, so the file describes the blank store. Keep_Profile_State
 * writes one line per field. Read_Kept_State parses those lines back, and a missing, unparsable or
 * out-of-range value keeps that field's default.
 */
#include "installer/WorkingStore.h"

#include "channelmap/WorkingMaps.h"
#include "installer/WorkingProfile.h"

#include <QFile>
#include <QSaveFile>

namespace tavro {

void Reset_All(Session& s)
{
    s.project.Project_Title.clear();
    s.maps.Current_Logical = QStringLiteral("0");
    s.profile.IMTemplate.clear();
    s.profile.BonusTemplate.clear();
    s.profile.Model_Text.clear();

    s.store.IP_Count = 0;
    s.store.RF_Count = 0;
    s.profile.ChassisID = 0;
    // 255 is also the struct default and the fallback Read_Kept_State uses, so a blank profile and
    // an unreadable version read back the same.
    s.profile.PTCNVRAMver = 255;
    s.profile.Zone = 0;
    s.profile.MenuItemZero = 0;

    s.project.Project_Current = true;
    s.profile.WiFiZones = false;
    s.profile.IMS_Defaults_Ready = false;
    s.profile.Domain_Name_Mode = false;

    Clear_Working_Map(s, MapKind::RF);
    Clear_Working_Map(s, MapKind::IP);
    Clear_WiFi_Zones(s);

    Reset_Install_Values(s);
    Reset_Bonus_Values(s);
    // Written last, after the row resets have cleared the loaded flags, so the file records the
    // blank profile with Ended 0 from the default argument.
    Keep_Profile_State(s);
}

void Keep_Profile_State(const Session& s, bool ended)
{
    const ProfileState& p = s.profile;
    QByteArray text;
    const auto line = [&](const char* key, int value) {
        text += key;
        text += '=';
        text += QByteArray::number(value);
        text += '\n';
    };
    line("ChassisID", p.ChassisID);
    line("PTCNVRAMver", p.PTCNVRAMver);
    line("Zone", p.Zone);
    line("MenuItemZero", p.MenuItemZero);
    line("Install_Loaded", p.Install_Loaded ? 1 : 0);
    line("Bonus_Loaded", p.Bonus_Loaded ? 1 : 0);
    line("Domain_Name_Mode", p.Domain_Name_Mode ? 1 : 0);
    line("IMS_Defaults_Ready", p.IMS_Defaults_Ready ? 1 : 0);
    line("Bonus_Defaults_Ready", p.Bonus_Defaults_Ready ? 1 : 0);
    line("Ended", ended ? 1 : 0);
    // QSaveFile writes to a temporary file and replaces workingState only on commit(). A failed
    // open or a short write leaves it uncommitted, and the previous file stays whole.
    QSaveFile f(s.paths.workingState);
    if (f.open(QIODevice::WriteOnly) && f.write(text) == text.size())
        f.commit();
}

std::optional<KeptState> Read_Kept_State(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A few short lines; anything longer is not a state file.
    const QByteArray bytes = f.read(4096);
    // Fields start at the struct's defaults, so a key missing from the file keeps its default.
    KeptState k;
    const auto number = [](const QByteArray& v, int low, int high, int fallback) {
        bool ok = false;
        const int n = v.trimmed().toInt(&ok);
        // Out-of-range and unparsable values both give the fallback. For example, "Zone= 12" trims
        // to 12, which is outside 0..8, so Zone is 0; "ChassisID=abc" fails toInt and gives 0.
        return ok && n >= low && n <= high ? n : fallback;
    };
    // Lines without '=' are skipped and unknown keys match no branch, so line order and extra
    // lines do not matter. A repeated key keeps its last value.
    for (const QByteArray& raw : bytes.split('\n')) {
        const qsizetype eq = raw.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = raw.left(eq).trimmed();
        const QByteArray v = raw.mid(eq + 1);
        if (key == "ChassisID")
            k.ChassisID = number(v, 0, 255, 0);
        else if (key == "PTCNVRAMver")
            k.PTCNVRAMver = number(v, 0, 255, 255);
        else if (key == "Zone")
            k.Zone = number(v, 0, 8, 0);
        else if (key == "MenuItemZero")
            k.MenuItemZero = number(v, 0, 255, 0);
        else if (key == "Install_Loaded")
            k.Install_Loaded = number(v, 0, 1, 0) == 1;
        else if (key == "Bonus_Loaded")
            k.Bonus_Loaded = number(v, 0, 1, 0) == 1;
        else if (key == "Domain_Name_Mode")
            k.Domain_Name_Mode = number(v, 0, 1, 0) == 1;
        else if (key == "IMS_Defaults_Ready")
            k.IMS_Defaults_Ready = number(v, 0, 1, 0) == 1;
        else if (key == "Bonus_Defaults_Ready")
            k.Bonus_Defaults_Ready = number(v, 0, 1, 0) == 1;
        else if (key == "Ended")
            k.ended = number(v, 0, 1, 0) == 1;
    }
    return k;
}

} // namespace tavro
