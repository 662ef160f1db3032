#pragma once
// A profile in words: for every menu item a chassis has and every bonus frame, the text the
// Installer Menu window shows for the stored value, and whether the window marks it as
// differing from the chassis default; the lines print the profile's view (ProfileView.h).
// The command-line tool and the File Manager describe TLX profile packets with it; the
// window's loader takes its texts (chassis captions, entries left after a chassis' removals,
// the words of #4, #119 and #121) from the functions below, so that the window and the words
// cannot tell a value differently.
//
// Line format, `<label>: <meaning>` and " *" when the value differs:
//   option group      the caption of the option switched on ("TV always ON"); a member under a
//                     heading adds it in brackets ("Control w/ Volume (Line Output)"); an option
//                     the chassis hides "<caption> (hidden, value 3)"; no such option
//                     "no option (value 7)"
//   combo, list       the entry shown ("2.5 seconds"); none "no entry (value 37)", for the
//                     start channel and minor number "no entry (channel 300)", "(minor 1300)"
//   slider            the position ("40"); the volume sliders #7, #8, #9 with the volume the
//                     TV displays ("32 (51 %)"), and for #7 and #8 above the maximum #9
//                     " (above the maximum 16)" ("20 (32 %) (above the maximum 16)"); #7 at
//                     255 "Use Last Volume", #120 at 0
//                     "Disabled"; a position beyond the slider "out of range (value 100)"
//   check-box group   the captions of the checked boxes the chassis shows, in member order,
//                     joined by ", "; "none checked" when none is
//   packed items      the parts the window shows enabled, joined by ", ": the option's
//                     caption, a check box's caption when checked (" (grey)" added when it
//                     shows grey), list entries as text, numbers after the label beside them
//                     ("Multi-code 1, Bed Number 5", "Manual Dynamic 150")
//   bonus frames      addresses as dotted octets, ports and numbers as one number, the domain
//                     name's text, offsets as the frame shows them (ten times the position),
//                     option captions after their sub-frame's title, the enabled Media Share
//                     parts and the checked apps by their captions ("none enabled",
//                     "none checked")
#include "installer/MenuCatalogue.h"
#include "shell/Session.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace tavro {

// One line of a profile in words: "<label>: <meaning>", followed by " *" when `differs`.
struct WordsLine {
    QString id;            // what the line is about, the same in every file: "#4" for item 4, "bonus 3" for bonus frame 3
    QString label;         // "#4 <Index text>" (Index_Text), or the bonus frame's title as the window shows it
    QString meaning;       // the words of the stored value, as the window shows them
    bool differs = false;  // the window would mark the value as differing from the chassis default
};

struct ProfileWords {
    bool registered = true;         // false: the chassis has no templates of its own (unregistered)
    std::vector<WordsLine> items;   // menu items active on the chassis that have a control, in item order
    std::vector<WordsLine> bonus;   // bonus frames of the profile, in frame order (empty without bonus data)
};

// The words of one line as `show` prints it: label, ": ", meaning, and " *" when it differs.
QString Words_Line_Text(const WordsLine& line);

// A profile packet of a TLX file: `profile` is the profile bytes (MenuItemZero, then items 1..127; a short packet has
// fewer items), `bonusRecords` the category records of the profile's bonus packet when it has one (the bytes after
// ChassisID, PTCNVRAMver and Zone). Templates as "<<" gives them to the window (Find_Chassis_Templates),
// without any message.
//
// The values are those the Installer Menu window shows after the profile is taken from the
// configuration list: an item the packet lacks, or one the chassis does not have, holds its
// default; a byte 27 of 254 reads 2 while the chassis has item #27. A chassis without
// templates of its own is told with the generic templates and no marks, as the window shows
// it (`registered` false).
ProfileWords Describe_Profile_Packet(const Session& s, int chassis, int version, QByteArrayView profile,
                                     std::optional<QByteArrayView> bonusRecords = std::nullopt);

// The name the words give an item for its frame caption: the catalogue's Index wording while
// the caption is the built-in title, else the chassis' caption in plain form (as the window's
// Index entry shows it); without a caption the catalogue's Index wording. The words keep the
// Index wording where the window's entry shows the built-in frame title, so that what
// `show` and `diff` print stays the same from release to release.
QString Index_Text(int item, const std::optional<QString>& caption);

// ---- texts the Installer Menu window shows, shared by its loader and the words ----

// Piece `position` of a chassis' comma-separated OptCaption: the caption it gives member
// (or entry) `position`; empty when it gives none, and the built-in one stays.
QString Caption_Piece(const QString& optCaption, int position);

// The caption member `m` of a group shows (mnemonic form) with the chassis' OptCaption.
QString Member_Caption(const im::Member& m, const QString& optCaption);

// The members of a group (by their indexes) that a chassis' OptDisable hides, and whether it
// names a number outside the group's lowest to highest index (the item lacks its secondary
// part). A number inside that span that is no member hides nothing.
struct DisabledOptions {
    std::vector<int> hidden;
    bool outside = false;
};
DisabledOptions Disabled_Options(const std::vector<int>& memberIndexes, const QString& optDisable);

// The positions removed from a list of `count` entries, one after the other, for a chassis'
// OptDisable: each counts after the removals before it; a position beyond the list at its
// turn removes nothing and is left out.
std::vector<int> Removal_Positions(int count, const QString& optDisable);
// The entries left of `entries` after the chassis' captions (OptCaption, by position) and
// removals (OptDisable), as the window lists them.
std::vector<im::Entry> Chassis_Entries(std::vector<im::Entry> entries, const QString& optCaption,
                                       const QString& optDisable);

// The channels 136..999 the start-channel list gains while #103 is "Virtual" (0); none in
// "Physical".
std::vector<im::Entry> Virtual_Start_Channels(int item103);

// The start channel's text for #4 with #6: "Aux Input" (0), "IP Channel" (253), "Last Channel"
// (255), otherwise the channel number.
QString Start_Channel_Text(int item4, int item6);
// #119's text: "Disabled" (0), "Auto Search" (255), 253 "IP Domain Name" while the server is
// given by name, else "IP Address"; otherwise the channel number.
QString Data_Channel_Text(int item119, bool domainName);
// #121's hour text: the hour below 128, else "OFF".
QString Wake_Hour_Text(int item121);

// The control that shows bonus row (category, position), array members as `name(index)`;
// empty when the row has none.
QString Bonus_Control(int category, int position);

} // namespace tavro
