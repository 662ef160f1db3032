#include "configlist/LastRun.h"

#include "installer/ChassisTemplates.h"
#include "installer/WorkingStore.h"
#include "store/Db.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavro {

namespace {

// The run-wide values of a working store as `kept` and its rows say.
void takeState(Session& s, const KeptState& kept)
{
    {
        SQLite::Database work = db::openRead(s.paths.working);
        const auto count = [&](const char* table) {
            SQLite::Statement q(work, std::string("SELECT count(*) FROM ") + table);
            q.executeStep();
            return q.getColumn(0).getInt();
        };
        s.store.RF_Count = count("RF_Channel_Map");
        s.store.RF_Present = s.store.RF_Count > 0;
        s.store.IP_Count = count("IP_Channel_Map");
        s.store.IP_Present = s.store.IP_Count > 0;
        SQLite::Statement wifi(work, "SELECT count(WiFiZone) FROM WiFi");
        wifi.executeStep();
        s.store.WiFi_Present = wifi.getColumn(0).getInt() > 0;
    }
    ProfileState& p = s.profile;
    p.ChassisID = kept.ChassisID;
    p.PTCNVRAMver = kept.PTCNVRAMver;
    p.Zone = kept.Zone;
    p.MenuItemZero = kept.MenuItemZero;
    if (kept.Install_Loaded || kept.ChassisID != 0)
        Get_Chassis_Template(s, kept.ChassisID, kept.PTCNVRAMver);
    p.Install_Loaded = kept.Install_Loaded;
    p.Bonus_Loaded = kept.Bonus_Loaded;
    p.Domain_Name_Mode = kept.Domain_Name_Mode;
    p.IMS_Defaults_Ready = kept.IMS_Defaults_Ready;
    p.Bonus_Defaults_Ready = kept.Bonus_Defaults_Ready;
    s.project.Project_Title.clear();
    s.project.Project_Current = false;
}

// The kept store is a working database a run wrote: a write a crash cut off is rolled back
// before anything reads it.
bool keptStoreUsable(const QString& path)
{
    try {
        SQLite::Database db = db::openRecovering(path);
        for (const char* t : {"RF_Channel_Map", "IP_Channel_Map", "Install", "Bonus", "WiFi"})
            if (!db::findTable(db, QString::fromLatin1(t)))
                return false;
        return true;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

} // namespace

UnlistedWork Last_Run_Work(const Session& s)
{
    if (!QFileInfo(s.paths.lastWorking).isFile())
        return {};
    const std::optional<KeptState> kept = Read_Kept_State(s.paths.lastState);
    if (kept && kept->ended)
        return {};
    if (!keptStoreUsable(s.paths.lastWorking))
        return {};
    // The kept store looked at as a working store of its own, quietly (the lookups' warnings
    // come when it is restored) and without the state file it would otherwise write.
    SilentPrompter silent;
    Session quiet(s);
    quiet.ui = &silent;
    quiet.paths.working = s.paths.lastWorking;
    quiet.paths.workingState.clear();
    try {
        takeState(quiet, kept.value_or(KeptState{}));
        return Unlisted_Work(quiet, Clearing::WorkingStore);
    } catch (const SQLite::Exception&) {
        return {};
    }
}

QString Restore_Last_Run(Session& s)
{
    QFile from(s.paths.lastWorking);
    if (!from.open(QIODevice::ReadOnly))
        return QStringLiteral("The kept working database cannot be read (%1).").arg(from.errorString());
    const QByteArray bytes = from.readAll();
    QSaveFile to(s.paths.working);
    if (!to.open(QIODevice::WriteOnly) || to.write(bytes) != bytes.size() || !to.commit())
        return QStringLiteral("The working database cannot be written (%1).").arg(to.errorString());
    takeState(s, Read_Kept_State(s.paths.lastState).value_or(KeptState{}));
    Keep_Profile_State(s);
    return {};
}

} // namespace tavro
