#pragma once
// Every packet of a TLX file as JSON, for people who need to see inside a file: offset,
// type, length, whether the checksum is good, chassis, version and zone, and the decoded
// channel entries, profile bytes, category records, Wi-Fi entries or setup bytes. Works on
// any bytes: a packet that runs past the end is shown as incomplete and ends the walk.
#include "tlx/TlxRead.h"

#include <QByteArray>
#include <QJsonObject>
#include <QTextStream>

#include <optional>

namespace tavro {

// `check` is the report of Check_TLX_File for the same bytes, or nothing when it passed.
QJsonObject Dump_TLX_File(const QByteArray& image, const std::optional<TlxReport>& check);

// The same document as indented JSON text, written packet by packet: the memory it takes
// does not grow with the number of packets.
void Write_TLX_Dump(QTextStream& out, const QByteArray& image, const std::optional<TlxReport>& check);

} // namespace tavro
