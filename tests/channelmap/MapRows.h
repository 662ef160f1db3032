/*
 * Adds rows to the RF and IP channel-map tables in a session's working database for window tests,
 * then brings the store's count and presence flags in line with the table. RFRow and IPRow give
 * every column except the logical number a default, so a test sets only what it checks. Each add
 * builds one INSERT by joining text, with text columns passed through quoted. The session's
 * working database must already hold both tables before add is called.
 */
#pragma once
// Rows of the working maps for window tests, with the counts the store keeps for them.
#include "shell/Session.h"
#include "support/TestSupport.h"

#include <QString>

#include <ostream>
#include <string>

// Readable test output for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace tavro::test {

// The logical number has no default and must be set by each test; the other fields are
// RF_Channel_Map columns, in insert order.
struct RFRow {
    int logical;
    int physical = 3, major = 3, minor = 1;
    std::string label = "News";
    int logo = 255;
    std::string logoText = "";
    std::string attrib = "O";
    std::string zones = "";
};

// Broadcast, address, port, program and source follow the same pattern for IP_Channel_Map.
struct IPRow {
    int logical;
    std::string type = "UDP", ip = "239.1.1.10";
    int port = 5000, prog = 1;
    std::string src = "0.0.0.0";
    std::string label = "Films";
    int logo = 255;
    std::string logoText = "";
    std::string attrib = "O";
    std::string zones = "";
};

// Doubles each single quote and wraps the result in single quotes, as SQL literals need: O'Neil
// becomes 'O''Neil', and an empty text becomes ''.
inline std::string quoted(const std::string& s)
{
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

inline void add(Session& s, const RFRow& r)
{
    exec(s.paths.working,
         "INSERT INTO RF_Channel_Map (Logical, Physical, Major, Minor, label, logo_num, logo_text, Attrib, RestrictZones) "
         "VALUES (" + std::to_string(r.logical) + ", " + std::to_string(r.physical) + ", " + std::to_string(r.major) + ", " +
             std::to_string(r.minor) + ", " + quoted(r.label) + ", " + std::to_string(r.logo) + ", " + quoted(r.logoText) +
             ", " + quoted(r.attrib) + ", " + quoted(r.zones) + ")");
    // The count is read back from the table after the insert rather than incremented, so it also
    // includes rows that were there before any add.
    s.store.RF_Count = static_cast<int>(scalar(s.paths.working, "SELECT count(*) FROM RF_Channel_Map"));
    s.store.RF_Present = true;
}

inline void add(Session& s, const IPRow& r)
{
    exec(s.paths.working,
         "INSERT INTO IP_Channel_Map (Logical, Broadcast, IP_Addr, Port_Addr, Prog_Num, Src_Addr, label, logo_num, logo_text, "
         "Attrib, RestrictZones) VALUES (" + std::to_string(r.logical) + ", " + quoted(r.type) + ", " + quoted(r.ip) + ", " +
             std::to_string(r.port) + ", " + std::to_string(r.prog) + ", " + quoted(r.src) + ", " + quoted(r.label) + ", " +
             std::to_string(r.logo) + ", " + quoted(r.logoText) + ", " + quoted(r.attrib) + ", " + quoted(r.zones) + ")");
    s.store.IP_Count = static_cast<int>(scalar(s.paths.working, "SELECT count(*) FROM IP_Channel_Map"));
    s.store.IP_Present = true;
}

} // namespace tavro::test
