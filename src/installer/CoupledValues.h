#pragma once
// The values of the Installer Menu items that pack several controls into one byte, or whose
// number is carried partly by another item: what the Installer Menu window stores for the
// state of their controls, and the parts it reads back. The option member a stored value
// switches on is Option_Member (ItemDecoding.h); the numbers #4 and #104 show are
// Start_Channel_Number and Start_Minor_Number (ItemRules.h).
#include <QString>

#include <optional>

namespace tavro {

// ---- #4 start channel, with its high part and the minor's high bits in #6 ----

enum class StartKind { LastChannel, AuxInput, IPChannel, Channel };

// What an entry of the start-channel list stands for: #4's value (`low`) and the high part
// (`high`: 0, 64, 128 or 192, one step per 250 channels) that goes to bits 6..7 of #6.
struct StartChoice {
    StartKind kind = StartKind::LastChannel;
    int low = 255;
    int high = 0;
};
// "Last Channel" 255, "Aux Input" 0, "IP Channel" 253; a channel 1..999 its number minus 250
// per whole step beyond 250 (251 reads 1 with 64, 999 reads 249 with 192). Nothing for any
// other text (no entry chosen).
std::optional<StartChoice> Start_Channel_Choice(const QString& text);
// #6: bits 8..13 of the start minor number in bits 0..5, plus the start channel's high part.
int Start_Carrier_Value(int minor, int high);
// #104: bits 0..7 of the start minor number.
int Start_Minor_Low(int minor);

// ---- #46 starting aux source, restricted by #40 and #93 ----

// Whether a starting aux source (#46 member 0..8 or 255) can be chosen: none while the start
// channel is not "Aux Input"; an active Auto CAM port takes over "AV 2" (2) and "Last Aux"
// (255), an active Remote Jack Pack "AV 1" (1), "HDMI 1" (3), "RGB 1" (4) and "Last Aux"
// (the enablers of ItemRules).
bool Aux_Source_Available(int member, bool auxStart, bool autoCamActive, bool rjpActive);

// ---- #20 IR control and #27 hospital mode ----

// #20: IR mode (0..2) in bits 4..5, the position of the bed number in bits 0..3, the speaker
// (0 TV, 1 pillow) in bit 6.
struct IrControl {
    int mode = 0;
    int bed = 0;
    int speaker = 0;
};
int IR_Control_Value(const IrControl& ir);
IrControl IR_Control_Parts(int value);

// #27: hospital mode (0..2) in bits 0..1, the pillow-speaker voltage (0..2) in bits 4..5, the
// speaker (0..2) in bits 6..7.
struct HospitalMode {
    int mode = 0;
    int voltage = 0;
    int speaker = 0;
};
int Hospital_Mode_Value(const HospitalMode& h);
HospitalMode Hospital_Mode_Parts(int value);

// ---- sub-option check boxes in spare bits: #35, #87, #93, #113 ----

// The option index plus the check box's bit: #35 and #93 add 4, #87 adds 16, #113 adds 128.
int Sub_Option_Value(int item, int option, bool checked);
// The check box's state a stored value shows: 0 clear, 1 checked, 2 or 3 grey (#87 and #93
// read two bits).
int Sub_Option_Check_State(int item, int value);

// ---- #42 auto input sensing ----

// State of the "All Inputs" box for an input mask: 0 clear (no input), 1 checked (every
// input), 2 grey (some).
int All_Inputs_State(int mask);

// ---- #49 audio menu ----

// Bit 0: the menu is disabled; above it twice the position of the default audio mode.
int Audio_Menu_Value(bool menuDisabled, int modePosition);
bool Audio_Menu_Disabled(int value);
int Audio_Mode_Position(int value);

// ---- #99 back lighting ----

// The value of an automatic choice: "Auto Static" (0) 201, "Auto Dynamic" (1) 202,
// "User Set" (2) 255.
int Backlight_Option_Value(int option);
// Caption beside a manual level: "Manual Static" up to 100, "Manual Dynamic" above.
QString Backlight_Level_Caption(int level);
// Whether choosing an automatic option removes the first level entry before "None" is put in
// front: a list of more than 201 entries for the template named "Default", more than 200 for
// any other. Keeps the list from growing by one "None" per choice.
bool Backlight_Option_Removes_First(int entries, const QString& imTemplate);
// How many entries from the front opening the level list removes: "None" when the list holds
// it (more than 201 entries), and for every template not named "Default" also level 0 while
// more than 200 remain.
int Backlight_Drop_Down_Removals(int entries, const QString& imTemplate);

// ---- #119 data channel ----

enum class DataChannelKind { Disabled, IPAddress, IPDomainName, RF };

// An entry of the data-channel list: the item's value, and the flag stored in bonus row
// (2, 1): 1 when the data does not come over IP.
struct DataChannel {
    DataChannelKind kind = DataChannelKind::Disabled;
    int value = 0;
    int rfFlag = 1;
};
// "Disabled" 0; "IP Address" and "IP Domain Name" 253; "Auto Search" 255 and a channel
// 1..135 its number, both RF. Nothing for any other text.
std::optional<DataChannel> Data_Channel_Choice(const QString& text);

// ---- #121 wake hour ----

// "OFF" 128, an hour 0..23 its number; nothing for any other text.
std::optional<int> Wake_Hour_Value(const QString& text);

} // namespace tavro
