#pragma once
// Writing the configuration list (the list database) to a TLX file: each list table becomes
// its packets, the packets become one file image sized before it is filled, and the image
// is written in one piece through QSaveFile, so an existing file is replaced only by a
// complete new one.
#include "shell/Session.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tavro {

// A file image with what the readers keep beside it.
struct TlxImage {
    QByteArray bytes;
    int packetCount = 0;
    bool hasType10 = false; // holds a type-10 packet
    bool hasType11 = false; // holds a type-11 packet
};

// One packet before framing: its type and its data bytes.
struct TlxPacket {
    int type = 0;
    QByteArray data;
};

// The packets of each list table in file order. They throw tlx::EncodeError, naming the
// row, for a value that cannot be written.
std::vector<TlxPacket> TLX_RF_Channel_Map_Out(Session& s);
std::vector<TlxPacket> TLX_IP_Channel_Map_Out(Session& s, int packetType); // 2 or 10
// Each row, with the type-3 copy right after a zone-0 type-11 row.
std::vector<TlxPacket> TLX_Installer_Menu_Out(Session& s);
// Each row, with the type-4 copy (no category-6 record) right after a zone-0 type-7 row of
// chassis 76.
std::vector<TlxPacket> TLX_Bonus_Menu_Out(Session& s);
std::vector<TlxPacket> TLX_WiFi_Zones_Out(Session& s);
std::vector<TlxPacket> TLX_Setup_Menu_Out(Session& s);

// The channel maps, profiles, bonus and Wi-Fi packets of a file may take at most this many
// bytes, magic included; TV Setup Menu packets come on top.
inline constexpr int kMaxMapsAndProfilesBytes = 32767;

struct TlxBuild {
    TlxImage image;
    QString error; // why the list cannot be written; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The file image of the list database: the Zero Mapped Channels file when List_Has_Items is
// clear (or the list holds nothing to write). Changes no run-wide value.
TlxBuild Build_TLX_Image(Session& s);

// Writes `image` to `fileName` in one piece, replacing an existing file only when the new
// one is complete. Returns why it failed, or an empty text. Only a regular file is replaced
// (after following links): a device, a pipe or a folder is refused and left as it is. A
// replaced read-only file stays read-only. Where the folder is read-only but the file can be
// written, the file is written in place, a copy of the old one kept in `keptFolder` until the
// new one is on the disk (Write_Whole_File). A disk that fills up says so.
QString Write_TLX_File(const QByteArray& image, const QString& fileName, const QString& keptFolder);

// The core of saving: builds the image, writes it to `fileName`, makes it the open TLX
// file (image, packet count, marks, name) and empties the configuration list. Returns why
// it failed, or an empty text; a failure changes nothing but List_Save_Cancelled.
QString Save_List_File(Session& s, const QString& fileName);

} // namespace tavro
