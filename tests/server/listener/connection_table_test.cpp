#include "server/listener/connection_table.h"

#include <gmock/gmock.h>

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

TEST(ConnectionTable, AtTheCapOfAHolderItsOldestSilentGivesWayElseItsOldestNotBeingAnswered) {
    const struct {
        const char* what;
        std::initializer_list<Opened> opened;
        std::optional<ConnectionId> displaced; ///< none: the newcomer is refused
    } cases[] = {
        {"the oldest silent, though a spoken one is older",
         {{"a", Stage::Spoken}, {"a", Stage::Silent}, {"a", Stage::Silent}},
         2},
        {"the oldest spoken when none is silent",
         {{"a", Stage::Answering}, {"a", Stage::Spoken}, {"a", Stage::Spoken}},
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

TEST(ConnectionTable, AtTheBoundTheOldestSilentOfTheHeaviestGivesWayWhateverTheirAddresses) {
    const struct {
        const char* what;
        std::initializer_list<Opened> opened;
        const char* newcomer;
        std::optional<ConnectionId> displaced;
    } cases[] = {
        {"the oldest silent of equally heavy holders, not the highest address's",
         {{"127.0.0.1", Stage::Silent}, {"127.0.0.2", Stage::Silent}, {"127.0.0.3", Stage::Silent}},
         "127.0.0.9",
         1},
        {"a silent one before an older one that has spoken, of another holder as heavy",
         {{"127.200.0.1", Stage::Spoken}, {"127.0.0.2", Stage::Silent}, {"127.0.0.3", Stage::Silent}},
         "127.0.0.9",
         2},
        {"the heaviest first, though its silent one is the youngest",
         {{"b", Stage::Silent}, {"a", Stage::Spoken}, {"a", Stage::Silent}},
         "c",
         3},
        {"the oldest spoken of the heaviest when none is silent",
         {{"b", Stage::Silent}, {"a", Stage::Answering}, {"a", Stage::Spoken}},
         "c",
         3},
        {"a lighter holder when every one of the heaviest is being answered",
         {{"b", Stage::Silent}, {"a", Stage::Answering}, {"a", Stage::Answering}},
         "c",
         1},
        {"none of a holder that would hold fewer than the newcomer's: the newcomer's own oldest",
         {{"b", Stage::Silent}, {"a", Stage::Spoken}, {"a", Stage::Answering}},
         "a",
         2},
        {"none when all that could are being answered",
         {{"b", Stage::Answering}, {"a", Stage::Answering}, {"a", Stage::Answering}},
         "c",
         {}},
    };
    for (const auto& [what, opened, newcomer, displaced] : cases) {
        ConnectionTable table = tableOf({.perHolder = 32, .bound = 3}, opened);
        const ConnectionTable::Admission admission = table.admit(10, newcomer);
        EXPECT_EQ(admission.displaced, displaced) << what;
        EXPECT_EQ(table.size(), 3U) << what;
        EXPECT_EQ(table.contains(10), displaced.has_value()) << what;
    }
}

TEST(ConnectionTable, WhoGivesWayFollowsTheStagesAndTheHoldersAsTheyChange) {
    ConnectionTable table =
        tableOf({.perHolder = 32, .bound = 4}, {{"a", Stage::Answering}, {"a", Stage::Silent}, {"b", Stage::Silent}});
    EXPECT_EQ(table.firstToGo(), 2U);
    // Its reply written, a connection may give way again; one taken out gives way to nothing.
    table.setStage(1, Stage::Spoken);
    table.remove(2);
    table.remove(2);
    table.setStage(2, Stage::Silent);
    EXPECT_FALSE(table.contains(2));
    EXPECT_EQ(table.holds("a"), 1U);
    EXPECT_EQ(table.firstToGo(), 3U) << "a and b hold one each, and b's is silent";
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
