/*
 * Places hero figures on a coloured background, starts poses and effects on them and saves one
 * picture for each test. Nothing is asserted; the pictures are the result. A pose is as far along
 * in the picture as the stage has run since it was started, so the point at which something is
 * started decides what is caught of it.
 */
#include "run_view/hero/hero_green_score.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hero/pet_sprite.h"
#include "tests/run_view/hero/hero_stage.h"

namespace jolvak {
namespace {

/// The figures with their effects in place, which a contact sheet cannot show.
class HeroScreens : public rig::HeroStage {
protected:
    // Added first, so that the figures added later are drawn over it.
    HeroScreens() { stage.add(LayerColor::create(Color4{67, 48, 127, 255})); }

    HeroSprite* place(CharacterNumber number, Vec2 feet) {
        return stage.scene().addChildAt(HeroSprite::create(number), feet);
    }

    void capture(float seconds, const std::string& name) {
        stage.run(seconds);
        stage.capture(name);
    }
};

TEST_F(HeroScreens, Jumps) {
    for (CharacterNumber number = 1; number <= 5; ++number) {
        // Spreads the five heroes from x 130 to x 850. The upper row stands with pets 6, 12, 18,
        // 24 and 30, and the lower row jumps.
        const int x = number * 180 - 50;
        place(number, {x, 400})->addPet(number * 6);

        HeroSprite* hero = place(number, {x, 110});
        const bool perfect = number % 2 == 1;
        const JumpCheck check = perfect ? JumpCheck::Perfect : JumpCheck::Good;
        hero->jumpUp(check, 0.5f);
        hero->showScore(number * 350, check);
        stage.scene()
            .addChildAt(EffectSprite::create(perfect ? Effect::PerfectBurst : Effect::GoodBurst), {x, 60})
            ->show();
        if (perfect)
            hero->jumpCheckPerfect->show();
        else
            hero->jumpCheckGood->show();
    }
    capture(0.2f, "hero-jumps");
}

TEST_F(HeroScreens, Mishaps) {
    for (CharacterNumber number = 1; number <= 5; ++number) {
        HeroSprite* hero = place(number, {number * 180 - 50, 40});
        hero->sliding();
        hero->fxSlidingShow();
    }
    HeroSprite* leaper = place(1, {160, 440});
    leaper->jumpUp(JumpCheck::Good, 1.5f);
    leaper->bigJumpFlame->show();
    leaper->bigJumpSonic->show();
    leaper->fxBigJumpShow();
    // The sliders and the leaper get a head start of 0.2 seconds. At the capture they are 0.37
    // seconds in, and the effects started below are 0.17 in.
    stage.run(0.2f);
    place(2, {380, 380})->fxSheild->show();
    place(3, {610, 380})->missileExplosion->show();
    place(4, {840, 380})->fxChange->show();
    capture(0.17f, "hero-mishaps");
}

TEST_F(HeroScreens, Fevers) {
    for (CharacterNumber number = 1; number <= 5; ++number) {
        // Three heroes fill the left column at y 480, 270 and 60, and the other two the right one
        // at 480 and 270.
        HeroSprite* hero = place(number, {number <= 3 ? 340 : 800, 480 - (number - 1) % 3 * 210});
        hero->feverOutNormal();
        hero->feverNomalRun();
        if (number % 2 == 1) {
            hero->heroFever->feverFlame->show();
            hero->heroFever->feverSonic->show();
        } else {
            hero->heroFever->noneFeverFlame->show();
            hero->heroFever->noneFeverSonic->show();
        }
    }
    capture(0.1f, "hero-fevers");
}

TEST_F(HeroScreens, FlyingForms) {
    HeroSprite* red = place(1, {280, 400});
    red->redRun();
    red->heroRed->redFlame->show();

    HeroSprite* cruising = place(1, {740, 400});
    cruising->blueRun();
    cruising->heroBlue->normalFlame->show();
    cruising->heroBlue->normalSonic->show();

    HeroSprite* boosting = place(1, {540, 90});
    boosting->blueRun();
    boosting->heroBlue->accelerationFlame->show();
    boosting->heroBlue->accelerationSonic->show();

    stage.scene().addChildAt(Hero_Blue_Guage::create(), {840, 40})->bar->setPercentage(92);
    capture(0.55f, "hero-flying-forms");
}

TEST_F(HeroScreens, Giant) {
    for (int level = 1; level <= Hero_Green::kChargeLevels; ++level) {
        HeroSprite* hero = place(1, {level * 310 - 170, 30});
        // The charge climbs through the levels in turn: the third giant calls greenCharge with 1,
        // 2 and 3.
        for (int reached = 1; reached <= level; ++reached)
            hero->greenCharge(reached);
        hero->greenGuage->setVisible(true);
        hero->greenGuage->bar->setPercentage(static_cast<float>(level) * 34);
        hero->greenGuage->maxMark->setVisible(level == Hero_Green::kChargeLevels);
    }
    HeroSprite* leaper = place(1, {260, 400});
    leaper->greenCharge(3);
    leaper->greenJumpUp();
    leaper->fxGreenBigJumpShow();
    auto* bonus = stage.scene().addChildAt(Hero_Green_Score::create(), {400, 680});
    bonus->StartHulkNumber();
    bonus->setNumber(250);
    // At the capture the leap is 0.44 seconds old and the landing 0.09.
    stage.run(0.35f);
    place(1, {520, 400})->greenLand();
    capture(0.09f, "hero-giant");
}

TEST_F(HeroScreens, Pets) {
    // Eight pets stand in a row. For i = 9 both column and row are 1, so pet 10 is at 260, 390.
    // The integer division has to come before the multiplication, as it drops the fraction and so
    // gives the row.
    for (int i = 0; i < 32; ++i)
        stage.scene()
            .addChildAt(PetSprite::create(i + 1), {140 + i % 8 * 120, 540 - i / 8 * 150})
            ->picture->setScale(0.9f);
    capture(0, "hero-pets");
}

} // namespace
} // namespace jolvak
