#pragma once
// A working store with something in every part a project file's Open replaces or keeps: an
// RF and an IP channel, a Wi-Fi zone, a bonus value and a menu value, with the run-wide
// counts that go with them.
#include "support/TestSupport.h"

namespace tavro::test {

inline void putWorkingState(Session& s)
{
    exec(s.paths.working,
         "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) "
         "VALUES (40, 40, 40, 1, 'Old', 255, '', '', '_ 2 _ _ _ _ _ _');"
         "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, label, logo_num, logo_text, "
         "Attrib, RestrictZones, Src_Addr) VALUES (500, 'UDP', '239.1.1.1', 5000, 1, 'Films', 255, '', '', '', '0.0.0.0');"
         "INSERT INTO WiFi VALUES (1, 'Guest', 0, '');"
         "UPDATE Bonus SET CateVal = 99 WHERE CategoryID = 1;"
         "UPDATE Install SET InsVal = 77 WHERE MenuNum = 9;");
    s.store = {1, 1, true, true, true, false, false};
    s.profile.Bonus_Loaded = true;
}

} // namespace tavro::test
