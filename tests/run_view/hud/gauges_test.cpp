/*
 * Checks the arithmetic of life and the gauge that draws it, together with the fever gauge and the
 * timer of a mode. Life and the position of the pursuer's mark are tested as plain values, while
 * the gauges need a stage, whose time must run before shakes and blinking can be seen.
 */
#include "run_view/hud/gauges/fever_gauge.h"
#include "run_view/hud/gauges/life_gauge.h"
#include "run_view/hud/gauges/mode_timer.h"
#include "tests/run_view/hud/hud_stage.h"

namespace jolvak {
namespace {

TEST(HudLife, StaysBetweenNothingAndItsCapacity) {
    Life life(80);
    EXPECT_TRUE(life.edit(-20));
    EXPECT_EQ(life.mainPercent(), 75);
    EXPECT_TRUE(life.edit(50));
    EXPECT_EQ(life.value(), 80);
    // The result tells whether life is left. A loss is held at 0 and not carried as a debt, so
    // after two failing edits a gain of 20 gives exactly 20.
    EXPECT_FALSE(life.edit(-200));
    EXPECT_FALSE(life.edit(-5));
    EXPECT_TRUE(life.edit(20));
    EXPECT_EQ(life.value(), 20);
}

TEST(HudLife, ExtraPartIsLostOnceItHasBeenUsedUp) {
    Life life(80);
    life.setTotalCapacity(100);
    life.edit(50);
    EXPECT_EQ(life.value(), 100);
    life.edit(-15);
    // The extra part lies above the main 80 and is drained first: 85 leaves 5 of its 20, which is
    // 25 percent. At 80 it is gone and the capacity falls back to 80, so the later gain of 10 has
    // no effect.
    EXPECT_EQ(life.extraPercent(), 25);
    EXPECT_EQ(life.mainPercent(), 100);
    life.edit(-5);
    life.edit(10);
    EXPECT_EQ(life.value(), 80);
    EXPECT_EQ(life.getTotalCapacity(), 80);
}

class HudGauges : public HudStage {
protected:
    HUD_EnemySprite* addLifeGauge() {
        auto* gauge = stage.add(HUD_EnemySprite::create(1, 0.f));
        gauge->resetLife(2, 100);
        return gauge;
    }
};

TEST_F(HudGauges, PursuerClosesInAndTheWarningsGrow) {
    HUD_EnemySprite* gauge = addLifeGauge();
    EXPECT_TRUE(sees("game_ui_hud_enemy_lock.png"));
    const float barWidth = stage.find<ProgressBar>()->getWidth();

    struct Step {
        float delta, share;
        int face, pursuerFrame;
        bool blinks;
    };
    // The last step recovers: the alarm ends, but the fright stays on the face.
    const Step steps[] = {
        {-40, 0.4f, 1, 1, false}, {-1, 0.41f, 2, 3, false}, {-30, 0.71f, 3, 5, true}, {40, 0.31f, 3, 1, false}};
    // The share is the life lost so far: 40, 41, 71 and then 31 of 100. The edits build on each
    // other, so the rows cannot be reordered.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.delta);
        gauge->editLife(step.delta);
        stage.run(0.05f);
        EXPECT_FALSE(sees("game_ui_hud_enemy_lock.png"));
        EXPECT_NEAR(gauge->dosaMark->getPositionX(), step.share * barWidth, 0.01);
        EXPECT_TRUE(sees(fmt::format("game_ui_hud_enemy_face_02_{:02}.png", step.face)));
        EXPECT_TRUE(sees(fmt::format("game_ui_hud_enemy_bar_03_{:02}.png", step.pursuerFrame)));
        EXPECT_EQ(gauge->getColor() != engine::kWhite, step.blinks);
    }
}

TEST(PursuerMark, FollowsTheDrainedLifeBetweenItsStartAndTheFace) {
    // The mark stands at the lost share of 400, held between 26 and 330: 90 percent gives 40, 100
    // gives 0 and is raised to 26, and 10 gives 360 and is lowered to 330.
    const std::pair<float, float> cases[] = {{100, 26}, {90, 40}, {40, 240}, {10, 330}, {0, 330}, {-20, 330}};
    for (const auto& [percent, x] : cases)
        EXPECT_FLOAT_EQ(pursuerMarkX(percent, 400, 26, 330), x) << percent;
}

TEST_F(HudGauges, AnEmptyGaugeShowsThePursuerBesideTheFaceNotOverIt) {
    HUD_EnemySprite* gauge = addLifeGauge();
    gauge->editLife(-100);
    stage.run(0.05f);
    const Node* face = stage.findPicture("game_ui_hud_enemy_face_02_03.png");
    ASSERT_NE(face, nullptr);
    EXPECT_LT(gauge->dosaMark->worldBoundingBox().centre().x, face->worldBoundingBox().minX());
}

TEST_F(HudGauges, ShakesThatOverlapOrAreCutShortLeaveTheGaugeInPlace) {
    HUD_EnemySprite* gauge = addLifeGauge();
    const Vec2 home = gauge->getPosition();
    gauge->editLife(-35);
    for (const float second : {1.f, -20.f}) {
        gauge->editLife(1);
        stage.run(0.04f);
        EXPECT_NE(gauge->getPosition(), home);
        // This edit arrives while the gauge is displaced. Taking that place for home would leave
        // the gauge shifted after the shake.
        gauge->editLife(second);
        stage.run(0.5f);
        EXPECT_EQ(gauge->getPosition(), home);
    }
}

TEST_F(HudGauges, FullFeverSpendsItsMedalsAndAForcedOneKeepsThem) {
    auto* fever = stage.add(HUD_FeverNomalSprite::create());
    fever->setTime(10);
    EXPECT_TRUE(fever->addFever(45, true));
    // During the forced fever the bar shows the time, 1 of 10 left; the 45 comes back when it
    // ends.
    fever->setTimer(1);
    EXPECT_FLOAT_EQ(fever->feverBar->getPercentage(), 10);
    fever->endedFever();
    EXPECT_EQ(fever->feverBar->getPercentage(), 45);
    EXPECT_EQ(glyphsOf(fever, "game_ui_fever_medal"), "12");

    // A medal stands for 20 points: 45 gave two, 99 is still short of a fever, and 100 gives five
    // and is reported as full. Those are spent, so 20 more give one medal.
    EXPECT_FALSE(fever->addFever(54, false));
    EXPECT_TRUE(fever->addFever(1, false));
    EXPECT_EQ(glyphsOf(fever, "game_ui_fever_medal"), "12345");
    fever->setTimer(0);
    fever->endedFever();
    EXPECT_FALSE(fever->addFever(20, false));
    EXPECT_EQ(glyphsOf(fever, "game_ui_fever_medal"), "1");
}

TEST_F(HudGauges, TimersMarkFollowsItsBarOneCallBehind) {
    auto* timer = stage.add(HUD_FeverIronSprite::create());
    timer->showSuper(10);
    timer->setTimer(5);
    EXPECT_EQ(timer->timerBar->getPercentage(), 50);
    EXPECT_EQ(timer->timerMark->getPositionX(), 20);
    // After the first call the mark is at 20 although the bar is at half; it moves on with this
    // second call.
    timer->setTimer(4);
    EXPECT_FLOAT_EQ(timer->timerMark->getPositionX(), 20 + 0.45f * timer->timerBar->getWidth());

    stage.run(0.1f);
    EXPECT_GT(timer->timerMark->getScale(), 1);
    timer->completeSuper();
    stage.run(0.1f);
    EXPECT_EQ(timer->timerMark->getScale(), 1);
}

} // namespace
} // namespace jolvak
