/*
 * Sets up a run's displays over its scenery and captures them at three moments. The fixture puts
 * the scenery, the friends' heights and the HUD on one stage. Each test then gives the displays
 * their values directly, steps time until the wanted moment and captures the picture. The tests
 * hold no assertions of their own, so the values set and the seconds run decide what a capture
 * shows.
 */
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/hud/gauges/blue_hud.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "tests/run_view/hud/hud_stage.h"

namespace jolvak {
namespace {

class HudScreens : public HudStage {
protected:
    HudScreens() {
        stage.loadSheets({"Background", "BackCoin", "BackCommon", "Plates", "Dosa", "Hero01", "HeroCommon", "FX_Common",
                          "FX_Jump", "FX_Fever", "FX_ItemFever", "FX_Red", "FX_RedBatch", "FX_Blue", "FX_BlueBatch",
                          "FX_Green", "FX_GreenBatch"});
        GameBackLayer* scenery = stage.add(GameBackLayer::create(1));
        // Both check zones are hidden, to keep them out of the captures.
        scenery->checkZone->setVisible(false);
        scenery->judgedCheckZone->setVisible(false);
        heights = stage.add(GameHeroHeightLayer::create());
        hud = stage.add(GameHUDLayer::create(1));
        hud->enemySprite->resetLife(1, 100);
    }

    void playForAWhile() {
        hud->scoreSprite->setNumber(1'284'506);
        hud->meterSprite->setNumber(1379);
        hud->coinSprite->setNumber(462);
        hud->feverNomalSprite->addFever(70, false);
        hud->enemySprite->editLife(-45);
        heights->setPosition({200, 260}, 20'000, 20'100, 1);
        heights->addProfile(ProudUser::create(2, "7", "月下小妖", 1'350'000));
        stage.run(0.5f);
    }

    GameHeroHeightLayer* heights = nullptr;
    GameHUDLayer* hud = nullptr;
};

TEST_F(HudScreens, Start) {
    using enum InGameItemType;
    hud->itemBoxSprite->setItemBox({StartFever, Shield, RelayAmulet, ScoreBonus});
    hud->resumeSprite->setVisible(true);
    hud->resumeSprite->showCountThree();
    stage.run(0.6f);
    stage.capture("hud-start");
}

TEST_F(HudScreens, Climb) {
    playForAWhile();
    hud->jumpStateSprite->showState(JumpCheck::Perfect, 128, 12);
    // Captured with no time run since showState(), so the picture has the judgement as it first
    // appears.
    stage.capture("hud-climb");
}

TEST_F(HudScreens, BlueMode) {
    playForAWhile();
    hud->enemySprite->setVisible(false);
    hud->feverGuardSprite->showSuper(10);
    hud->feverGuardSprite->setTimer(7);
    hud->feverGuardSprite->setTimer(7);
    hud->popTextActionSprite->showSuperChangeText(GameMode::Blue);
    stage.run(0.6f);
    stage.capture("hud-super-banner");
    // The banner has run 0.6 s and is over by 1.25 s, as SuperBannerPlaysTheSameEveryTime checks,
    // so one more second clears it from the next picture.
    stage.run(1);

    HeroSprite* hero = stage.scene().addChildAt(HeroSprite::create(1), {engine::winCentre().x - 280, 320});
    hero->blueRun();
    FX_Blue_HUD_Sprite* panel = hero->blueHud;
    // The panel learns which HUD parts its words must avoid before showTextAction() puts words up.
    panel->keepWordsClearOf(hud->topParts());
    panel->startHudAction();
    panel->gaugeBar->setPercentage(93);
    panel->setSpeedValue(128);
    panel->setScoreValue(24'680);
    panel->showTextAction(3);
    stage.run(0.1f);
    stage.capture("hud-blue-mode");
}

} // namespace
} // namespace jolvak
