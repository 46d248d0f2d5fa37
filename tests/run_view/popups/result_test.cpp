/*
 * Checks the end-of-run score, first as plain arithmetic and then through the popup that counts it
 * up. The popup tests share one cycle: a first showResult call opens the popup, the count-up runs
 * or is skipped through isCountUpDone, and the next call yields the score. Friends are added where
 * the ranking badges matter.
 */
#include "run_view/popups/game_popup_layer.h"
#include "tests/run_view/hud/hud_stage.h"

namespace jolvak {
namespace {

TEST(ResultTally, AppliesEachBonusToWholePoints) {
    EXPECT_EQ(finalScore(sampleRun()), 6634);

    RunTotals plain = sampleRun();
    plain.heightBonusRate = plain.distanceBonusRate = plain.scoreItemRate = 0;
    plain.petHeightScoreRate = plain.petDistanceScoreRate = 0;
    EXPECT_EQ(finalScore(plain), 6003);
    EXPECT_EQ(finalScore({}), 0);
}

// A row's step depends on its starting count and does not shrink as the row empties: 99 clears in
// 20 ticks, as steps of 5 would, while 100 needs only 10. For 37, seven such steps leave 2 for the
// eighth, so the total must be 370 and not 400.
TEST(ResultTally, LongerRowsDrainInLargerStepsAndNeverOvershoot) {
    for (const auto& [units, ticks] : {std::pair{9, 9}, {10, 2}, {37, 8}, {99, 20}, {100, 10}, {199, 20}, {200, 8}}) {
        CountUp countUp({.perfectCount = units});
        for (int tick = 0; tick < ticks; ++tick) {
            EXPECT_FALSE(countUp.isRowDrained()) << units;
            countUp.tick();
        }
        EXPECT_TRUE(countUp.isRowDrained()) << units;
        EXPECT_EQ(countUp.total(), 10 * units);
    }
}

class ResultPopup : public HudStage {
protected:
    ResultPopup() { run.totals = sampleRun(); }

    std::optional<int> skipToTheEnd() {
        popups->showResult(run);
        popups->isCountUpDone = true;
        return popups->showResult(run);
    }

    /// The player is ninth; the friends have the scores given, and ranks counting down to 4.
    void playAgainst(const std::vector<int>& scores) {
        // Three scores get ranks 6, 5 and 4, so they must be given from lowest to highest for the
        // ranks to make sense.
        int rank = 3 + static_cast<int>(scores.size());
        for (const int score : scores)
            run.friendList.emplace_back(ProudUser::create(rank--, "2", fmt::format("好友{}", score), score));
        run.ownEntry = ProudUser::create(9, "1", "我", 0);
        // Marks the friends whose score is beaten and returns the last one marked, which is the
        // best only because the scores ascend. A tie does not count as passed, and null means that
        // nobody was.
        run.setProfileData = [this](int score) {
            ProudUser* best = nullptr;
            for (ProudUser* entry : run.friendList)
                if ((entry->isPassed = entry->score < score))
                    best = entry;
            return best;
        };
    }

    // Dereferences the found text unchecked, so the tests first assert that it is shown.
    float heightOf(std::string_view text) const { return stage.findText(text)->worldBoundingBox().centre().y; }

    GamePopupLayer* popups = stage.add(GamePopupLayer::create());
    RunReport run;
};

TEST_F(ResultPopup, CountsUpThenGivesTheFinalScoreOnce) {
    EXPECT_EQ(popups->showResult(run), std::nullopt);
    EXPECT_TRUE(reads("1,000") && reads("01") && reads("05") && reads("100"));
    EXPECT_TRUE(reads("225")) << "the coins with their bonus";

    ASSERT_TRUE(stage.runUntil([&] { return popups->showResultAction(); }, 3));
    EXPECT_TRUE(reads("6,633") && sees("game_ui_result_bonus.png"));
    EXPECT_FALSE(reads("100") || reads("05"));

    EXPECT_EQ(popups->showResult(run), 6634);
    EXPECT_TRUE(reads("6,634") && reads("100") && reads("205"));
    EXPECT_EQ(stage.sounds.back(), "sound/score_end_01.mp3");
    EXPECT_EQ(popups->showResult(run), std::nullopt);
}

TEST_F(ResultPopup, SkippingGivesTheSameScoreWithNoBonusMarks) {
    popups->showResult(run);
    ASSERT_TRUE(stage.runUntil([&] { return popups->showResultAction() || reads("1,250"); }));
    popups->isCountUpDone = true;
    EXPECT_EQ(popups->showResult(run), 6634);
    EXPECT_FALSE(sees("game_ui_result_bonus.png"));
    EXPECT_TRUE(reads("确定"));
    EXPECT_FALSE(reads("排名注册") || reads("자랑하기"));
}

TEST_F(ResultPopup, PlayerTakesThePlaceOfTheBestFriendPassed) {
    // The run's 6634 beats 100 and 5000, so the player takes rank 5 and the friend with 5000 drops
    // to 6. The player's badge starts below and is above after 2.1 seconds.
    playAgainst({100, 5000, 9000});
    skipToTheEnd();
    ASSERT_TRUE(reads("好友5000") && reads("5위") && reads("6위"));
    EXPECT_LT(heightOf("5위"), heightOf("6위"));
    stage.run(2.1f);
    EXPECT_GT(heightOf("5위"), heightOf("6위"));
    EXPECT_LT(heightOf("好友5000"), heightOf("6위"));
}

TEST_F(ResultPopup, PlayerStaysBelowTheNearestFriendWhenNoneIsPassed) {
    playAgainst({7000, 9000});
    skipToTheEnd();
    stage.run(2);
    ASSERT_TRUE(reads("好友7000") && reads("5위") && reads("9위"));
    EXPECT_GT(heightOf("5위"), heightOf("9위"));
}

TEST_F(ResultPopup, OneFriendMakesNoBadges) {
    playAgainst({100});
    skipToTheEnd();
    EXPECT_EQ(stage.find<RankingChangeSprite>(), nullptr);
    // 6634 beats 100, so setProfileData would have set this flag; it stays false because the popup
    // never calls it.
    EXPECT_FALSE(run.friendList[0]->isPassed);
}

TEST_F(ResultPopup, PlayerWithNoEntryGetsTheScoreButNoBadges) {
    playAgainst({100, 5000});
    run.ownEntry = nullptr;
    EXPECT_EQ(skipToTheEnd(), 6634);
    EXPECT_EQ(stage.find<RankingChangeSprite>(), nullptr);
}

} // namespace
} // namespace jolvak
