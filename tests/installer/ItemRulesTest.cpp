// The couplings between Installer Menu items and the start channel that #4 and #6 carry.
#include "installer/ItemRules.h"

#include "installer/MenuCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace tavro;

// From the table, #6 bits 6..7 count blocks of 250 channels and bits 0..5 hold the minor's high
// bits. For example, 751 = 3*250 + 1 gives #4 = 1 and #6 = 192, and minor 300 = 1*256 + 44 gives
// #6 = 1. Start_Minor_Number rebuilds the minor from its low byte and #6.
TEST(StartChannel, ChannelAndMinorPackedIntoItems4And6)
{
    struct Case {
        int channel;
        int minor;
        int item4;
        int item6;
    } cases[] = {{300, 0, 50, 64}, {251, 0, 1, 64}, {250, 0, 250, 0}, {751, 0, 1, 192},
                 {999, 0, 249, 192}, {7, 300, 7, 1}, {500, 16383, 250, 64 + 63}};
    for (const Case& c : cases) {
        const StartChannelBytes b = Start_Channel_Bytes(c.channel, c.minor);
        EXPECT_EQ(b.item4, c.item4) << c.channel;
        EXPECT_EQ(b.item6, c.item6) << c.channel;
        EXPECT_EQ(Start_Channel_Number(b.item4, b.item6), c.channel);
        EXPECT_EQ(Start_Minor_Number(c.minor & 255, b.item6), c.minor);
    }
    // For the kind, #4 = 0 is the aux input, 253 and 255 are no channel, and any other value, such
    // as 12, is a channel.
    EXPECT_EQ(Start_Channel_Kind(0), StartChannel::AuxInput);
    EXPECT_EQ(Start_Channel_Kind(253), StartChannel::None);
    EXPECT_EQ(Start_Channel_Kind(255), StartChannel::None);
    EXPECT_EQ(Start_Channel_Kind(12), StartChannel::Channel);
}

TEST(ItemCouplings, WhatEachCoupledItemComparesGivenTheItemsReadBefore)
{
    // Items 4, 6, 46, 98, 104, 119, 121 and 122, read in MenuNum order as a count reads them.
    const auto walk = [](int v4, int v6, int v119, int v121) {
        ItemValues values(128);
        values[4] = v4;
        values[6] = v6;
        values[119] = v119;
        values[121] = v121;
        ItemCouplings c;
        std::vector<std::optional<int>> compared;
        for (int n : {4, 6, 46, 98, 104, 119, 121, 122})
            compared.push_back(c.Compared_Value(n, n == 4 ? v4 : n == 6 ? v6 : n == 119 ? v119 : n == 121 ? v121 : 9, values));
        return std::pair{compared, std::pair{c.Start_IP_Channel_Counts(), c.Server_Counts()}};
    };
    using V = std::vector<std::optional<int>>;
    const auto none = std::nullopt;

    // Aux input start: #46 counts, #104 does not; a data channel makes #98, #121 and #122 count.
    auto [a, marksA] = walk(0, 3, 1, 5);
    // #4 = 0 is an aux start, so #46 is compared and #104 is not. #119 = 1 is a data channel.
    // Neither mark holds, since neither #4 nor #119 is 253.
    EXPECT_EQ(a, (V{0, 3, 9, 9, none, 1, 5, 9}));
    EXPECT_EQ(marksA, std::pair(false, false));

    // Channel start: #104 is compared with #6's bits 0..5 above it; #121 off leaves #122 out.
    auto [b, marksB] = walk(12, 64 + 2, 253, 200);
    // #104 is compared as 9 + (66 & 63) * 256 = 9 + 512. #119 = 253 sets the server mark.
    EXPECT_EQ(b, (V{12, 66, none, 9, 9 + 512, 253, 200, none}));
    EXPECT_EQ(marksB, std::pair(false, true));

    // IP channel start without a data channel: neither #46 nor #104, nor #98, #121, #122.
    auto [c, marksC] = walk(253, 0, 0, 5);
    // #4 = 253 drops every start-dependent item, and #119 = 0 drops #98, #121 and #122. Only the
    // start-IP mark holds.
    EXPECT_EQ(c, (V{253, 0, none, none, none, 0, none, none}));
    EXPECT_EQ(marksC, std::pair(true, false));

    // Before #4 and #119 are read, both marks hold.
    ItemCouplings fresh;
    EXPECT_TRUE(fresh.Start_IP_Channel_Counts());
    EXPECT_TRUE(fresh.Server_Counts());
}

// The Shows defaults are the controllers' resting texts, so each case sets only the fields it
// changes. member is -1 except for the AuxSources cases, which name one source.
TEST(ItemEnablers, EachDependentIsOfferedWhileItsControllersShowWhatItNeeds)
{
    // What the controllers show, as the window's texts (#4, #119, #121) and options (#40, #93).
    struct Shows {
        const char* start = "Last Channel";
        const char* data = "Disabled";
        const char* hour = "OFF";
        int autoCam = 0;
        int rjp = 0;
    };
    struct Case {
        const char* what;
        Offers kind;
        int dependent;
        int member;
        Shows shows;
        bool offered;
    } cases[] = {
        {"aux source, aux start", Offers::Item, 46, -1, {.start = "Aux Input"}, true},
        {"aux source, channel start", Offers::Item, 46, -1, {.start = "12"}, false},
        {"minor, channel start", Offers::Item, 104, -1, {.start = "300"}, true},
        {"minor, IP start", Offers::Item, 104, -1, {.start = "IP Channel"}, false},
        {"start IP frame, IP start", Offers::BonusFrame, 8, -1, {.start = "IP Channel"}, true},
        {"start IP frame, last channel", Offers::BonusFrame, 8, -1, {}, false},
        {"Vantix, RF data", Offers::Item, 98, -1, {.data = "Auto Search"}, true},
        {"Vantix, no data channel", Offers::Item, 98, -1, {}, false},
        {"wake hour, IP data", Offers::Item, 121, -1, {.data = "IP Address"}, true},
        {"wake hour, no data channel", Offers::Item, 121, -1, {.hour = "5"}, false},
        {"wake minute, hour set", Offers::Item, 122, -1, {.data = "7", .hour = "0"}, true},
        {"wake minute, hour OFF", Offers::Item, 122, -1, {.data = "7"}, false},
        {"wake minute, hour withdrawn", Offers::Item, 122, -1, {.hour = "5"}, false},
        {"server address, address", Offers::BonusFrame, 6, -1, {.data = "IP Address"}, true},
        {"server address, name", Offers::BonusFrame, 6, -1, {.data = "IP Domain Name"}, false},
        {"server port, name", Offers::BonusFrame, 7, -1, {.data = "IP Domain Name"}, true},
        {"server port, RF", Offers::BonusFrame, 7, -1, {.data = "Auto Search"}, false},
        {"server name, name", Offers::BonusFrame, 13, -1, {.data = "IP Domain Name"}, true},
        {"server name, address", Offers::BonusFrame, 13, -1, {.data = "IP Address"}, false},
        {"AV 2, Auto CAM off", Offers::AuxSources, 46, 2, {.start = "Aux Input", .rjp = 1}, true},
        {"AV 2, Auto CAM on", Offers::AuxSources, 46, 2, {.start = "Aux Input", .autoCam = 1}, false},
        {"HDMI 1, jack pack on", Offers::AuxSources, 46, 3, {.start = "Aux Input", .rjp = 2}, false},
        {"Last Aux, jack pack on", Offers::AuxSources, 46, 255, {.start = "Aux Input", .rjp = 1}, false},
        {"Last Aux, both off", Offers::AuxSources, 46, 255, {.start = "Aux Input"}, true},
        {"HDMI 2, both on", Offers::AuxSources, 46, 5, {.start = "Aux Input", .autoCam = 1, .rjp = 1}, true},
        {"HDMI 2, channel start", Offers::AuxSources, 46, 5, {.start = "12"}, false},
    };
    for (const Case& c : cases) {
        // Text controllers (#4, #119, #121) are turned into a state through their list text.
        // Option controllers (#40, #93) give their index. Any other controller has no state.
        const ShownStates shown = [&c](int controller) -> std::optional<int> {
            switch (controller) {
            case 4:
                return Shown_State(4, QString::fromLatin1(c.shows.start));
            case 119:
                return Shown_State(119, QString::fromLatin1(c.shows.data));
            case 121:
                return Shown_State(121, QString::fromLatin1(c.shows.hour));
            case 40:
                return c.shows.autoCam;
            case 93:
                return c.shows.rjp;
            default:
                return std::nullopt;
            }
        };
        EXPECT_EQ(Is_Offered(c.kind, c.dependent, shown, c.member), c.offered) << c.what;
    }

    // A controller whose text its list lacks offers and withdraws nothing: the wake minute
    // follows the hour alone.
    const ShownStates unknownData = [](int controller) {
        // Every controller except #121 shows a text its list lacks.
        return controller == 121 ? Shown_State(121, QStringLiteral("OFF")) : Shown_State(controller, QStringLiteral("?"));
    };
    EXPECT_TRUE(Is_Offered(Offers::Item, 121, unknownData));
    EXPECT_FALSE(Is_Offered(Offers::Item, 122, unknownData));
}

TEST(ItemEnablers, StoredValuesShowWhatTheirListEntriesShow)
{
    struct Case {
        int controller;
        int value;
        const char* text;
    } cases[] = {{4, 255, "Last Channel"}, {4, 0, "Aux Input"},   {4, 253, "IP Channel"}, {4, 12, "262"},
                 {119, 0, "Disabled"},    {119, 255, "Auto Search"}, {119, 7, "7"},      {119, 253, "IP Address"},
                 {121, 128, "OFF"},       {121, 0, "0"}};
    // Each stored value must give the same state as the list entry showing it. For example, #121 =
    // 128 shows "OFF", and #119 = 255 shows "Auto Search".
    for (const Case& c : cases)
        EXPECT_EQ(Shown_From_Value(c.controller, c.value), Shown_State(c.controller, QString::fromLatin1(c.text)))
            << c.controller << " " << c.text;
    // A 253 data channel with the domain-name flag shows "IP Domain Name" instead of "IP Address".
    EXPECT_EQ(Data_Channel_Shown(253, true), Shown_State(119, QStringLiteral("IP Domain Name")));
    EXPECT_EQ(Shown_While_Inactive(4), QStringLiteral("Last Channel"));
    EXPECT_EQ(Shown_While_Inactive(119), QStringLiteral("Disabled"));
    // An inactive #121 yields no text at all, unlike #4 and #119.
    EXPECT_FALSE(Shown_While_Inactive(121));
}

TEST(ItemEnablers, EveryRowNamesWhatTheCatalogueHas)
{
    std::set<std::string> names;
    for (const Enabler& e : Item_Enablers()) {
        // insert().second is false on a repeated name, so duplicates fail. The dependent is looked
        // up as a bonus frame or a menu item according to kind, and only AuxSources rows carry
        // members.
        EXPECT_TRUE(names.insert(e.name).second) << "named twice: " << e.name;
        EXPECT_NE(im::Find_Menu_Item(e.controller), nullptr) << e.name;
        if (e.kind == Offers::BonusFrame)
            EXPECT_NE(im::Find_Bonus_Frame(e.dependent), nullptr) << e.name;
        else
            EXPECT_NE(im::Find_Menu_Item(e.dependent), nullptr) << e.name;
        EXPECT_EQ(e.kind == Offers::AuxSources, !e.members.empty()) << e.name;
    }
}

TEST(ItemCouplings, TheCountsOwnReadingOfControllersItDidNotRead)
{
    // Items read in MenuNum order; `skip` are inactive (not read).
    const auto walk = [](std::set<int> skip, int v119, int v121) {
        ItemValues values(128, 9);
        values[4] = 0;
        values[119] = v119;
        values[121] = v121;
        ItemCouplings c;
        std::map<int, bool> counted;
        for (int n : {4, 46, 98, 119, 121, 122})
            if (!skip.count(n))
                counted[n] = c.Compared_Value(n, *values[static_cast<size_t>(n)], values).has_value();
        return counted;
    };
    // #98 follows #119's stored value even while #119 is inactive.
    EXPECT_TRUE(walk({119}, 5, 5)[98]);
    // With #119 stored as 0, #98 drops out even though #119 itself was not read.
    EXPECT_FALSE(walk({119}, 0, 5)[98]);
    // An inactive #119 restricts neither #121 nor #122.
    EXPECT_TRUE(walk({119}, 0, 5)[121]);
    EXPECT_TRUE(walk({119}, 0, 5)[122]);
    // #119 at 0 withdraws #122 through a #121 read, not past an inactive #121.
    EXPECT_FALSE(walk({}, 0, 5)[122]);
    EXPECT_TRUE(walk({121}, 0, 5)[122]);
    // An inactive #4 leaves the aux source out.
    EXPECT_FALSE(walk({4}, 5, 5)[46]);
}
