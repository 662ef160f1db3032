#include "installer/WorkingStore.h"

#include "channelmap/WorkingMaps.h"
#include "installer/WorkingProfile.h"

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
}

} // namespace tavro
