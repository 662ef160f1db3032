#pragma once
// The couplings between Installer Menu items, in one place: which items take part given the
// values of others, the value item #104 stands for, and the start channel that items #4 and
// #6 carry together. The modified-value count applies them; the Installer Menu window's
// default marks and availability follow the same rules.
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

// Walks a profile's active items in MenuNum order and says, item by item, what is compared
// with the item's default. An item couples only with the active items read before it (#46
// and #104 with #4, #121 with #119, #122 with #121) or with the stored value of another item
// (#98 with #119, #104 with #6).
class ItemCouplings {
public:
    // The value to compare with item `menuNum`'s default, or nothing when the item does not
    // count: #46 only with the aux-input start, #98 only while #119 is not 0, #104 (as
    // Start_Minor_Number) only with a channel start, #121 only while #119 is not 0, #122 only
    // while #121 is on (below 128) and #119 is not 0.
    std::optional<int> Compared_Value(int menuNum, int value, const ItemValues& values);

    // The marks items #4 and #119 leave for the bonus categories: category 3 (start IP
    // channel) counts while #4 is 253, categories 2 and 8 (the server) while #119 is 253.
    // Both hold until the item is read.
    bool Start_IP_Channel_Counts() const { return item4Mark_; }
    bool Server_Counts() const { return item119Mark_; }

private:
    StartChannel start_ = StartChannel::None;
    bool noDataChannel_ = false; // #119 is 0
    bool wakeOff_ = false;       // #121 is off, or there is no data channel
    bool item4Mark_ = true;
    bool item119Mark_ = true;
};

} // namespace tavro
