#pragma once
// What the map editor does to the working maps, without its controls: which map a chosen
// channel belongs to, the values a row is stored with, the checks of the numeric IP boxes,
// and adding, updating and deleting rows.
#include "channelmap/ChannelMap.h"
#include "shell/Session.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <set>
#include <vector>

namespace tavro {

inline constexpr int kLastLogical = 999; // the editor offers channels 0..999
// The numbers the RF drop-down lists offer.
inline constexpr int kFirstPhysical = 1;
inline constexpr int kLastPhysical = 137;
inline constexpr int kFirstMajor = 1;
inline constexpr int kLastMajor = 999;
inline constexpr int kFirstMinor = 0;
inline constexpr int kLastMinor = 999;

// The editor's tabs: 1 = RF map, 2 = IP map.
inline int Tab_Of(MapKind kind) { return kind == MapKind::RF ? 1 : 2; }
inline MapKind Kind_Of_Tab(int tab) { return tab == 2 ? MapKind::IP : MapKind::RF; }

// Looks channel `channel` up for the editor tab `tab` and returns the tab it opens on: a
// channel held by the other map opens on that map's tab. Leaves Found_RF and Found_IP as
// the editor then reads them.
int Locate_Logical(Session& s, int channel, int tab);

// The `lstLogical` entry chosen after an Add: the next channel while Auto is checked and
// the last channel is not reached, otherwise the same one.
int Next_Logical(bool autoIncrement, int index);

// The icon list's entries: "Select Number", "None", then "0" to "212".
inline constexpr int kLastPictureIcon = 212;
inline const QString kSelectNumber = QStringLiteral("Select Number");
inline const QString kNoneEntry = QStringLiteral("None");
inline constexpr int kIconEntries = kLastPictureIcon + 3; // with "Select Number" first

struct IconValue {
    int logo_num = kNoIcon;
    QString logo_text;
};
// The icon a row is stored with for the selected icon entry. "Select Number", "None" and
// no selection give no icon (255, ""); a number gives that icon and its display text
// (Get_Logo_Text, which reports a number the icon list lacks).
IconValue Icon_Value(Session& s, const QString& entryText);

// The editor's input controls, as texts and states.
struct ChannelInput {
    int logical = 0;
    // RF
    QString physical, major, minor;
    // IP
    QString ipType = QStringLiteral("UDP");
    std::array<QString, 4> ip, src;
    QString port, prog;
    // both
    QString labelText;
    QString iconEntry; // text of the selected icon entry ("" = none)
    Attributes attributes;
    Zones zones{};
};

// The row stored for the input (label, icon, attributes and zones encoded; numbers in their
// decimal value).
ChannelRow Build_Row(Session& s, MapKind kind, const ChannelInput& in);
// The same with the icon already looked up (Icon_Value of `in.iconEntry`).
ChannelRow Build_Row(MapKind kind, const ChannelInput& in, const IconValue& icon);

// What the editor warns about in a channel that it still stores (a TV may be meant to take
// it), against the other channels of its map (`map`; a row of the same logical channel is the
// channel itself). An IP channel: an address that is not multicast (outside 224.0.0.0/4), one
// of the local control block 224.0.0.0/24 (TVs drop it), a source-specific group
// (232.0.0.0/8) without a source address, a source address given for any other group, and an
// address and port another channel already has. An RF channel: a major-minor number another
// channel already has. Each warning is one sentence; none for a channel without doubt.
QStringList IP_Channel_Warnings(const ChannelRow& row, const std::vector<ChannelRow>& map);
QStringList RF_Channel_Warnings(const ChannelRow& row, const std::vector<ChannelRow>& map);

// The numeric boxes of the IP frame.
enum class NumberField { Octet, Port, Program };
long long Field_Maximum(NumberField f);
QString Range_Message(NumberField f);
// The message for a value out of range, or nothing.
std::optional<QString> Check_Number(NumberField f, const QString& text);
// The decimal form of the numeric value ("" gives "0", "007" gives "7").
QString Normal_Number(const QString& text);

// Adds a row to one working map; refuses (returns false, writes nothing) a channel that
// either map holds already. Sets the map's count and presence, and marks the working store
// changed.
bool Add_Channel(Session& s, MapKind kind, const ChannelRow& row);
// Rewrites every field but `Logical` of the row of `row.Logical`. Returns false when the
// map has no such row.
bool Update_Channel(Session& s, MapKind kind, const ChannelRow& row);
// Deletes the row of one channel; the count and presence follow.
void Delete_Channel(Session& s, MapKind kind, int logical);

// The logical channels a map of `dbPath` (the working or the list database) holds.
std::set<int> Map_Logicals(const QString& dbPath, MapKind kind);
// Replaces every row of one map of `dbPath` with `rows`, in one transaction: all or nothing.
// Refuses (returns false, changes nothing) when a row's channel is in the other map of the
// same database or twice in `rows`.
bool Replace_Map_Rows(const QString& dbPath, MapKind kind, const std::vector<ChannelRow>& rows);
// The same for the working map, with its count and presence; the working store is marked
// changed.
bool Replace_Working_Map(Session& s, MapKind kind, const std::vector<ChannelRow>& rows);

} // namespace tavro
