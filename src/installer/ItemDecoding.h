#pragma once
// How one stored menu-item value reads in the Installer Menu window's controls: which
// option it switches on, and the numbers packed items show.
#include <QString>

#include <optional>
#include <vector>

namespace tavro {

// The numbers of a chassis' comma-separated OptDisable text, in order; pieces that are not
// numbers are passed over.
std::vector<int> Option_Numbers(const QString& text);

// The member index switched on for a stored value of an option-group item: #20 the IR mode
// in bits 4..5; #27, #35, #87, #93 the low two bits; #113 the low three bits; #99 the
// automatic levels 201, 202 and 255 as members 0, 1 and 2; any other item (and a bonus
// row, item 0) the value itself.
int Option_Member(int item, int value);

// Number of bed numbers item #20 offers for its IR mode 0..3 (2, 9, 8, none).
int IR_Bed_Count(int mode);

// The start channel and minor numbers items #4 and #104 show with item #6 are the item
// rules' Start_Channel_Number and Start_Minor_Number (installer/ItemRules.h).

// The volume the TV displays for a 0..63 volume slider position: position x 100 / 63,
// rounded to the nearest whole number.
int Displayed_Volume(int position);

// The maximum volume (#9) that a start volume (#7) or minimum volume (#8) lies above: the TV
// takes the maximum instead, without a word. Nothing while the volume is at most the maximum,
// and for a value beyond the 0..63 sliders ("Use Last Volume", #7 at 255, among them).
std::optional<int> Volume_Above_Maximum(int volume, int maximum);

} // namespace tavro
