#pragma once
// Channel-map rows read from the working, list and report databases, and the texts they
// show. The row and the encodings of its fields are the format's (format/ChannelFields.h).
#include "format/ChannelFields.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavro {

enum class MapKind { RF = 1, IP = 2 };

// Every row of an RF-shaped (`RF_Channel_Map`, `RPT_RF_Map`) or IP-shaped
// (`IP_Channel_Map`, `RPT_IP_Map`) table, in ascending logical channel order.
std::vector<ChannelRow> Read_RF_Rows(const QString& dbPath, const QString& table = QStringLiteral("RF_Channel_Map"));
std::vector<ChannelRow> Read_IP_Rows(const QString& dbPath, const QString& table = QStringLiteral("IP_Channel_Map"));

// The row of one logical channel of a working map (`RF_Channel_Map`, `IP_Channel_Map`), or
// nothing.
std::optional<ChannelRow> Read_Channel(const QString& dbPath, MapKind kind, int logical);

// The texts a row shows in a map list or a report line, one per column: the logical
// channel, then RF: `Physical`, `Major`, `Minor`; IP: `Broadcast`, `IP_Addr`, `Port_Addr`,
// `Prog_Num`, `Src_Addr`; then label, icon text, `Attrib` and `RestrictZones`.
QStringList Cell_Texts(MapKind kind, const ChannelRow& r);

// The description part of an icon's display text ("12 - Marine Weather" gives
// "Marine Weather"): the text between the first hyphen and the next one (or the end),
// trimmed; empty without a hyphen.
QString Icon_Description(const QString& logoText);

} // namespace tavro
