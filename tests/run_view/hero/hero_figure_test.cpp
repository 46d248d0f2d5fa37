/*
 * Drives the hero figure through falls, changes of form, jumps, charges, particles and its pet,
 * and checks what is shown and when. The figure reports the end of a step by raising a public
 * bool, and the tests take the report by setting the bool back to false. A flag left raised would
 * satisfy the next wait at once, so a report has to be cleared before the next step is timed.
 */
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hero/hero_green_score.h"
#include "run_view/hero/pet_sprite.h"
#include "run_view/hud/numbers/digit_sprite.h"
#include "tests/run_view/hero/hero_stage.h"

#include <fmt/core.h>

#include <cmath>

namespace jolvak {
namespace {

class HeroFigure : public rig::HeroStage {
protected:
    // The flag has to be false on entry, otherwise the wait measures 0 frames. The 0.7 seconds
    // after the report catch a second one and also let the animation finish, so with 0.15 the
    // whole call takes about 0.85 seconds of stage time.
    void expectRaisedOnceAfter(float seconds, bool& flag) {
        expectAfter(seconds, [&] { return flag; });
        flag = false;
        stage.run(0.7f);
        EXPECT_FALSE(flag);
    }

    std::string_view frame() const { return hero->heroMain->body->getFrameName(); }

    // Gives one letter for each aura in order, so xx- means that the first two show.
    std::string shownAuras() const {
        std::string shown;
        for (const Node* aura : hero->heroGreen->auras)
            shown += aura->isVisible() ? 'x' : '-';
        return shown;
    }

    // This initializer uses the stage of the base class, which is built first and has loaded the
    // sheets by then.
    HeroSprite* hero = stage.add(HeroSprite::create(1));
};

TEST_F(HeroFigure, EveryHeroReportsHisFallAndHisRiseOnTime) {
    for (CharacterNumber number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        hero = stage.add(HeroSprite::create(number));
        hero->down();
        expectRaisedOnceAfter(number == 5 ? 0.6f : 0.3f, hero->isDownComplete);

        hero->sliding();
        stage.run(1);
        EXPECT_TRUE(frame().starts_with(fmt::format("cha_{:02}_missR_", number)));

        hero->standup();
        expectRaisedOnceAfter(0.5f, hero->isStandUpComplete);
    }
    EXPECT_EQ(HeroSprite::create(0), nullptr);
    EXPECT_EQ(HeroSprite::create(6), nullptr);
}

TEST_F(HeroFigure, EveryStepOfEveryChangeOfFormReportsOnce) {
    using Step = void (HeroSprite::*)();
    struct Mode {
        Step out, run, back;
        float backSeconds;
    };
    // The rows follow the order of forms below, since one index serves both. Green has no run
    // step, and its way back reports within a single frame.
    const Mode modes[] = {
        {&HeroSprite::feverOutNormal, &HeroSprite::feverNomalRun, &HeroSprite::feverOutNormalReverse, 0.15f},
        {&HeroSprite::redOut, &HeroSprite::redRun, &HeroSprite::redOutReverse, 0.15f},
        {&HeroSprite::blueOut, &HeroSprite::blueRun, &HeroSprite::blueOutReverse, 0.15f},
        {&HeroSprite::greenOut, nullptr, &HeroSprite::greenOutReverse, rig::Stage::kFrameTime},
    };
    for (CharacterNumber number = 1; number <= 5; ++number) {
        hero = stage.add(HeroSprite::create(number));
        const Node* forms[] = {hero->heroFever, hero->heroRed, hero->heroBlue, hero->heroGreen};
        for (std::size_t i = 0; i < std::size(modes); ++i) {
            SCOPED_TRACE(fmt::format("hero {}, mode {}", number, i));
            hero->feverIn();
            expectRaisedOnceAfter(0.15f, hero->isTransitionComplete);

            std::invoke(modes[i].out, hero);
            // The figures are swapped as the step starts, not when it reports.
            EXPECT_TRUE(forms[i]->isVisible() && !hero->heroMain->isVisible());
            expectRaisedOnceAfter(0.15f, hero->isTransitionComplete);

            if (modes[i].run)
                std::invoke(modes[i].run, hero);
            stage.run(0.5f);
            std::invoke(modes[i].back, hero);
            // The flag was cleared before the run step, so this also shows that running for half a
            // second reports nothing.
            EXPECT_FALSE(hero->isTransitionComplete);
            expectRaisedOnceAfter(modes[i].backSeconds, hero->isTransitionComplete);

            hero->feverInReverse();
            EXPECT_TRUE(!forms[i]->isVisible() && hero->heroMain->isVisible());
            expectRaisedOnceAfter(0.15f, hero->isTransitionComplete);
            EXPECT_EQ(frame(), heroFrame(number, "default"));
        }
    }
}

TEST_F(HeroFigure, AnInterruptedChangeDoesNotReport) {
    hero->redOut();
    stage.run(0.1f);
    // The turn back comes 0.1 seconds into a 0.15 second change. If the first change still
    // reported, the flag would rise after about 0.05 seconds and the wait below would fail.
    hero->redOutReverse();
    expectRaisedOnceAfter(0.15f, hero->isTransitionComplete);
    EXPECT_EQ(hero->heroRed->body->getFrameName(), "missileman_01.png");
}

TEST_F(HeroFigure, JumpsAreFittedToTheirTime) {
    for (const JumpCheck check : {JumpCheck::None, JumpCheck::Miss})
        hero->jumpUp(check, 0.4f);
    stage.run(0.2f);
    EXPECT_EQ(frame(), "cha_01_default.png");

    // Eight pictures share the time equally: 0.4 seconds give 0.05 each, so the eighth appears
    // after 7 x 0.05 = 0.35. The fall below gives 0.2 to each, so its eighth comes after 1.4, and
    // it stays on that picture instead of returning to the default.
    hero->jumpUp(JumpCheck::Perfect, 0.4f);
    expectAfter(0.35f, [&] { return frame() == "cha_01_perfect_08.png"; });
    expectAfter(0.05f, [&] { return frame() == "cha_01_default.png"; });

    hero->jumpDown(1.6f);
    expectAfter(1.4f, [&] { return frame() == "cha_01_down_08.png"; });
    stage.run(1);
    EXPECT_EQ(frame(), "cha_01_down_08.png");
}

TEST_F(HeroFigure, TheGiantsAurasAddUpAndOnlyANewLevelReports) {
    const std::tuple<int, const char*, bool> steps[] = {
        {1, "x--", true}, {2, "xx-", true}, {2, "xx-", false}, {3, "xxx", true}, {1, "x--", true},
    };
    for (const auto& [level, auras, reports] : steps) {
        hero->greenCharge(level);
        EXPECT_EQ(shownAuras(), auras);
        // Reads and clears in one step, so that the repeated level 2 is seen to report nothing. No
        // stage time passes here: the report comes inside greenCharge.
        EXPECT_EQ(std::exchange(hero->isTransitionComplete, false), reports);
    }
}

TEST_F(HeroFigure, TheGiantLeapsFallsAndLandsOnlyWithACharge) {
    const Hero_Green& giant = *hero->heroGreen;
    hero->greenJumpUp();
    stage.run(0.5f);
    EXPECT_FALSE(hero->isTransitionComplete);

    for (int level = 1; level <= Hero_Green::kChargeLevels; ++level) {
        hero->greenCharge(level);
        // Reaching a new level has raised the flag already, and without this the leap would seem
        // to report at once.
        hero->isTransitionComplete = false;
        hero->greenJumpUp();
        expectRaisedOnceAfter(0.15f, hero->isTransitionComplete);
        EXPECT_TRUE(giant.body->getFrameName().starts_with(fmt::format("hulk_hold_{:02}", level)));
        EXPECT_EQ(shownAuras(), "---");
        EXPECT_TRUE(giant.flames[0]->isVisible());

        hero->greenJumpDown();
        expectRaisedOnceAfter(0.1f, hero->isTransitionComplete);
        EXPECT_TRUE(giant.body->getFrameName().starts_with("hulk_down"));
        EXPECT_FALSE(giant.flames[0]->isVisible());

        hero->greenLand();
        EXPECT_TRUE(giant.landEffect->isVisible());
        expectRaisedOnceAfter(0.3f, hero->isTransitionComplete);
    }
}

TEST_F(HeroFigure, ScoreLabelsFloatUpAndRemoveThemselves) {
    const std::size_t children = hero->getChildren().size();
    hero->showScore(1234, JumpCheck::Perfect);
    hero->showScore(50, JumpCheck::Bad);
    ASSERT_TRUE(stage.findText("1,234") && stage.findText("50"));
    EXPECT_EQ(stage.findText("1,234")->getColor(), (Color3{255, 135, 0}));
    EXPECT_EQ(stage.findText("50")->getColor(), engine::kWhite);
    expectAfter(0.4f, [&] { return hero->getChildren().size() == children; });
}

TEST_F(HeroFigure, OnlyTheLatestParticlesAreSteeredAndRemoved) {
    // No particles have been started yet, and both calls have to cope with that.
    hero->fxBlueWindSetSpeed();
    hero->fxSmogHide();
    for (const auto start : {&HeroSprite::fxSpringShow, &HeroSprite::fxBigJumpShow, &HeroSprite::fxGreenBigJumpShow,
                             &HeroSprite::fxSlidingShow}) {
        std::invoke(start, hero);
        stage.run(0.3f);
        EXPECT_GT(hero->smog->getParticleCount(), 0);
    }
    hero->smog->setGravity({0, -100});
    // The wind sets the x part to -2000 and keeps y; a second call does not add up to -4000.
    hero->fxBlueWindSetSpeed();
    hero->fxBlueWindSetSpeed();
    EXPECT_EQ(hero->smog->getGravity(), Vec2(-2000, -100));

    const std::size_t children = hero->getChildren().size();
    // The first call takes away the latest system and the second finds nothing to take, so the
    // count falls by one.
    hero->fxSmogHide();
    hero->fxSmogHide();
    EXPECT_EQ(hero->getChildren().size(), children - 1);
}

TEST_F(HeroFigure, TheParachuteOpensAndIsPutAwayForTheFall) {
    Hero_Down& form = *hero->heroDown;
    form.parachuteUp(0.5f);
    stage.run(0.6f);
    EXPECT_EQ(form.parachute->getFrameName(), "item_parachute_03.png");
    EXPECT_NEAR(form.body->getRotation(), 30, 0.01);

    form.parachuteDown();
    form.down();
    EXPECT_FALSE(form.parachute->isVisible());
    expectRaisedOnceAfter(0.3f, hero->isDownComplete);
}

TEST_F(HeroFigure, ThePetEndsUprightWheneverTheHeroStandsUp) {
    hero->addPet(0);
    EXPECT_EQ(hero->pet, nullptr);
    hero->addPet(32);
    const Sprite& picture = *hero->pet->picture;

    hero->miss();
    stage.run(1.5f);
    EXPECT_NEAR(picture.getPositionX(), -120, 0.01);

    // The hero may stand up at different stages of the pet's own miss animation, so the miss is
    // cut off early, midway and late.
    for (const float missSeconds : {0.1f, 0.55f, 0.9f, 1.5f}) {
        SCOPED_TRACE(missSeconds);
        hero->miss();
        stage.run(missSeconds);
        hero->standup();
        stage.run(0.2f + 0.4f + 1.6f);
        // The remainder treats whole turns as upright: 720 gives 0, while 350 gives -10 and fails.
        EXPECT_NEAR(std::remainder(picture.getRotation(), 360), 0, 0.01);
        EXPECT_NEAR(std::remainder(hero->pet->getRotation(), 360), 0, 0.01);
        EXPECT_FLOAT_EQ(picture.getScale(), 0.6f);
        EXPECT_NEAR(picture.getPositionX(), -80, 0.01);
        EXPECT_NEAR(picture.getPositionY(), 40, 4);
    }
}

TEST_F(HeroFigure, TheRelayHeroEntersInTheAirWithoutThePet) {
    auto* layer = stage.add(GameHeroLayer::create(3));
    layer->hero->addPet(1);
    EXPECT_EQ(layer->hero->getPosition(), Vec2(200, 70));

    layer->addHeroNext(2);
    EXPECT_EQ(layer->hero->characterNumber, 2);
    EXPECT_EQ(layer->hero->getPosition(), Vec2(200, 320));
    EXPECT_EQ(stage.find<PetSprite>(), nullptr);
}

TEST_F(HeroFigure, TheBonusPanelKeepsItsPlusBeforeTheNumberAndNeedsNoPet) {
    // The pet sheets are unloaded before the panel is created, so a picture taken from one of them
    // could not be found.
    for (int pet = 1; pet <= item::Pets.size(); ++pet)
        engine::frameCache().removeSpriteFramesFromFile(fmt::format("Images/{}.plist", petSheet(pet)));
    auto* panel = stage.add(Hero_Green_Score::create());
    panel->StartHulkNumber();
    const Node* plus = stage.findPicture("superchange_hulk_num_plus.png");
    ASSERT_NE(plus, nullptr);
    const float besideZero = plus->getPositionX();

    panel->setNumber(1250);
    EXPECT_LT(plus->getPositionX(), besideZero);
    // The plus is placed against the left edge of the number, so it moves left as the number gets
    // wider.
    EXPECT_FLOAT_EQ(plus->getPositionX(), stage.find<FontGameHulkNumber>()->boundingBox().minX());
    stage.run(0.1f);
    panel->GreendNumberComplete();
    stage.run(0.1f);
    EXPECT_EQ(stage.find<FontGameHulkNumber>()->getScale(), 1);
    EXPECT_EQ(stage.findPicture("superchange_hulk_glow.png")->getRotation(), 0);
}

} // namespace
} // namespace jolvak
