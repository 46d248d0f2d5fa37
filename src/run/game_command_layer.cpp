/*
 * Builds the run's parts when the layer enters the scene, then gives each frame to the one part
 * that the flow's state selects, after the pursuer and the play clock have had theirs. Touches are
 * routed by the same state, and by the timed mode if one is active. The parts do not exist before
 * onEnter, so frames and touches may come only after it.
 */
#include "run/game_command_layer.h"

#include "run/game_scene.h"
#include "run/run_parts.h"
#include "run/run_sheets.h"
#include "run/stage/music.h"
#include "run_view/hud/height/game_hero_height_layer.h"

namespace jolvak {

GameCommandLayer::GameCommandLayer() = default;
GameCommandLayer::~GameCommandLayer() = default;

bool GameCommandLayer::init(const Lineup& members) {
    lineup = members;
    setTouchEnabled(true);
    initFrameCashe();
    return true;
}

void GameCommandLayer::initFrameCashe() const {
    for (const std::string& sheet : sheetsOf(lineup))
        engine::frameCache().addSpriteFramesWithFile(sheet);
}

void GameCommandLayer::onEnter() {
    Layer::onEnter();
    // The parts need the parent's layers, so they are built here and not in init. The parent must
    // be a GameScene, or the reference cast throws. Scheduling comes after this, because
    // MainSchedule uses `run` without a check.
    run = std::make_unique<RunParts>(dynamic_cast<GameScene&>(*getParent()).layers(), lineup);
    schedule(&GameCommandLayer::MainSchedule);
    loopMusic(kClimbMusic);
}

void GameCommandLayer::onExit() {
    Layer::onExit();
    unscheduleAll();
    // Goes by the same lineup as initFrameCashe, so that the sheets released are the ones that
    // were loaded.
    for (const std::string& sheet : sheetsOf(lineup))
        engine::frameCache().removeSpriteFramesFromFile(sheet);
    stopMusic();
}

void GameCommandLayer::MainSchedule(float dt) {
    // Until this returns true the whole frame stops here: no pursuit, no play time and no state
    // update.
    if (!run->stage.friends.showFirstFriend())
        return;
    run->pursuer.update(dt, run->motion.state(), run->life.isOut());
    if (run->flow.countsPlayTime())
        run->stage.score.addPlayTime(dt);

    switch (run->flow.state()) {
    case GameState::Paused: updatePause(dt); break;
    case GameState::Countdown: run->pause.updateCountdown(); break;
    case GameState::StartItems: run->startItems.update(); break;
    case GameState::Playing: play(dt); break;
    case GameState::Relay: run->relay.update(dt); break;
    case GameState::OfferShop: run->offers.update(); break;
    case GameState::LastChance: run->slot.update(dt); break;
    case GameState::Ending: endRun(); break;
    case GameState::Result: run->result.update(dt); break;
    }
    run->stage.layers.heights.keepTagsClear();
}

void GameCommandLayer::endRun() {
    run->pursuer.closeIn();
    // The result board follows the catch.
    prepareClimbSheets(run->stage.party);
}

void GameCommandLayer::updatePause(float dt) {
    if (run->flow.pausedFor() == PauseKind::Tutorial)
        run->tutorial.update(dt);
    else
        run->pause.showMenu();
}

void GameCommandLayer::play(float dt) {
    // The pause can open at any moment.
    preparePopUpSheets(run->stage.party);
    // A timed mode replaces the climb for the frame, and the pursuer rests meanwhile. Without one,
    // the climb moves on.
    if (TimedMode* mode = activeMode()) {
        run->pursuer.rest();
        mode->update(dt);
    } else {
        run->climb.update(dt);
    }
}

TimedMode* GameCommandLayer::activeMode() const {
    switch (run->flow.mode()) {
    case GameMode::Red: return &run->red;
    case GameMode::Blue: return &run->blue;
    case GameMode::Green: return &run->green;
    case GameMode::CoinFever: return &run->coinDash;
    case GameMode::ItemFever:
    case GameMode::CoupleFever: return &run->itemFever;
    case GameMode::Climb: break;
    }
    return nullptr;
}

void GameCommandLayer::ccTouchesBegan(const Touch& touch) {
    if (run->flow.state() == GameState::Result)
        run->result.touchDown(touch);
    // A press on the pause button must not also make the hero jump. It is dropped here, and the
    // pause opens on release, in ccTouchesEnded.
    if (!run->flow.isInPlay() || run->pause.isOnPauseButton(touch.location))
        return;
    if (TimedMode* mode = activeMode())
        mode->touchDown();
    else
        run->motion.tap();
}

void GameCommandLayer::ccTouchesMoved(const Touch& touch) {
    if (run->flow.state() == GameState::Result)
        run->result.touchMove(touch);
}

void GameCommandLayer::ccTouchesEnded(const Touch& touch) {
    // Comes before the switch and whatever the state, so that a hold ends even if the run has left
    // play since the press. CoinDash, for one, would otherwise go on rising.
    if (TimedMode* mode = activeMode())
        mode->touchUp();

    switch (run->flow.state()) {
    case GameState::Paused:
        if (run->flow.pausedFor() == PauseKind::Tutorial)
            run->tutorial.tap();
        else
            run->pause.tapMenu(touch.location);
        break;
    case GameState::OfferShop: run->offers.tap(touch.location); break;
    case GameState::Result: run->result.touchUp(touch); break;
    default:
        if (run->flow.isInPlay() && run->pause.isOnPauseButton(touch.location))
            run->pause.pause();
    }
}

void GameCommandLayer::addtotalCoinAndScore(float coin, float score) {
    run->stage.score.addtotalCoinAndScore(coin, score);
}

void GameCommandLayer::onOfferBought() {
    run->offers.inShopBuyComplete(run->offers.chosen());
}

void GameCommandLayer::onResultAccepted() {
    run->result.onResultAccepted();
}

void GameCommandLayer::saveGameData() {
    run->result.saveGameData();
}

} // namespace jolvak
