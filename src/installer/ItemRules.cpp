#include "installer/ItemRules.h"

namespace tavro {

std::optional<int> Item_Value(const ItemValues& values, int n)
{
    return n >= 0 && n < static_cast<int>(values.size()) ? values[static_cast<size_t>(n)] : std::nullopt;
}

StartChannel Start_Channel_Kind(int item4)
{
    if (item4 == 0)
        return StartChannel::AuxInput;
    return item4 == 253 || item4 == 255 ? StartChannel::None : StartChannel::Channel;
}

int Start_Minor_Number(int item104, int item6)
{
    return item104 + 256 * (item6 & 63);
}

int Start_Channel_Number(int item4, int item6)
{
    return item4 + 250 * ((item6 >> 6) & 3);
}

StartChannelBytes Start_Channel_Bytes(int channel, int minor)
{
    const int high = channel <= 250 ? 0 : channel <= 500 ? 1 : channel <= 750 ? 2 : 3;
    return {channel - 250 * high, ((minor / 256) & 63) + 64 * high};
}

std::optional<int> ItemCouplings::Compared_Value(int menuNum, int value, const ItemValues& values)
{
    switch (menuNum) {
    case 4:
        start_ = Start_Channel_Kind(value);
        item4Mark_ = value == 253;
        return value;
    case 46:
        return start_ == StartChannel::AuxInput ? std::optional<int>(value) : std::nullopt;
    case 98: {
        const std::optional<int> v119 = Item_Value(values, 119);
        return v119 && *v119 != 0 ? std::optional<int>(value) : std::nullopt;
    }
    case 104:
        if (start_ != StartChannel::Channel)
            return std::nullopt;
        return Start_Minor_Number(value, Item_Value(values, 6).value_or(0));
    case 119:
        noDataChannel_ = value == 0;
        item119Mark_ = value == 253;
        return value;
    case 121: {
        const bool counts = !noDataChannel_;
        wakeOff_ = value >= 128 || noDataChannel_;
        return counts ? std::optional<int>(value) : std::nullopt;
    }
    case 122:
        return wakeOff_ ? std::nullopt : std::optional<int>(value);
    default:
        return value;
    }
}

} // namespace tavro
