/*
 * Before working data is cleared or replaced, works out which of the RF map, IP map and Installer
 * Menu profile would be lost. It builds a question naming them and asks the user through the
 * session's prompter. A part counts as kept when the configuration list holds it, or when the TLX
 * file last saved in this run holds it. Which parts are checked depends on what the clearing
 * replaces.
 */
#include "configlist/UnlistedWork.h"

#include "installer/ModifiedCount.h"
#include "configlist/Moves.h"

#include <QFileInfo>
#include <QStringList>

#include <SQLiteCpp/SQLiteCpp.h>

namespace tavro {

namespace {

// Held by the list, or by the list as the run's last save wrote it to a TLX file.
bool held(const Session& s, bool (*inList)(const Session&))
{
    if (inList(s))
        return true;
    // Only the check of the saved copy is guarded. An SQLite error from the live list still
    // reaches the caller.
    if (s.paths.savedList.isEmpty() || !QFileInfo(s.paths.savedList).isFile())
        return false;
    Session saved(s);
    saved.paths.list = s.paths.savedList;
    try {
        return inList(saved);
    } catch (const SQLite::Exception&) {
        return false; // a copy that cannot be read holds nothing
    }
}

bool profileChanged(const Session& s)
{
    if (!s.profile.Install_Loaded)
        return false;
    // A loaded profile with no Wi-Fi zones and no modified values has nothing to lose, and the
    // list is not read at all.
    if (!s.store.WiFi_Present && Count_Modified_Working(s).count == 0)
        return false;
    return !held(s, Profile_In_List);
}

QString channels(int n)
{
    // 1 gives "1 channel", and 12 gives "12 channels".
    return n == 1 ? QStringLiteral("1 channel") : QStringLiteral("%1 channels").arg(n);
}

} // namespace

UnlistedWork Unlisted_Work(const Session& s, Clearing clearing)
{
    UnlistedWork w;
    // Taking the maps from the list leaves the profile alone, and the two profile clearings leave
    // the maps alone. So each part is checked only when it is replaced.
    const bool maps = clearing == Clearing::WorkingStore || clearing == Clearing::Exit || clearing == Clearing::MapsFromList;
    const bool profile = clearing != Clearing::MapsFromList;
    if (maps) {
        w.rfMap = s.store.RF_Present && !held(s, RF_Map_In_List);
        w.ipMap = s.store.IP_Present && !held(s, IP_Map_In_List);
    }
    if (profile)
        w.profile = profileChanged(s);
    return w;
}

QString Discard_Question(const Session& s, const UnlistedWork& work, Clearing clearing)
{
    QStringList parts;
    if (work.rfMap)
        parts << QStringLiteral("the RF Channel Map (%1)").arg(channels(s.store.RF_Count));
    if (work.ipMap)
        parts << QStringLiteral("the IP Channel Map (%1)").arg(channels(s.store.IP_Count));
    if (work.profile) {
        const QString model = s.profile.Model_Text.trimmed();
        parts << (model.isEmpty() ? QStringLiteral("the Installer Menu settings")
                                  : QStringLiteral("the Installer Menu settings of %1").arg(model));
    }
    QString action;
    switch (clearing) {
    case Clearing::WorkingStore:
        action = QStringLiteral("New clears");
        break;
    case Clearing::Profile:
        action = QStringLiteral("Loading the template replaces");
        break;
    case Clearing::Exit:
        action = QStringLiteral("Exiting TAVRO loses");
        break;
    case Clearing::MapsFromList:
        action = QStringLiteral("Taking the channel maps from the list replaces");
        break;
    case Clearing::ProfileFromList:
        action = QStringLiteral("Taking the profile from the list replaces");
        break;
    }
    return QStringLiteral("These hold changes that are not in the TAVRO Configuration List:\n\n%1\n\n%2 them. "
                          "Do you want to discard the changes?")
        .arg(parts.join(QLatin1Char('\n')), action);
}

bool May_Clear_Working_Data(Session& s, Clearing clearing)
{
    const UnlistedWork work = Unlisted_Work(s, clearing);
    // With nothing unlisted the clearing goes ahead without a prompt; otherwise only a Yes lets it
    // go ahead.
    if (!work.any())
        return true;
    return s.ui->askBeforeLoss(Discard_Question(s, work, clearing), kDiscardTitle, Buttons::YesNo, Icon::Warning) ==
           Answer::Yes;
}

} // namespace tavro
