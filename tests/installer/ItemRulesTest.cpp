// The couplings between Installer Menu items and the start channel that #4 and #6 carry.
#include "installer/ItemRules.h"

#include <gtest/gtest.h>

using namespace tavro;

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
    EXPECT_EQ(a, (V{0, 3, 9, 9, none, 1, 5, 9}));
    EXPECT_EQ(marksA, std::pair(false, false));

    // Channel start: #104 is compared with #6's bits 0..5 above it; #121 off leaves #122 out.
    auto [b, marksB] = walk(12, 64 + 2, 253, 200);
    EXPECT_EQ(b, (V{12, 66, none, 9, 9 + 512, 253, 200, none}));
    EXPECT_EQ(marksB, std::pair(false, true));

    // IP channel start without a data channel: neither #46 nor #104, nor #98, #121, #122.
    auto [c, marksC] = walk(253, 0, 0, 5);
    EXPECT_EQ(c, (V{253, 0, none, none, none, 0, none, none}));
    EXPECT_EQ(marksC, std::pair(true, false));

    // Before #4 and #119 are read, both marks hold.
    ItemCouplings fresh;
    EXPECT_TRUE(fresh.Start_IP_Channel_Counts());
    EXPECT_TRUE(fresh.Server_Counts());
}
