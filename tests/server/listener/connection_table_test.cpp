#include "server/listener/connection_table.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>

namespace {

using server::ConnectionId;
using server::ConnectionTable;
using Stage = ConnectionTable::Stage;

/// Connections admitted one after another, the first with id 1, each from its holder and at its stage.
struct Opened {
    const char* holder;
    Stage stage;
};

ConnectionTable tableOf(ConnectionTable::Limits limits, std::initializer_list<Opened> opened) {
    ConnectionTable table(limits);
    ConnectionId id = 0;
    for (const auto& [holder, stage] : opened) {
        EXPECT_TRUE(table.admit(++id, holder).admitted) << id;
        table.setStage(id, stage);
    }
    return table;
}

TEST(ConnectionTable, AtTheCapOfAHolderItsOldestNotHandshakenGivesWayElseItsOldestNotBeingAnswered) {
    const struct {
        const char* what;
        std::initializer_list<Opened> opened;
        std::optional<ConnectionId> displaced; ///< none: the newcomer is refused
    } cases[] = {
        {"the oldest whose handshake is not done, though one whose handshake is done is older",
         {{"a", Stage::Asking}, {"a", Stage::Silent}, {"a", Stage::Spoken}},
         2},
        {"the oldest, whether it has spoken or not",
         {{"a", Stage::Spoken}, {"a", Stage::Silent}, {"a", Stage::Asking}},
         1},
        {"the oldest asking when none is arriving",
         {{"a", Stage::Answering}, {"a", Stage::Asking}, {"a", Stage::Asking}},
         2},
        {"not its oldest, whose whole hello waits for its turn",
         {{"a", Stage::Queued}, {"a", Stage::Spoken}, {"a", Stage::Asking}},
         2},
        {"its oldest whose whole hello waits for its turn, when all its others are worked for or answered",
         {{"a", Stage::Handshaking}, {"a", Stage::Queued}, {"a", Stage::Queued}},
         2},
        {"none while all are answered",
         {{"a", Stage::Answering}, {"a", Stage::Answering}, {"a", Stage::Answering}},
         {}},
    };
    for (const auto& [what, opened, displaced] : cases) {
        ConnectionTable table = tableOf({.perHolder = 3, .bound = 100}, opened);
        // Others' silent ones never make room for it.
        EXPECT_TRUE(table.admit(10, "b").admitted);
        const ConnectionTable::Admission admission = table.admit(11, "a");
        EXPECT_EQ(admission.admitted, displaced.has_value()) << what;
        EXPECT_EQ(admission.displaced, displaced) << what;
        EXPECT_EQ(table.holds("a"), 3U) << what;
        EXPECT_EQ(table.contains(11), displaced.has_value()) << what;
    }
}

TEST(ConnectionTable, AtTheBoundOfTheHeaviestTheOneThatHasWaitedLongestWithoutGettingAnywhereGivesWay) {
    const struct {
        const char* what;
        std::initializer_list<Opened> opened;
        /// Those that then get somewhere, in this order.
        std::initializer_list<ConnectionId> advanced;
        const char* newcomer;
        std::optional<ConnectionId> displaced;
    } cases[] = {
        {"the oldest of equally heavy holders, not the highest address's",
         {{"127.0.0.1", Stage::Silent}, {"127.0.0.2", Stage::Silent}, {"127.0.0.3", Stage::Silent}},
         {},
         "127.0.0.9",
         1},
        {"the oldest, though it has spoken and the others have not",
         {{"127.200.0.1", Stage::Spoken}, {"127.0.0.2", Stage::Silent}, {"127.0.0.3", Stage::Silent}},
         {},
         "127.0.0.9",
         1},
        {"not the newest because it alone has said nothing yet",
         {{"127.0.0.1", Stage::Spoken}, {"127.0.0.2", Stage::Spoken}, {"127.200.0.1", Stage::Silent}},
         {},
         "127.0.0.9",
         1},
        {"the same of IPv6 /64s",
         {{"2001:db8:0:1::", Stage::Spoken}, {"2001:db8:0:2::", Stage::Spoken}, {"2001:db8:0:3::", Stage::Silent}},
         {},
         "2001:db8:0:4::",
         1},
        {"one that has got somewhere since the others came waits afresh",
         {{"127.200.0.1", Stage::Spoken}, {"127.0.0.2", Stage::Spoken}, {"127.0.0.3", Stage::Silent}},
         {1},
         "127.0.0.9",
         2},
        {"each wait begun again, in the order they got somewhere",
         {{"127.0.0.1", Stage::Spoken}, {"127.0.0.2", Stage::Spoken}, {"127.0.0.3", Stage::Spoken}},
         {3, 1, 2},
         "127.0.0.9",
         3},
        {"not one whose whole hello waits for its turn, though it is the oldest",
         {{"127.0.0.1", Stage::Spoken}, {"127.0.0.2", Stage::Queued}, {"127.0.0.3", Stage::Spoken}},
         {2},
         "127.0.0.9",
         1},
        {"none that has waited less than a hello that waits for its turn: the server is behind, not they",
         {{"127.0.0.1", Stage::Queued}, {"127.0.0.2", Stage::Spoken}, {"127.0.0.3", Stage::Spoken}},
         {},
         "127.0.0.9",
         {}},
        {"none when all that could are owed work by the server",
         {{"127.0.0.1", Stage::Queued}, {"127.0.0.2", Stage::Handshaking}, {"127.0.0.3", Stage::Answering}},
         {},
         "127.0.0.9",
         {}},
        {"not one whose handshake has its turn, though it is the oldest",
         {{"127.0.0.1", Stage::Handshaking}, {"127.0.0.2", Stage::Spoken}, {"127.0.0.3", Stage::Spoken}},
         {1},
         "127.0.0.9",
         2},
        {"the heaviest first, though the lighter's has waited longer",
         {{"b", Stage::Silent}, {"a", Stage::Spoken}, {"a", Stage::Silent}},
         {},
         "c",
         2},
        {"of the heaviest, its silent one before its older one whose handshake is done",
         {{"a", Stage::Asking}, {"a", Stage::Silent}, {"b", Stage::Silent}},
         {},
         "c",
         2},
        {"the oldest asking of the heaviest when none is arriving",
         {{"b", Stage::Silent}, {"a", Stage::Answering}, {"a", Stage::Asking}},
         {},
         "c",
         3},
        {"a lighter holder when every one of the heaviest is being answered",
         {{"b", Stage::Silent}, {"a", Stage::Answering}, {"a", Stage::Answering}},
         {},
         "c",
         1},
        {"none of a holder that would hold fewer than the newcomer's: the newcomer's own oldest",
         {{"b", Stage::Silent}, {"a", Stage::Asking}, {"a", Stage::Answering}},
         {},
         "a",
         2},
        {"none when all that could are being answered",
         {{"b", Stage::Answering}, {"a", Stage::Answering}, {"a", Stage::Answering}},
         {},
         "c",
         {}},
    };
    for (const auto& [what, opened, advanced, newcomer, displaced] : cases) {
        ConnectionTable table = tableOf({.perHolder = 32, .bound = 3}, opened);
        for (const ConnectionId id : advanced)
            table.advance(id);
        const ConnectionTable::Admission admission = table.admit(10, newcomer);
        EXPECT_EQ(admission.displaced, displaced) << what;
        EXPECT_EQ(table.size(), 3U) << what;
        EXPECT_EQ(table.contains(10), displaced.has_value()) << what;
    }
}

TEST(ConnectionTable, ANewcomerOutlastsEveryStalledOneBeforeItHoweverFastTheyAreReplaced) {
    // A thousand holders at the bound, each with one that has spoken and got nowhere, replaced as soon as it goes.
    constexpr std::size_t kBound = 1000;
    ConnectionTable table({.perHolder = 32, .bound = kBound});
    ConnectionId id = 0;
    const auto attack = [&] {
        ++id;
        const ConnectionTable::Admission admission = table.admit(id, fmt::format("127.0.{}.{}", id / 250, id % 250));
        EXPECT_TRUE(admission.admitted);
        table.setStage(id, Stage::Spoken);
        return admission.displaced;
    };
    for (std::size_t i = 0; i < kBound; ++i)
        attack();
    const ConnectionId player = ++id;
    ASSERT_TRUE(table.admit(player, "127.200.0.1").admitted);
    for (std::size_t i = 1; i < kBound; ++i)
        ASSERT_NE(attack(), player) << "displaced with " << kBound - i << " older ones stalled";
    // He has got somewhere: the thousand that came after him go first.
    table.advance(player);
    for (std::size_t i = 0; i < kBound - 1; ++i)
        ASSERT_NE(attack(), player) << i;
    EXPECT_EQ(attack(), player) << "now he has waited longest";
}

TEST(ConnectionTable, APlayersHelloAndTheAnswerToItOutlastWholeHellosFromEveryAddressThatStallOnceAnswered) {
    // At the bound, a thousand holders with one each that sends a whole hello, which waits for a turn, and says nothing
    // once answered, replaced as soon as it goes; the turns go first-come, as in a rotation of one hello each.
    constexpr std::size_t kBound = 1000, kRound = 80;
    ConnectionTable table({.perHolder = 32, .bound = kBound, .round = kRound});
    ConnectionId id = 0;
    std::deque<ConnectionId> queued;
    const auto hello = [&](ConnectionId whose) {
        table.advance(whose);
        table.setStage(whose, Stage::Queued);
        queued.push_back(whose);
    };
    const ConnectionId player = kBound;
    bool heMayGo = false;
    // The first hello has its turn, and the server's answer written, its client owes the next step; then the flood
    // comes back into every place that there is room for.
    const auto serve = [&] {
        table.setStage(queued.front(), Stage::Handshaking);
        table.answered(queued.front());
        queued.pop_front();
        while (table.room(1) > 0) {
            ++id;
            const ConnectionTable::Admission admission =
                table.admit(id, fmt::format("127.0.{}.{}", id / 250, id % 250));
            ASSERT_TRUE(admission.admitted) << id;
            ASSERT_TRUE(heMayGo || admission.displaced != player) << id;
            hello(id);
        }
    };
    for (std::size_t i = 0; i < kBound - 1; ++i) {
        ++id;
        ASSERT_TRUE(table.admit(id, fmt::format("127.0.{}.{}", id / 250, id % 250)).admitted);
        hello(id);
    }
    ASSERT_TRUE(table.admit(++id, "127.200.0.1").admitted);
    hello(player);
    EXPECT_EQ(table.room(kBound), 0U) << "every place is owed work";
    EXPECT_FALSE(table.admit(id + 1, "127.0.99.1").admitted) << "no hello that the server owes work gives way";
    // Those answered before him have waited less than his hello: none gives way, and newcomers wait, until his turn.
    while (queued.front() != player) {
        serve();
        ASSERT_EQ(table.room(kBound), 0U);
    }
    serve();
    EXPECT_EQ(queued.size(), kRound) << "while the server owes work to a round of them, no room is made";
    // However many are answered after him within a round, and his handshake done within it, he never gives way.
    for (std::size_t i = 0; i + 1 < kRound; ++i)
        serve();
    table.advance(player);
    table.setStage(player, Stage::Asking);
    serve();
    EXPECT_TRUE(table.contains(player));
    // Once he too stops, his place is not his for ever: he gives way once those that stopped before him have.
    heMayGo = true;
    for (std::size_t i = 0; table.contains(player) && i < 2 * kBound; ++i)
        serve();
    EXPECT_FALSE(table.contains(player));
}

TEST(ConnectionTable, AnAnsweredOneHasARoundOfTurnsToReplyThoughNoPlaceFreesMeanwhile) {
    // Three holders whose hellos have turns at once: two answered, one still worked on.
    ConnectionTable table({.perHolder = 32, .bound = 3, .round = 2});
    for (ConnectionId id = 1; id <= 3; ++id) {
        ASSERT_TRUE(table.admit(id, fmt::format("127.0.0.{}", id)).admitted);
        table.advance(id);
        table.setStage(id, Stage::Handshaking);
    }
    table.answered(1);
    table.answered(2);
    EXPECT_EQ(table.room(5), 0U);
    EXPECT_FALSE(table.admit(4, "127.0.0.4").admitted) << "the first's client has had one turn of two to reply";
    table.answered(3);
    EXPECT_EQ(table.room(5), 1U) << "the first has had its round";
    EXPECT_EQ(table.admit(5, "127.0.0.5").displaced, 1U);
    // Nor does the newcomer give way while the server has yet to read what it has sent.
    table.setStage(5, Stage::Unread);
    EXPECT_FALSE(table.admit(6, "127.0.0.6").admitted);

    // A round as long as the bound would let every place wait for a reply that no turn brings: it is shorter.
    ConnectionTable small({.perHolder = 32, .bound = 3, .round = 10});
    for (ConnectionId id = 1; id <= 3; ++id) {
        ASSERT_TRUE(small.admit(id, fmt::format("127.0.0.{}", id)).admitted);
        small.setStage(id, Stage::Handshaking);
        small.answered(id);
    }
    EXPECT_EQ(small.admit(4, "127.0.0.4").displaced, 1U);
    // At the cap of one holder, which only competes with itself, its newcomer takes the place of its oldest.
    ConnectionTable capped({.perHolder = 2, .bound = 100, .round = 10});
    for (ConnectionId id = 1; id <= 2; ++id) {
        ASSERT_TRUE(capped.admit(id, "a").admitted);
        capped.setStage(id, Stage::Handshaking);
        capped.answered(id);
    }
    EXPECT_EQ(capped.admit(3, "a").displaced, 1U);
}

TEST(ConnectionTable, WhoGivesWayFollowsTheStagesTheWaitsAndTheHoldersAsTheyChange) {
    ConnectionTable table =
        tableOf({.perHolder = 32, .bound = 4}, {{"a", Stage::Answering}, {"a", Stage::Silent}, {"b", Stage::Silent}});
    EXPECT_EQ(table.firstToGo(), 2U);
    EXPECT_EQ(table.room(10), 3U) << "a place free, and the two silent ones";
    EXPECT_EQ(table.room(2), 2U);
    // Its reply written, a connection may give way again; one taken out gives way to nothing.
    table.setStage(1, Stage::Spoken);
    table.remove(2);
    table.remove(2);
    table.setStage(2, Stage::Silent);
    table.advance(2);
    EXPECT_FALSE(table.contains(2));
    EXPECT_EQ(table.holds("a"), 1U);
    EXPECT_EQ(table.firstToGo(), 1U) << "a and b hold one each, and a's has waited longer";
    table.advance(1);
    EXPECT_EQ(table.firstToGo(), 3U) << "a's has got somewhere since b's came";
    table.setStage(3, Stage::Answering);
    EXPECT_EQ(table.firstToGo(), 1U);
    EXPECT_TRUE(table.admit(4, "b").admitted);
    EXPECT_EQ(table.firstToGo(), 4U) << "b holds the most now";
    table.remove(4);
    table.remove(3);
    table.remove(1);
    EXPECT_EQ(table.size(), 0U);
    EXPECT_EQ(table.firstToGo(), std::nullopt);
}

} // namespace
