#pragma once
// Reading a TLX file into the file image, checking every packet, and the items of the
// "TLX File Contents" view with their list keys, texts and modified-value counts.
#include "shell/Session.h"
#include "format/Packets.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavro {

// A report the window shows in a warning box with an OK button (the command-line tool
// prints "title: text").
struct TlxReport {
    QString title;
    QString text;
};

// "Corrupted File": "TLX file data is corrupt. Data not valid in Packet " + type ...
TlxReport Corrupted_File_Report(int packetType);
// "Invalid Category Structure": "This TLX file structure is not recognized. Packet " ...
TlxReport Invalid_Category_Report(int packetType, int category);

// Checks s.tlx.File_Image packet by packet: sets the packet count and the type-10 and
// type-11 marks. A bad file gives its report and leaves a packet count of 0 and both marks
// clear. Besides the rules of each type, a file shorter than the magic, a packet whose frame
// or data runs past the end, a profile packet too short to hold its chassis, version (and
// zone) and a category record running past its packet are corrupt.
std::optional<TlxReport> Check_TLX_File(Session& s);

struct TlxOpen {
    // Empty: accepted, but the file holds the three letters and no packet.
    enum Status { Listed, Unreadable, Rejected, Empty } status = Listed;
    // Rejected: the check's report; Unreadable: why the file cannot be read; Empty: that the
    // file holds no items.
    TlxReport report;
};

// The largest TLX file read, far beyond any real one. The format bounds a file: its channel
// maps and profiles take at most 32,767 bytes, and the TV Setup Menu packets that come on top
// at most 65,540 bytes each (a 16-bit data length and five bytes of frame), room here for one
// for each of the 256 chassis IDs.
inline constexpr qint64 kMaxTLXFileBytes = 32'767 + 256LL * 65'540;

// Reads `path` whole into the file image and checks it; its name without folder becomes the
// open TLX file's name. A file that cannot be read, is not a regular file or is larger than
// kMaxTLXFileBytes changes nothing.
TlxOpen Open_TLX_File(Session& s, const QString& path);

// New: no open file (empty name, packet count 0).
void New_TLX_File(Session& s);

// One item of the contents view.
struct ContentsItem {
    QString key;  // list key: "1 0 255", or type, chassis, version, zone
    QString text;
    int type = 0;
    int chassis = 0;
    int version = 255;
    int zone = 0;
    qsizetype offset = -1; // where the item's packet starts in the file image
};

// A chassis-76 TV reads its type-11 profile: the contents view leaves out its type-3 and
// type-5 packets when the image holds a type-11 packet, and its type-6 packets always.
bool Hidden_Legacy_Packet(const tlx::Frame& f, bool imageHasType11);

// The items of the contents view in view order, from the first packet-count packets of
// the image. A packet count of 0 also empties the open file's name. Model lookups may show
// their warnings through s.ui; a profile byte 27 of 254 that counts as 2 becomes 2 in the
// image.
std::vector<ContentsItem> TLX_File_Contents(Session& s);

} // namespace tavro
