/*
 * Pure decoding helpers with no shared state: they split a chassis' OptDisable text into numbers,
 * pick the option member that a packed stored value switches on, count the bed numbers of an IR
 * mode, and turn a volume slider position into the volume the TV displays.
 */
#include "installer/ItemDecoding.h"

#include <QStringList>

namespace tavro {

std::vector<int> Option_Numbers(const QString& text)
{
    std::vector<int> out;
    if (text.isEmpty())
        return out;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = piece.trimmed().toInt(&ok);
        if (ok)
            out.push_back(n);
    }
    return out;
}

int Option_Member(int item, int value)
{
    switch (item) {
    case 20:
        // Bits 4..5 hold the IR mode: value 53 gives 53 / 16 = 3, then 3 & 3 = 3, so member 3.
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
    // A mode outside 0..3 gives 0 instead of reading past the table.
    return mode >= 0 && mode <= 3 ? counts[mode] : 0;
}

int Displayed_Volume(int position)
{
    // Adding 63 before dividing by 126 rounds half up. Position 63 gives 12663 / 126 = 100, and
    // position 1 gives 263 / 126 = 2.
    return (position * 200 + 63) / 126;
}

std::optional<int> Volume_Above_Maximum(int volume, int maximum)
{
    constexpr int kTop = 63;
    if (volume < 0 || volume > kTop || maximum < 0 || maximum > kTop || volume <= maximum)
        return std::nullopt;
    return maximum;
}

} // namespace tavro
