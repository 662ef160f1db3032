#pragma once
// What the bonus frames of the Installer Menu window show of a profile's bonus rows,
// computed in the core from the rows and the chassis' bonus template: per frame whether the
// chassis has it and its title, per control what it shows (a box's text, with the port and
// program numbers read from their two rows; the option switched on and every option's
// caption and whether it is hidden; a slider's position; a combo's entry; the pre-loaded apps
// and which are checked; whether the magic-packet part, the source-address row and each Media
// Share switch are shown). The window's bonus loader paints it; the words of a profile print
// it (Bonus_Frame_Meaning), and their marks come from Bonus_Marks_Shown.
#include "installer/MenuRows.h"
#include "installer/ProfileView.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace tavro {

enum class BonusShows {
    Options, // an option group: `value` is the member switched on, `options` every member
    Slider,  // `value` is the position
    Box,     // a text box: `text`
    Entry,   // a combo box: `value` is the entry's position (none outside the entries)
    Apps,    // the pre-loaded apps' check list: `apps`
    Part,    // a label or sub-frame of the control: enabled when shown, else hidden
};

struct BonusOption {
    int index = 0;   // the member's fixed index
    QString caption; // the chassis' caption (OptCaption) or the built-in one, mnemonic form
    bool hidden = false;
};

struct BonusApp {
    QString caption;  // the row's OptCaption
    int position = 0; // its CateNum, the entry's item data
    bool checked = false;
};

struct BonusControlView {
    QString name; // the design name; an array member as `name(index)`
    BonusShows kind = BonusShows::Part;
    int frame = 0;
    int value = 0;     // Options, Slider, Entry
    QString text;      // Box
    bool shown = true; // false: hidden (an option group: nothing switched on)
    std::vector<BonusOption> options;
    std::vector<BonusApp> apps;
};

struct BonusFrameView {
    int frame = 0;
    QString title;            // the chassis' title, else the built-in one (mnemonic form)
    bool available = false;   // enabled: an active row of a valid category shows in it
    bool entryActive = false; // its Index entry looks active: the frame's own row is active
};

struct BonusView {
    std::vector<BonusFrameView> frames;     // every bonus frame, in frame order
    std::vector<BonusControlView> controls; // the controls the rows fill, in the order first filled
    bool sourceAddress = false;             // the Start IP Channel's source-address row was shown
    // Rows that took their default because defaults were pending, in the order taken.
    std::vector<std::pair<int, int>> defaulted;

    const BonusFrameView* frame(int frame) const;
    const BonusControlView* control(const QString& name) const;
    // Some frame is available (the loader's Bonus_Controls_Shown).
    bool anyAvailable() const;
};

// The view of `rows` (the working rows, or those a profile rebuilds) for the bonus template
// whose keys are `templateKeys` in Category order. With `applyDefaults`, every row of a valid
// category visited takes its default first (and is listed in `defaulted`).
BonusView Bonus_View(std::vector<BonusRow> rows, const std::vector<std::pair<int, int>>& templateKeys,
                     bool applyDefaults = false);

// Frame f's values as its controls show them, in words.
QString Bonus_Frame_Meaning(const BonusView& view, int frame);

// What the bonus marks take from the menu items: the Start IP Channel frame's mark shows
// only while the start channel (#4) is the IP channel; the server frames' marks follow the
// data channel (#119).
struct BonusMarkItems {
    QString startChannel;  // what #4's list shows; empty while the chassis lacks #4
    QString dataChannel;   // what #119's list shows ("Disabled" while the chassis lacks #119)
    bool shownBefore119 = false; // an item before #119 is shown
    bool anyShown = false;       // some item is shown
};

// Whether each bonus frame's mark shows once the profile is loaded into the window.
std::map<int, bool> Bonus_Marks_Shown(const std::vector<BonusRow>& rows,
                                      const std::vector<std::pair<int, int>>& templateKeys, int chassis,
                                      const BonusMarkItems& items);

// One line per available frame, in frame order: its title, its words and its mark (never
// for an unregistered chassis). None without template keys.
std::vector<FrameView> Bonus_Frame_Views(const std::vector<BonusRow>& rows,
                                         const std::vector<std::pair<int, int>>& templateKeys, int chassis,
                                         bool registered, const BonusMarkItems& items);

} // namespace tavro
