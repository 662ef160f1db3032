#pragma once
// Copying items of the open TLX file (the contents view) into the configuration list: the
// packets of the file image become list-database rows in their text forms. The working
// database is not touched.
#include "format/ChannelFields.h"
#include "shell/Session.h"
#include "tlx/TlxRead.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tavro {

// What a copy did, for the window to show.
struct TlxCopy {
    bool copied = false;
    QStringList flashKeys;  // list keys of the items to draw the eye to, in order
    bool setupList = false; // the item is one of the Setup Menu List, not the configuration list
    std::optional<TlxReport> problem; // why nothing was copied
};

// The first type-1 packet into the list's RF_Channel_Map; the first type-10 packet (or,
// when the image has none, the first type-2 packet) into IP_Channel_Map. A map that holds a
// logical channel twice cannot be kept by the list: it is reported and nothing is added.
std::optional<TlxReport> TLX_RF_Channel_Map_In(Session& s);
std::optional<TlxReport> TLX_IP_Channel_Map_In(Session& s);

// The rows the two functions above put into the list, without touching it: the RF map (`ip`
// false) or the IP map of the open file, or the report of a map that holds a channel twice.
struct TlxMapRows {
    std::vector<ChannelRow> rows;
    std::optional<TlxReport> problem;
};
TlxMapRows TLX_Map_Rows(Session& s, bool ip);

// The profile or TV Setup Menu entry of `item`, with its bonus and Wi-Fi packets. The list's
// rows of the profile's key in Installer_Menu, Bonus_Menu and WiFi_Zones are replaced by
// exactly what the file holds for it.
TlxCopy TLX_Profile_In(Session& s, const ContentsItem& item);

// A double click on a contents item: the Zero Mapped Channels message, both maps, or the
// profile or setup entry.
TlxCopy Copy_Contents_Item(Session& s, const ContentsItem& item);

// Copy All: every item in view order, of the map items of type 1 or 2 only the first, and
// no type-3 item that is the legacy copy of a zone-0 type-11 item of the same chassis and
// version (copying it would turn that profile into a zone-less one). Returns the problems
// met; the other items are still copied.
std::vector<TlxReport> Copy_All(Session& s, const std::vector<ContentsItem>& items);

// The command-line import: the items Copy_All copies, all in one transaction, so that the
// list ends either as it was or with the whole file in it, whatever stops the import (a
// problem met, a store error, a kill). A problem leaves the list as it was and is returned;
// a store error throws SQLite::Exception. An import that finds the list in use by another
// waits for it (up to the busy timeout), so two imports into one list give the content of
// one file or the other, never a mixture.
std::vector<TlxReport> Import_TLX_Items(Session& s, const std::vector<ContentsItem>& items);

} // namespace tavro
