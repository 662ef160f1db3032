#pragma once
// Channel-map rows as the working, list and report databases store them.
#include <QString>

#include <vector>

namespace tavro {

struct ChannelRow {
    int Logical = 0;
    // RF channels
    int Physical = 0;
    int Major = 0;
    int Minor = 0;
    // IP channels
    QString Broadcast;
    QString IP_Addr;
    long Port_Addr = 0;
    long Prog_Num = 0;
    QString Src_Addr;
    // both
    QString label;     // as stored: trimmed text NUL-padded to 17 characters
    int logo_num = 255;
    QString logo_text;
    QString Attrib;
    QString RestrictZones;
};

// Every row of an RF-shaped (`RF_Channel_Map`, `RPT_RF_Map`) or IP-shaped
// (`IP_Channel_Map`, `RPT_IP_Map`) table, in ascending logical channel order.
std::vector<ChannelRow> Read_RF_Rows(const QString& dbPath, const QString& table = QStringLiteral("RF_Channel_Map"));
std::vector<ChannelRow> Read_IP_Rows(const QString& dbPath, const QString& table = QStringLiteral("IP_Channel_Map"));

// A stored label or icon text as shown: up to the first NUL, blanks trimmed.
QString Display_Text(const QString& stored);

} // namespace tavro
