/*
 * Follows a run from its last landing to the result screen, the request to the server and the rows
 * stored in the inventory. The first tests play through the whole game with the bot, the middle
 * ones work the buttons of the result screen, and the last ones call recordRun directly with
 * made-up counters. The count-up on the result screen adds to the score, so the tests copy the
 * counters at a chosen moment, before or after it, and compare later values with that copy.
 */
#include "engine/base/clock.h"
#include "net/server_loading_layer.h"
#include "run/flow/run_record.h"
#include "run_view/popups/game_popup_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/loaded_state.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

const std::string kResultPath = "Game/GameEnd";

/// Two Perfects, a Good, and every tenth a Miss.
std::function<JumpCheck()> mixedAim() {
    // The closure keeps its own count of jumps, so each call of mixedAim starts a new sequence.
    // The tenth is tested first: jump 30 is a Miss, although it is also a multiple of three.
    return [jump = 0]() mutable {
        ++jump;
        return jump % 10 == 0 ? JumpCheck::Miss : jump % 3 == 0 ? JumpCheck::Good : JumpCheck::Perfect;
    };
}

// Ends a run early. The life is emptied only after one good landing, so the counters of the result
// are not all zero.
void reachResult(rig::RunGame& game) {
    game.bot.land(JumpCheck::Perfect);
    game.setLife(0);
    game.bot.playToResult();
    game.step();
}

TEST(RunPlayThrough, TapsAloneClimbAllFourFloorsAndTheRunIsSaved) {
    rig::RunGame game;
    game.start({{1005, 10},
                {1004, 10},
                {item::PlayHero, 1005},
                {item::RelayHero, 1004},
                {item::RelayAmulet, 1},
                {item::BigJump, 1},
                {item::Coins, 0}});
    for (int floor = 2; floor <= kTopFloor; ++floor) {
        game.bot.playUntil(
            "the next floor", [&] { return game.floor() == floor; }, 400);
        game.bot.land(JumpCheck::Perfect);
        EXPECT_TRUE(game.parts().stage.body.isOnGround());
        // Each floor starts one floor height above the last, so floor 3 lies two heights above the
        // ground.
        EXPECT_EQ(game.parts().stage.body.height(), kGroundY + kFloorHeight * static_cast<float>(floor - 1));
    }
    // The mixed landings begin only on the top floor. They are needed because the saved numbers of
    // Goods and Misses are checked to be above zero.
    game.bot.aim = mixedAim();
    game.bot.playToResult();
    const int scoreInPlay = game.counters().score;
    game.await("the count-up", [&] { return game.heard("sound/score_end_01.mp3"); });
    // The copy is taken after the count-up, since the request and the stored rows hold the final
    // score. It is also needed later, when the game has been restarted.
    const RunCounters run = game.counters();
    // Three floors of 40 metres make 120, and each metre of height is worth 50 points, so the
    // bonus must exceed 6000.
    EXPECT_GT(run.score, scoreInPlay + 50 * 120);

    game.bot.confirmResult();
    game.await("the lobby", [&] { return game.isInLobby(); });
    ASSERT_EQ(game.backend.requests(kResultPath).size(), 1u);
    const Json::Value sent = game.backend.requests(kResultPath).front().body;
    const std::pair<const char*, int> members[] = {{"chaCode", 1005},
                                                   {"petCode", 0},
                                                   {"score", run.score},
                                                   {"distance", run.distanceMetres()},
                                                   {"height", run.heightMetres()},
                                                   {"combo", run.maxCombo},
                                                   {"takeCoin", run.coinTotal()}};
    for (const auto& [name, value] : members)
        EXPECT_EQ(sent[name], value) << name;

    // After a restart the counts have to come from what was saved, not from the state left in
    // memory by the run.
    game.restart();
    const std::pair<int, int> rows[] = {{item::Coins, run.coinTotal()},
                                        {item::MaxSingleScore, run.score},
                                        {item::MaxHeight, run.heightMetres()},
                                        {item::MaxPerfectCombo, run.maxPerfectStreak},
                                        {item::TotalPerfectCount, run.perfectCount},
                                        {item::TotalGoodCount, run.goodCount},
                                        {item::TotalMissCount, run.missCount},
                                        {item::TotalSuperChangeCount, run.superChangeCount},
                                        {item::TotalHeavenMapCount, 1}};
    for (const auto& [code, value] : rows) {
        EXPECT_GT(value, 0) << code;
        EXPECT_EQ(game.count(code), value) << code;
    }
}

TEST(RunPlayThrough, TheSameClockAndTapsGiveTheSameRun) {
    // Each run gets a new game and a new aim, so the only difference between two calls is the
    // number of seconds the clock is moved on.
    const auto playFrom = [](int second) {
        rig::RunGame game;
        game.login({{2019, 10}, {item::PlayPet, 2019}});
        game.advanceClock(second);
        game.startSingle();
        game.bot.aim = mixedAim();
        game.bot.playToResult();
        return std::tuple{game.counters().score, game.counters().distancePx, game.counters().coins};
    };
    const auto first = playFrom(0);
    EXPECT_EQ(playFrom(0), first);
    // A different second must change the run, or the equality above would prove nothing about the
    // clock.
    EXPECT_NE(playFrom(1234), first);
}

TEST(RunResult, ATapSkipsTheCountUpButCannotConfirmAtOnce) {
    rig::RunGame game;
    game.start({{item::StrongItemSlot, item::ScoreBonus}, {item::ScoreBonus, 1}});
    reachResult(game);
    // Copied before the tap, because the tap adds the whole bonus to the score at once.
    const RunCounters run = game.counters();
    // The play time is cut to whole seconds before it is multiplied: 12.9 seconds give 240 points.
    const int sum = run.score + 10 + 1 + 20 * static_cast<int>(run.playTime) + 10 + 50 + 5 * run.distanceMetres() +
                    50 * run.heightMetres();

    game.tap(game.layers().popups.resultPopup->confirmButton);
    // The item adds a tenth in whole numbers, so a sum of 1234 becomes 1234 + 123 = 1357.
    EXPECT_EQ(game.counters().score, sum + sum / 10);
    game.run(1);
    // The same button also confirms the result, so an empty list shows that the tap was spent on
    // the skip.
    EXPECT_TRUE(game.backend.requests(kResultPath).empty());
}

TEST(RunResult, AResultThatFailsCanBeSentAgainAndIsSavedOnce) {
    rig::RunGame game;
    game.start();
    reachResult(game);
    // Only the first request fails, so the second press can succeed without any change to the
    // backend.
    game.backend.fail(kResultPath, rig::Fault::Http500, 1);
    game.bot.confirmResult();
    game.run(2.5f);
    // The rest of the test presses the button again, which needs the result screen to be still
    // there.
    ASSERT_TRUE(game.isInRun());
    EXPECT_EQ(game.count(item::TotalPlayCount), 0);

    game.bot.confirmResult();
    game.await("the lobby", [&] { return game.isInLobby(); });
    EXPECT_EQ(game.count(item::TotalPlayCount), 1);
}

TEST(RunResult, TheBoastAndRankingButtonsWorkOnlyOnceTheyAreShown) {
    rig::RunGame game;
    game.start();
    reachResult(game);
    GamePopupLayer& popups = game.layers().popups;
    const auto press = [&](const Node* button) {
        // Time has to pass before the tap, as an early one would only skip the count-up.
        game.run(2);
        game.tap(button);
    };
    // The two share one place.
    press(popups.resultPopup->boastButton);
    EXPECT_FALSE(popups.proudVisibleCheck());
    EXPECT_FALSE(game.layers().server.isVisible());

    popups.resultPopup->boastButton->setVisible(true);
    press(popups.resultPopup->boastButton);
    EXPECT_TRUE(popups.proudVisibleCheck());

    popups.resultPopup->rankingButton->setVisible(true);
    press(popups.resultPopup->rankingButton);
    game.await("the lobby", [&] { return game.isInLobby(); });
    EXPECT_EQ(game.backend.requests(kResultPath).size(), 1u);
}

TEST(RunRecord, AddsTotalsAndOnlyRaisesRecords) {
    const rig::LoadedState state;
    // Stopped, so that the time stored and the time compared are the same second however slow the machine.
    engine::clock::set(engine::clock::nowMillis());
    setItemCount(item::MaxCombo, 30);
    setItemCount(item::TotalGoodCount, 5);
    // The combo of 29 stays below the record of 30, while the Goods add up to 5 + 7 = 12.
    // Fractions are dropped: 1759 / 160 gives 10 metres and 61.9 seconds give 61. The run reached
    // floor 3, so the map of the top floor stays at 0.
    recordRun({.goodCount = 7, .maxCombo = 29, .itemBoxCount = 4, .playTime = 61.9f, .distancePx = 1759}, 3);

    const std::pair<int, int> rows[] = {{item::MaxCombo, 30},          {item::MaxDistance, 10},
                                        {item::TotalGoodCount, 12},    {item::TotalGetItemBoxCount, 1},
                                        {item::TotalPlayTime, 61},     {item::TotalSkyMapCount, 1},
                                        {item::TotalSpaceMapCount, 1}, {item::TotalHeavenMapCount, 0},
                                        {item::BonusLevel, 1}};
    for (const auto& [code, value] : rows)
        EXPECT_EQ(inventory().count(code), value) << code;
    EXPECT_EQ(inventory().find(item::BonusLevel)->strUpdateTime, std::to_string(engine::clock::now()));
    // The clock is shared by all tests in the process, so it has to be released again at the end.
    engine::clock::set(std::nullopt);
}

TEST(RunRecord, UnlocksAndAchievesOnTheRunThatGetsThere) {
    const rig::LoadedState state;
    DAO& dao = *DAO::getInstance();
    const auto& goals = catalogues().achieveObjList;
    const auto goal = std::ranges::find(goals, item::TotalPerfectCount, &VeltraAchieveObjDTO::nAchieveType);
    ASSERT_NE(goal, goals.end());
    // Both totals start two short of their goals. The first run brings the plays to 49 and the
    // Perfects to one below the condition, and the second reaches 50 and the condition itself.
    setItemCount(item::TotalPerfectCount, (*goal)->nConditionNum - 2);
    setItemCount(item::TotalPlayCount, 48);
    dao.setThePlayCount(8);

    for (const bool isThere : {false, true}) {
        recordRun({.perfectCount = 1}, 1);
        EXPECT_EQ(inventory().attribute(1002), isThere);
        EXPECT_EQ(inventory().attribute((*goal)->code()), isThere);
        // The play count goes from 8 to 9 and then starts again at 1 instead of reaching 10.
        EXPECT_EQ(dao.getThePlayCount(), isThere ? 1 : 9);
    }
}

} // namespace
} // namespace jolvak
