#pragma once
// What the Installer Menu window shows of a profile after it is taken from the configuration
// list, computed in the core: for every menu item the chassis has with a control, its label
// (the Index entry's wording), the words of the value as its controls show it, and whether
// its default mark shows; the same for every bonus frame the chassis has. It is built from
// the profile's bytes (and its bonus records), the chassis templates "<<" takes
// (Find_Chassis_Templates) and the catalogue, with the loader's rules and the couplings of
// the marks. The words of a profile (ProfileWords) print it.
//
// An item whose words do not follow its control's kind is told by its row of the item rules
// (installer/ItemRuleTable), the same row that says how the window shows it
// (installer/ItemPaint); the bonus frames are told by installer/BonusView.
#include "shell/Session.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace tavro {

struct ItemView {
    int item = 0;
    QString label;     // "#4 <Index text>"
    QString meaning;   // the value as the item's controls show it
    bool mark = false; // the default mark shows (never for an unregistered chassis)
};

struct FrameView {
    int frame = 0;
    QString label;     // the frame's title as the window shows it
    QString meaning;   // the values as the frame's controls show them
    bool mark = false;
};

struct ProfileView {
    bool registered = true;         // false: the chassis has no templates of its own
    std::vector<ItemView> items;    // in item order
    std::vector<FrameView> frames;  // in frame order; empty without bonus records
};

// `profile` is the profile bytes (MenuItemZero, then items 1..127; a short packet has fewer;
// item zero is not read: no control shows it),
// `bonusRecords` the category records of the profile's bonus packet when it has one.
ProfileView Profile_View(const Session& s, int chassis, int version, QByteArrayView profile,
                         std::optional<QByteArrayView> bonusRecords = std::nullopt);

} // namespace tavro
