/*
 * Checks how a limited number of turns passes between waiting connections. `ask` says whether a
 * connection has its turn at once, and `leave` gives back the connection that the freed turn goes
 * to, if any waits. Holders are served in rounds, one connection of each before the second of any,
 * so a holder with many waiting does not hold up the others.
 */
#include "server/listener/turn_order.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

using server::ConnectionId;
using server::TurnOrder;

/// Ends each turn as soon as it is given, and says who had them, in order.
std::vector<ConnectionId> servedInTurn(TurnOrder& order, ConnectionId holding) {
    std::vector<ConnectionId> served;
    // `next` is empty once nobody waits, and by then the last one served has left too, so none of
    // those returned still holds a turn.
    for (std::optional<ConnectionId> next = order.leave(holding); next; next = order.leave(*next))
        served.push_back(*next);
    return served;
}

TEST(TurnOrder, EachHolderWithHellosWaitingIsServedOnceARound) {
    TurnOrder order(2);
    EXPECT_TRUE(order.ask(1, "x"));
    EXPECT_TRUE(order.ask(2, "x"));
    // a sends three at once, b one, and c comes last.
    for (const auto& [id, holder] :
         {std::pair<ConnectionId, const char*>{3, "a"}, {4, "a"}, {5, "a"}, {6, "b"}, {7, "c"}})
        EXPECT_FALSE(order.ask(id, holder)) << id;
    EXPECT_EQ(order.waiting(), 5U);
    EXPECT_EQ(order.leave(2), 3U);
    // Once 3 is served, a goes behind b and c, so 6 and 7 come before its 4 and 5.
    EXPECT_THAT(servedInTurn(order, 1), testing::ElementsAre(6, 7, 4, 5));
    EXPECT_EQ(order.taken(), 1U) << "3 still holds its turn";
    EXPECT_EQ(order.waiting(), 0U);
}

TEST(TurnOrder, AnAddressWithTwoHellosWaitingHasItsSecondWithinARoundOfAFloodOfNewcomers) {
    constexpr int kFlood = 50;
    TurnOrder order(1);
    ConnectionId id = 0;
    ASSERT_TRUE(order.ask(++id, "flood"));
    ConnectionId holding = id;
    for (int i = 0; i < kFlood; ++i)
        order.ask(++id, fmt::format("flood-{}", i));
    const ConnectionId first = ++id, second = ++id;
    order.ask(first, "home");
    order.ask(second, "home");
    // Every turn served brings a newcomer with one hello.
    std::vector<ConnectionId> served;
    for (int turn = 0; turn < 3 * kFlood && !std::ranges::count(served, second); ++turn) {
        // There is always a next one to dereference: 52 wait at the start, and each turn takes one
        // away and adds one.
        holding = *order.leave(holding);
        served.push_back(holding);
        order.ask(++id, fmt::format("newcomer-{}", turn));
    }
    const auto at = [&](ConnectionId hello) { return std::ranges::find(served, hello) - served.begin(); };
    ASSERT_LT(at(second), static_cast<long>(served.size())) << "the second hello was never served";
    EXPECT_EQ(at(first), kFlood);
    // While the 50 ahead of home are served, 50 newcomers line up. Home's second hello goes behind
    // them, to place 101, which is 51 after its first at place 50.
    EXPECT_LE(at(second) - at(first), kFlood + 1) << "it waited more than a round";
}

TEST(TurnOrder, OneThatLeavesWhileItWaitsIsSkippedAndOneThatEndsItsTurnPassesItOn) {
    TurnOrder order(1);
    EXPECT_TRUE(order.ask(1, "a"));
    EXPECT_FALSE(order.ask(2, "b"));
    EXPECT_FALSE(order.ask(3, "b"));
    EXPECT_FALSE(order.ask(4, "c"));
    // 2 holds no turn, so its leaving frees none to pass on.
    EXPECT_EQ(order.leave(2), std::nullopt);
    EXPECT_EQ(order.leave(3), std::nullopt) << "b has none waiting now";
    EXPECT_EQ(order.leave(9), std::nullopt) << "one it never knew";
    EXPECT_EQ(order.leave(1), 4U);
    EXPECT_EQ(order.leave(4), std::nullopt);
    EXPECT_EQ(order.taken(), 0U);
    EXPECT_TRUE(order.ask(5, "b"));
}

} // namespace
