#pragma once
// The couplings between Installer Menu items, in one place: which item, bonus frame or
// starting aux source is offered while which controlling item shows what (one table of named
// enablers), the number an item is compared with its default as when another item carries
// part of it, and the start channel that items #4 and #6 carry together. The Installer Menu
// window paints availability from the table, its default marks and a profile's view follow
// it, and the modified-value count applies it with a few rules of its own (ItemCouplings).
#include "installer/CoupledValues.h"

#include <functional>
#include <optional>
#include <vector>

namespace tavro {

// Profile values by item number: [n] is item n (0 = MenuItemZero); an item the profile lacks
// has no value.
using ItemValues = std::vector<std::optional<int>>;
// The value of item `n`, or nothing.
std::optional<int> Item_Value(const ItemValues& values, int n);

// What item #4 makes of the start: the last channel (255) or an IP channel (253), the aux
// input (0), or a channel of the list (any other value).
enum class StartChannel { None, AuxInput, Channel };
StartChannel Start_Channel_Kind(int item4);

// The start minor number the profile carries: #104 in bits 0..7, bits 0..5 of #6 above them.
int Start_Minor_Number(int item104, int item6);

// The start channel number of a channel start: #4 plus 250 for each step of #6's bits 6..7.
int Start_Channel_Number(int item4, int item6);
// The bytes of a start channel (1..999) and minor number: #4, and #6 with the channel's
// high part in bits 6..7 and bits 8..13 of the minor number in bits 0..5.
struct StartChannelBytes {
    int item4 = 0;
    int item6 = 0;
};
StartChannelBytes Start_Channel_Bytes(int channel, int minor);

// ---- what coupled items offer ----

// What a coupling offers or withdraws: a menu item, a bonus frame, or some of the starting aux
// sources (members of item #46's option group).
enum class Offers { Item, BonusFrame, AuxSources };

// How a dependent shows while it is withdrawn: greyed (frame disabled, mark hidden, Index
// entry in the unavailable look), or only disabled with its mark hidden (its Index entry
// keeps its look).
enum class Withdrawn { Greyed, Disabled };

// What a controlling item shows, as a number its enablers read: #4 its StartKind, #119 its
// DataChannelKind, #121 the wake hour (128 "OFF"), #40 and #93 the option chosen (0
// "Disabled").
using ShowsTest = bool (*)(int shown);

// One coupling: `dependent` (and, for aux sources, those `members` of it) is offered only
// while `controller` shows what `offers` accepts. A dependent with several enablers is
// offered while every one of them offers it; the dependents of a controller that is itself
// withdrawn are withdrawn with it.
struct Enabler {
    const char* name;
    Offers kind;
    int dependent;              // item or frame number (aux sources: 46)
    std::vector<int> members;   // aux sources only
    int controller;             // the item whose shown state decides
    ShowsTest offers;
    Withdrawn look;
};

// The table, in the order the window paints a controller's dependents.
const std::vector<Enabler>& Item_Enablers();

// What `controller` shows, as its enablers read it, for the text its control shows; nothing
// for a text its list does not hold (such a text offers and withdraws nothing).
std::optional<int> Shown_State(int controller, const QString& text);
// The text a controller's control shows while the chassis lacks the item: #4 "Last Channel",
// #119 "Disabled"; nothing for the others.
std::optional<QString> Shown_While_Inactive(int controller);

// What a stored value of #4 or #119 shows: #4 255 "Last Channel", 0 "Aux Input", 253 "IP
// Channel", any other a channel; #119 0 "Disabled", 253 "IP Address" (or "IP Domain Name"
// with `domainName`), any other an RF data channel.
int Start_Shown(int item4);
int Data_Channel_Shown(int item119, bool domainName = false);
// What a stored value of any controller shows (#121, #40 and #93: the value itself).
int Shown_From_Value(int controller, int value);

// What each controller shows; nothing: the controller restricts nothing.
using ShownStates = std::function<std::optional<int>(int controller)>;

// Whether a dependent is offered given what the controllers show: every enabler of it whose
// controller shows something offers it, and that controller is itself offered. `member`
// names one aux source of #46 (kind AuxSources), which is offered only while #46 is.
bool Is_Offered(Offers kind, int dependent, const ShownStates& shown, int member = -1);

// Whether `controller` showing `shown` offers `dependent` by its own enablers (no others).
bool Offered_By(Offers kind, int dependent, int controller, int shown);

// Whether any enabler names the item as its controller.
bool Is_Controller(int item);

// ---- compared values ----

// An item compared with its default as a number that takes part of it from another item, the
// carrier: #104 (start minor) with bits 0..5 of #6 above its own eight bits.
struct CarriedValue {
    int item;
    int carrier;
    int (*compared)(int value, int carrierValue);
};
const CarriedValue* Carried_Value(int item);

// ---- the count's walk ----

// Walks a profile's active items in MenuNum order and says, item by item, what is compared
// with the item's default, applying the enablers above and the transformation of a carried
// value. The count reads the couplings by its own rules where they differ from the window's:
// - a controller counts by the value the walk read from it as an active item; one not read
//   restricts nothing, except #4, which counts as "Last Channel" until it is read (as the
//   window shows an inactive #4), so that #46 and #104 count only after it;
// - a controller numbered after its dependent (#119 for #98) counts by its stored value,
//   active or not, and by "Disabled" when it has none;
// - a controller read while it is itself withdrawn (#121 with #119 at 0) withdraws its own
//   dependents (#122); one not read passes nothing on.
class ItemCouplings {
public:
    // The value to compare with item `menuNum`'s default, or nothing when the item does not
    // count: #46 only with the aux-input start, #98 only while #119 is not 0, #104 (as
    // Start_Minor_Number) only with a channel start, #121 only while #119 is not 0, #122 only
    // while #121 is on (below 128) and #119 is not 0.
    std::optional<int> Compared_Value(int menuNum, int value, const ItemValues& values);

    // The marks items #4 and #119 leave for the bonus categories, the count's own rule: a
    // category counts while the frame it fills would be offered, category 3 (the start IP
    // channel, frame 8) while #4 is 253, categories 2 and 8 (the server, frames 6, 7 and 13)
    // while #119 is 253. Both hold until the item is read.
    bool Start_IP_Channel_Counts() const { return item4Mark_; }
    bool Server_Counts() const { return item119Mark_; }

private:
    struct Read {
        int item;
        int shown;
        bool offered;
    };
    std::vector<Read> read_; // the controllers read so far
    bool item4Mark_ = true;
    bool item119Mark_ = true;
};

} // namespace tavro
