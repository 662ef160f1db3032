/*
 * Decodes the start channel and start minor number that items #4, #6 and #104 carry between them,
 * and keeps the table of enablers that says which items, bonus frames and aux sources a
 * controlling item's shown state offers. Stored values and control texts become shown states
 * through a small per-controller table, and Is_Offered and Offered_By test those states against
 * the enablers. ItemCouplings::Compared_Value is meant to be called item by item in MenuNum order:
 * it records each controller it reads, and later items are judged by those records.
 */
#include "installer/ItemRules.h"

#include <algorithm>

namespace tavro {

std::optional<int> Item_Value(const ItemValues& values, int n)
{
    // A negative or too-large n gives nothing, the same as an item the profile lacks.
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
    // For example, #104 = 10 and #6 = 65 give 10 + 256 * (65 & 63) = 10 + 256 = 266.
    return item104 + 256 * (item6 & 63);
}

int Start_Channel_Number(int item4, int item6)
{
    // For example, #4 = 100 and #6 = 128 give 100 + 250 * ((128 >> 6) & 3) = 100 + 500 = 600.
    return item4 + 250 * ((item6 >> 6) & 3);
}

StartChannelBytes Start_Channel_Bytes(int channel, int minor)
{
    // Channels 1..250 take step 0 and 251..500 step 1, so a step's top channel stays in #4 as 250.
    // For example, channel 600 with minor 266 gives #4 = 100 and #6 = 1 + 64 * 2 = 129, and
    // Start_Channel_Number(100, 129) gives 600 back.
    const int high = channel <= 250 ? 0 : channel <= 500 ? 1 : channel <= 750 ? 2 : 3;
    return {channel - 250 * high, ((minor / 256) & 63) + 64 * high};
}

// ---------------------------------------------------------------- enablers

namespace {

int shown(StartKind k)
{
    return static_cast<int>(k);
}
int shown(DataChannelKind k)
{
    return static_cast<int>(k);
}

// What the controllers show that offers a dependent.
bool auxStart(int s)
{
    return s == shown(StartKind::AuxInput);
}
bool channelStart(int s)
{
    return s == shown(StartKind::Channel);
}
bool ipChannelStart(int s)
{
    return s == shown(StartKind::IPChannel);
}
bool dataChannelSet(int s)
{
    return s != shown(DataChannelKind::Disabled);
}
bool serverAddress(int s)
{
    return s == shown(DataChannelKind::IPAddress);
}
bool serverOverIP(int s)
{
    return s == shown(DataChannelKind::IPAddress) || s == shown(DataChannelKind::IPDomainName);
}
bool serverName(int s)
{
    return s == shown(DataChannelKind::IPDomainName);
}
bool wakeHourSet(int hour)
{
    return hour < 128;
}
bool optionDisabled(int option)
{
    return option == 0;
}

} // namespace

const std::vector<Enabler>& Item_Enablers()
{
    using O = Offers;
    using W = Withdrawn;
    // Built once, on the first call. Only the AuxSources rows fill `members`; the members are
    // option values of #46, so 255 there is an option, not a start channel.
    static const std::vector<Enabler> table{
        {"aux source with an aux-input start", O::Item, 46, {}, 4, auxStart, W::Greyed},
        {"start minor with a channel start", O::Item, 104, {}, 4, channelStart, W::Greyed},
        {"start IP channel with an IP-channel start", O::BonusFrame, 8, {}, 4, ipChannelStart, W::Disabled},
        {"Vantix with a data channel", O::Item, 98, {}, 119, dataChannelSet, W::Greyed},
        {"wake hour with a data channel", O::Item, 121, {}, 119, dataChannelSet, W::Greyed},
        {"wake minute with a wake hour", O::Item, 122, {}, 121, wakeHourSet, W::Disabled},
        {"server address with an IP address", O::BonusFrame, 6, {}, 119, serverAddress, W::Greyed},
        {"server port with a server over IP", O::BonusFrame, 7, {}, 119, serverOverIP, W::Greyed},
        {"server name with an IP domain name", O::BonusFrame, 13, {}, 119, serverName, W::Greyed},
        {"AV 2 and Last Aux without an Auto CAM port", O::AuxSources, 46, {2, 255}, 40, optionDisabled, W::Disabled},
        {"AV 1, HDMI 1, RGB 1 and Last Aux without a Remote Jack Pack", O::AuxSources, 46, {1, 3, 4, 255}, 93,
         optionDisabled, W::Disabled},
    };
    return table;
}

int Start_Shown(int item4)
{
    // 255, 0 and 253 are special values; anything else is a channel of the list.
    const StartKind k = item4 == 255   ? StartKind::LastChannel
                        : item4 == 0   ? StartKind::AuxInput
                        : item4 == 253 ? StartKind::IPChannel
                                       : StartKind::Channel;
    return shown(k);
}

int Data_Channel_Shown(int item119, bool domainName)
{
    // A stored 253 does not tell an address from a name, so the caller's `domainName` decides
    // between them.
    const DataChannelKind k = item119 == 0     ? DataChannelKind::Disabled
                              : item119 == 253 ? (domainName ? DataChannelKind::IPDomainName : DataChannelKind::IPAddress)
                                               : DataChannelKind::RF;
    return shown(k);
}

namespace {

// How each controller's value and text read as what it shows.
struct ControllerShows {
    int item;
    int (*fromValue)(int value);
    std::optional<int> (*fromText)(const QString& text);
    const char* inactiveText; // what its control shows while the chassis lacks it; nullptr: nothing
};

std::optional<int> startFromText(const QString& text)
{
    const std::optional<StartChoice> c = Start_Channel_Choice(text);
    return c ? std::optional<int>(shown(c->kind)) : std::nullopt;
}
std::optional<int> dataChannelFromText(const QString& text)
{
    const std::optional<DataChannel> d = Data_Channel_Choice(text);
    return d ? std::optional<int>(shown(d->kind)) : std::nullopt;
}
int startFromValue(int value)
{
    return Start_Shown(value);
}
int dataChannelFromValue(int value)
{
    return Data_Channel_Shown(value);
}
int asIs(int value)
{
    return value;
}

// An item missing from this list is not a controller here: Shown_From_Value passes its value
// through unchanged, and the other lookups give nothing.
constexpr ControllerShows kControllers[] = {
    {4, startFromValue, startFromText, "Last Channel"},
    {119, dataChannelFromValue, dataChannelFromText, "Disabled"},
    {121, asIs, Wake_Hour_Value, nullptr},
    {40, asIs, nullptr, nullptr}, // option groups: the option chosen
    {93, asIs, nullptr, nullptr},
};

const ControllerShows* controllerShows(int item)
{
    for (const ControllerShows& c : kControllers)
        if (c.item == item)
            return &c;
    return nullptr;
}

} // namespace

std::optional<int> Shown_State(int controller, const QString& text)
{
    const ControllerShows* c = controllerShows(controller);
    return c && c->fromText ? c->fromText(text) : std::nullopt;
}

std::optional<QString> Shown_While_Inactive(int controller)
{
    const ControllerShows* c = controllerShows(controller);
    return c && c->inactiveText ? std::optional<QString>(QString::fromLatin1(c->inactiveText)) : std::nullopt;
}

int Shown_From_Value(int controller, int value)
{
    const ControllerShows* c = controllerShows(controller);
    return c ? c->fromValue(value) : value;
}

namespace {

bool names(const Enabler& e, Offers kind, int dependent, int member)
{
    // A negative `member` matches every row of the kind and dependent. Otherwise the row must list
    // the member, so rows with empty `members` never match a given member.
    if (e.kind != kind || e.dependent != dependent)
        return false;
    return member < 0 || std::find(e.members.begin(), e.members.end(), member) != e.members.end();
}

} // namespace

bool Is_Offered(Offers kind, int dependent, const ShownStates& shown, int member)
{
    // An aux source can only be offered while its item #46 is itself offered.
    if (kind == Offers::AuxSources && !Is_Offered(Offers::Item, dependent, shown))
        return false;
    for (const Enabler& e : Item_Enablers()) {
        if (!names(e, kind, dependent, member))
            continue;
        const std::optional<int> s = shown(e.controller);
        // The recursion climbs from dependent to controller, for example #122 to #121 to #119.
        // #119 has no enablers of its own, and the table has no cycle, so it ends. With #121
        // showing 5 and #119 showing "Disabled", #122 is withdrawn because #121 is.
        if (s && (!e.offers(*s) || !Is_Offered(Offers::Item, e.controller, shown)))
            return false;
    }
    return true;
}

bool Offered_By(Offers kind, int dependent, int controller, int shownState)
{
    // Unlike Is_Offered, this reads only the enablers this controller decides, not whether the
    // controller is itself offered.
    for (const Enabler& e : Item_Enablers())
        if (e.controller == controller && names(e, kind, dependent, -1) && !e.offers(shownState))
            return false;
    return true;
}

bool Is_Controller(int item)
{
    for (const Enabler& e : Item_Enablers())
        if (e.controller == item)
            return true;
    return false;
}

// ---------------------------------------------------------------- compared values

const CarriedValue* Carried_Value(int item)
{
    // For example, #104 = 10 with carrier #6 = 65 is compared as 266.
    static constexpr CarriedValue kCarried[] = {{104, 6, Start_Minor_Number}};
    for (const CarriedValue& c : kCarried)
        if (c.item == item)
            return &c;
    return nullptr;
}

// ---------------------------------------------------------------- the count's walk

std::optional<int> ItemCouplings::Compared_Value(int menuNum, int value, const ItemValues& values)
{
    // What a controller shows to the count (the rules in the header).
    const auto shownToCount = [&](int controller) -> std::optional<int> {
        // A controller already read wins. One numbered after this item is read from its stored
        // value, and a missing value counts as 0, which is "Disabled" for #119. An unread #4 shows
        // "Last Channel".
        for (const Read& r : read_)
            if (r.item == controller)
                return r.shown;
        if (controller > menuNum)
            return Shown_From_Value(controller, Item_Value(values, controller).value_or(0));
        if (controller == 4)
            return Shown_From_Value(4, 255);
        return std::nullopt;
    };
    bool counts = true;
    for (const Enabler& e : Item_Enablers()) {
        if (e.kind != Offers::Item || e.dependent != menuNum)
            continue;
        const auto r = std::find_if(read_.begin(), read_.end(), [&](const Read& x) { return x.item == e.controller; });
        const std::optional<int> s = shownToCount(e.controller);
        // The item drops out when a controller was read while withdrawn, or when a controller
        // shows what the enabler rejects. For example, #119 = 0 read first makes #121 fail and be
        // recorded as not offered, and that record then drops #122.
        if ((r != read_.end() && !r->offered) || (s && !e.offers(*s)))
            counts = false;
    }

    // The count's own marks: a category counts while the frame it fills would be offered
    // (the server's categories while its port frame would be: a packet does not tell an
    // address from a name).
    if (menuNum == 4)
        item4Mark_ = Offered_By(Offers::BonusFrame, 8, 4, Shown_From_Value(4, value));
    if (menuNum == 119)
        item119Mark_ = Offered_By(Offers::BonusFrame, 7, 119, Shown_From_Value(119, value));
    // Recording happens only after `counts` is known, so the controller's own withdrawal is passed
    // on to its dependents.
    if (Is_Controller(menuNum))
        read_.push_back({menuNum, Shown_From_Value(menuNum, value), counts});
    if (!counts)
        return std::nullopt;
    if (const CarriedValue* c = Carried_Value(menuNum))
        return c->compared(value, Item_Value(values, c->carrier).value_or(0));
    return value;
}

} // namespace tavro
