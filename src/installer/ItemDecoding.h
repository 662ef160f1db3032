#pragma once
// How one stored menu-item value reads in the Installer Menu window's controls: which
// option it switches on, and the numbers packed items show.
namespace tavro {

// The member index switched on for a stored value of an option-group item: #20 the IR mode
// in bits 4..5; #27, #35, #87, #93 the low two bits; #113 the low three bits; #99 the
// automatic levels 201, 202 and 255 as members 0, 1 and 2; any other item (and a bonus
// row, item 0) the value itself.
int Option_Member(int item, int value);

// Number of bed numbers item #20 offers for its IR mode 0..3 (2, 9, 8, none).
int IR_Bed_Count(int mode);

// The start channel item #4 shows for a channel number: the low part plus 250 for each
// step of the high part in bits 6..7 of item #6.
int Start_Channel_Shown(int value4, int value6);
// The minor number item #104 shows: the low part plus 256 times bits 0..5 of item #6.
int Start_Minor_Shown(int value104, int value6);

// The volume the TV displays for a 0..63 volume slider position: position x 100 / 63,
// rounded to the nearest whole number.
int Displayed_Volume(int position);

} // namespace tavro
