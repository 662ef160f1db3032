#include "installer/ItemDecoding.h"

namespace tavro {

int Option_Member(int item, int value)
{
    switch (item) {
    case 20:
        return (value / 16) & 3;
    case 27:
    case 35:
    case 87:
    case 93:
        return value & 3;
    case 113:
        return value & 7;
    case 99:
        return value == 201 ? 0 : value == 202 ? 1 : value == 255 ? 2 : -1;
    default:
        return value;
    }
}

int IR_Bed_Count(int mode)
{
    static constexpr int counts[] = {2, 9, 8, 0};
    return mode >= 0 && mode <= 3 ? counts[mode] : 0;
}

int Start_Channel_Shown(int value4, int value6)
{
    return value4 + 250 * ((value6 / 64) & 3);
}

int Start_Minor_Shown(int value104, int value6)
{
    return value104 + 256 * (value6 & 63);
}

int Displayed_Volume(int position)
{
    return (position * 200 + 63) / 126;
}

} // namespace tavro
