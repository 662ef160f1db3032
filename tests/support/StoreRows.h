#pragma once
// Plain channel rows written straight into a database, for tests of the store operations.
#include "support/TestSupport.h"

#include <string>

namespace tavro::test {

inline void addRFRow(const QString& db, int logical)
{
    exec(db, "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) "
             "VALUES (" + std::to_string(logical) + ", 3, 3, 1, 'News', 255, '', '', '')");
}

inline void addIPRow(const QString& db, int logical)
{
    exec(db, "INSERT INTO IP_Channel_Map (Logical, label, logo_num, logo_text, Attrib, RestrictZones, Broadcast, IP_Addr, "
             "Port_Addr, Prog_Num, Src_Addr) VALUES (" + std::to_string(logical) +
                 ", 'Films', 255, '', 'O', '', 'UDP', '239.1.1.10', 5000, 1, '0.0.0.0')");
}

} // namespace tavro::test
