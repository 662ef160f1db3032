/*
 * Converts between the texts and control states of the Installer Menu window and the packed values
 * of coupled items. Each function computes from its arguments alone, apart from the fixed
 * sub-option bit table. Aux_Source_Available derives controller values from its flags and leaves
 * the decision to Is_Offered. Pairs such as IR_Control_Value and IR_Control_Parts pack and unpack
 * the same bit layout.
 */
#include "installer/CoupledValues.h"

#include "installer/ItemDecoding.h"
#include "installer/ItemRules.h"

namespace tavro {

namespace {

// A whole decimal number with nothing around it.
std::optional<int> numberOf(const QString& text)
{
    // A failed conversion gives nothing rather than 0, so "0" and non-numeric text stay distinct.
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace

std::optional<StartChoice> Start_Channel_Choice(const QString& text)
{
    if (text == QLatin1String("Last Channel"))
        return StartChoice{StartKind::LastChannel, 255, 0};
    if (text == QLatin1String("Aux Input"))
        return StartChoice{StartKind::AuxInput, 0, 0};
    if (text == QLatin1String("IP Channel"))
        return StartChoice{StartKind::IPChannel, 253, 0};
    const std::optional<int> v = numberOf(text);
    if (!v || *v < 1 || *v > 999)
        return std::nullopt;
    const int steps = (*v - 1) / 250; // 1..250 -> 0, 251..500 -> 1, 501..750 -> 2, 751..999 -> 3
    // For example, 500 gives steps 1, so low 250 and high 64.
    return StartChoice{StartKind::Channel, *v - 250 * steps, 64 * steps};
}

int Start_Carrier_Value(int minor, int high)
{
    // For example, minor 1000 with high 64: 1000/256 = 3, and 3 & 63 = 3, so the result is 67.
    return ((minor / 256) & 63) + high;
}

int Start_Minor_Low(int minor)
{
    // For minor 1000 this gives 232, and 232 + 256 x 3 rebuilds 1000.
    return minor & 255;
}

bool Aux_Source_Available(int member, bool auxStart, bool autoCamActive, bool rjpActive)
{
    // Feeds each controller the value it would hold: #4 is 0 for Aux Input and 255 otherwise,
    // passed through Start_Shown, and #40 and #93 are 1 or 0. Any other controller gets nothing.
    const auto shown = [&](int controller) -> std::optional<int> {
        if (controller == 4)
            return Start_Shown(auxStart ? 0 : 255);
        if (controller == 40)
            return autoCamActive ? 1 : 0;
        if (controller == 93)
            return rjpActive ? 1 : 0;
        return std::nullopt;
    };
    return Is_Offered(Offers::AuxSources, 46, shown, member);
}

int IR_Control_Value(const IrControl& ir)
{
    // For example, mode 1, bed 3 and speaker 1 give 16 + 3 + 64 = 83.
    return 16 * ir.mode + ir.bed + 64 * ir.speaker;
}

IrControl IR_Control_Parts(int value)
{
    // Bed comes from bits 0..3 and speaker from bit 6, while the mode goes through Option_Member
    // for item 20.
    return {Option_Member(20, value), value & 15, (value / 64) & 1};
}

int Hospital_Mode_Value(const HospitalMode& h)
{
    // For example, mode 2, voltage 1 and speaker 2 give 146. Reading back, 146/16 = 9 and 9 & 3 =
    // 1, then 146/64 = 2 and 2 & 3 = 2.
    return h.mode + 16 * h.voltage + 64 * h.speaker;
}

HospitalMode Hospital_Mode_Parts(int value)
{
    return {Option_Member(27, value), (value / 16) & 3, (value / 64) & 3};
}

namespace {

// The bit a sub-option's check box sets, and how many bits its state reads.
struct SubOptionBit {
    int item;
    int flag;
    int stateMask;
};
// Each entry holds the item, the flag added when checked, and the mask applied after dividing by
// the flag.
constexpr SubOptionBit kSubOptions[] = {{35, 4, 1}, {87, 16, 3}, {93, 4, 3}, {113, 128, 1}};

const SubOptionBit* subOption(int item)
{
    for (const SubOptionBit& b : kSubOptions)
        if (b.item == item)
            return &b;
    return nullptr;
}

} // namespace

int Sub_Option_Value(int item, int option, bool checked)
{
    const SubOptionBit* b = subOption(item);
    // For an item without an entry, the value is the option alone.
    return option + (checked && b ? b->flag : 0);
}

int Sub_Option_Check_State(int item, int value)
{
    const SubOptionBit* b = subOption(item);
    // For example, #87 stored as 33 gives 33/16 = 2, and 2 & 3 = 2, which reads as grey. An item
    // without an entry reads 0.
    return b ? (value / b->flag) & b->stateMask : 0;
}

int All_Inputs_State(int mask)
{
    return mask == 0 ? 0 : mask == 255 ? 1 : 2;
}

int Audio_Menu_Value(bool menuDisabled, int modePosition)
{
    // For example, disabled at position 3 gives 7, and Audio_Mode_Position reads 7/2 = 3 back.
    return (menuDisabled ? 1 : 0) + 2 * modePosition;
}

bool Audio_Menu_Disabled(int value)
{
    return (value & 1) != 0;
}

int Audio_Mode_Position(int value)
{
    return (value / 2) & 7;
}

int Backlight_Option_Value(int option)
{
    // Any option other than 0 or 1 gives 255.
    return option == 0 ? 201 : option == 1 ? 202 : 255;
}

QString Backlight_Level_Caption(int level)
{
    // Level 100 is the last static level; 101 reads dynamic.
    return level <= 100 ? QStringLiteral("Manual Static") : QStringLiteral("Manual Dynamic");
}

namespace {
bool isDefaultTemplate(const QString& imTemplate)
{
    return imTemplate == QLatin1String("Default");
}
} // namespace

bool Backlight_Option_Removes_First(int entries, const QString& imTemplate)
{
    return entries > (isDefaultTemplate(imTemplate) ? 201 : 200);
}

int Backlight_Drop_Down_Removals(int entries, const QString& imTemplate)
{
    // For example, 202 entries with a non-"Default" template remove 2: 202 > 201 removes one, then
    // 201 > 200 removes another. With "Default", only 1 is removed.
    int removed = 0;
    if (entries > 201)
        ++removed;
    if (!isDefaultTemplate(imTemplate) && entries - removed > 200)
        ++removed;
    return removed;
}

std::optional<DataChannel> Data_Channel_Choice(const QString& text)
{
    // Disabled and RF entries carry flag 1; both IP kinds carry 0.
    if (text == QLatin1String("Disabled"))
        return DataChannel{DataChannelKind::Disabled, 0, 1};
    if (text == QLatin1String("IP Address"))
        return DataChannel{DataChannelKind::IPAddress, 253, 0};
    if (text == QLatin1String("IP Domain Name"))
        return DataChannel{DataChannelKind::IPDomainName, 253, 0};
    if (text == QLatin1String("Auto Search"))
        return DataChannel{DataChannelKind::RF, 255, 1};
    const std::optional<int> v = numberOf(text);
    if (!v || *v < 1 || *v > 135)
        return std::nullopt;
    return DataChannel{DataChannelKind::RF, *v, 1};
}

std::optional<int> Wake_Hour_Value(const QString& text)
{
    if (text == QLatin1String("OFF"))
        return 128;
    const std::optional<int> v = numberOf(text);
    // 24 or a negative hour gives nothing.
    return v && *v >= 0 && *v <= 23 ? v : std::nullopt;
}

} // namespace tavro
