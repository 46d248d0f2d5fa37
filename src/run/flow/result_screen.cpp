/*
 * Shows the tally of a finished run, feeds touches to its buttons and to the boast list, and sends
 * the result to the server. The first update() opens the popup, and later ones refresh the tally
 * until the count-up is done or a touch cuts it short. A button works in two halves: press() marks
 * it when the finger lands, and release() acts when the finger lifts. Saving is a separate step,
 * saveGameData(), which also leaves for the lobby.
 */
#include "run/flow/result_screen.h"

#include "net/scene_router.h"
#include "net/server_loading_layer.h"
#include "run/flow/run_flow.h"
#include "run/flow/run_record.h"
#include "run/stage/music.h"
#include "run/stage/run_stage.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/popups/boast/proud_popup.h"
#include "run_view/popups/game_popup_layer.h"
#include "state/items/inventory.h"

namespace jolvak {
namespace {

/// So that the taps of the run, or a double tap, press nothing.
constexpr float kButtonGuard = 1.5f;
constexpr float kItemRate = 0.1f;

bool isOn(const Node* button, Vec2 point) {
    // A hidden button cannot be hit, which is how onResultAccepted() puts the ranking button out
    // of use.
    return button->isVisible() && button->boundingBox().contains(point);
}

std::array<BtnScale9Sprite*, 3> buttonsOf(const Pop_ResultSprite& result) {
    return {result.confirmButton, result.rankingButton, result.boastButton};
}

} // namespace

ResultScreen::ResultScreen(RunStage& runStage, RunFlow& runFlow)
    : stage(runStage), layers(stage.layers), flow(runFlow) {}

void ResultScreen::update(float dt) {
    flow.moveStateTime += dt;
    // The popup's own visibility marks the first frame, so the music is changed only once.
    if (!layers.popups.resultPopup->isVisible()) {
        layers.popups.setVisible(true);
        showResult();
        stopMusic();
        SoundPlayClass::getInstance()->SoundStartBGM("sound/result_sound.mp3", false);
    } else if (!layers.popups.isCountUpDone && layers.popups.showResultAction()) {
        showResult();
    }
}

RunTotals ResultScreen::totals() const {
    const RunCounters& run = stage.score.counters();
    const GameData& setUp = stage.party.setUp();
    const auto rateOf = [this](InGameItemType item) {
        // An item adds a rate of a tenth when it is in the item box, and nothing otherwise.
        return layers.hud.itemBoxSprite->isInItemBox(item) ? kItemRate : 0;
    };
    return {.score = run.score,
            .perfectCount = run.perfectCount,
            .goodCount = run.goodCount,
            .missCount = run.missCount,
            .playTime = run.playTime,
            .maxCombo = run.maxCombo,
            .maxPerfectStreak = run.maxPerfectStreak,
            .distancePx = run.distancePx,
            .heightPx = run.heightPx,
            .coins = run.coins,
            .heightBonusRate = setUp.heightBonusRate(),
            .distanceBonusRate = setUp.distanceBonusRate(),
            .petHeightScoreRate = setUp.petAbility1,
            .petDistanceScoreRate = setUp.petAbility2,
            .petCoinRate = setUp.petAbility6,
            .scoreItemRate = rateOf(InGameItemType::ScoreBonus),
            .coinItemRate = rateOf(InGameItemType::CoinBonus)};
}

void ResultScreen::showResult() {
    FriendRace& race = stage.friends;
    // The popup may give no score, and then the one in the stage is left alone. The callback holds
    // a pointer to the stage's race, so the race has to outlive it.
    const std::optional<int> score =
        layers.popups.showResult({.totals = totals(),
                                  .friendList = race.friends(),
                                  .ownEntry = race.ownEntry(),
                                  .setProfileData = std::bind_front(&FriendRace::setProfileData, &race)});
    if (score)
        stage.score.setFinalScore(*score);
}

void ResultScreen::touchDown(const Touch& touch) {
    GamePopupLayer& popups = layers.popups;
    // Remembered for the whole touch, so that moves and the lift reach the list even after the
    // finger has left its picture.
    isProudTouch = popups.proudVisibleCheck() && isOn(popups.proudPopup->backPicture, touch.location);
    if (isProudTouch)
        popups.proudPopup->list->ccTouchesBegan(touch);
    if (!popups.resultPopup->isVisible())
        return;
    // A touch while the numbers still count ends the count and shows the result at once.
    if (!std::exchange(popups.isCountUpDone, true))
        showResult();
    press(touch.location);
}

void ResultScreen::touchMove(const Touch& touch) {
    if (isProudTouch)
        layers.popups.proudPopup->list->ccTouchesMoved(touch);
}

void ResultScreen::touchUp(const Touch& touch) {
    if (std::exchange(isProudTouch, false))
        layers.popups.proudPopup->list->ccTouchesEnded(touch);
    if (!layers.popups.resultPopup->isVisible())
        return;
    // Has to run before the loop below, which clears the pressed marks that release() reads.
    release(touch.location);
    for (BtnScale9Sprite* button : buttonsOf(*layers.popups.resultPopup))
        button->BtnUnClick();
}

void ResultScreen::press(Vec2 point) {
    for (BtnScale9Sprite* button : buttonsOf(*layers.popups.resultPopup)) {
        // Setting the stopwatch back to zero starts the guard anew: a press at 2.0 seconds is
        // taken, another half a second later is not. It also keeps one touch from pressing two
        // buttons.
        if (isOn(button, point) && flow.moveStateTime >= kButtonGuard) {
            flow.moveStateTime = 0;
            button->BtnClick();
        }
    }
}

void ResultScreen::release(Vec2 point) {
    const Pop_ResultSprite& result = *layers.popups.resultPopup;
    if (isOn(result.rankingButton, point)) {
        sendResult();
    } else if (isOn(result.confirmButton, point)) {
        // Does nothing without an accepted press, or while the server layer is showing.
        if (!result.confirmButton->getIsClick() || layers.server.isVisible())
            return;
        // A trial run is not reported and goes straight to the lobby.
        if (stage.party.isTrialRun())
            router().toLoading(LoadingMode::Lobby);
        else
            sendResult();
    } else if (isOn(result.boastButton, point) && result.boastButton->getIsClick() &&
               stage.party.setUp().StartType == StartType::Single) {
        layers.popups.createProudPopup();
    }
}

void ResultScreen::sendResult() {
    const RunCounters& run = stage.score.counters();
    layers.server.sendAndWait(
        Request::GameEnd,
        joinMembers({_putJsonInt("userImage", inventory().count(item::ProfileImage)),
                     _putJsonInt("chaCode", inventory().count(item::PlayHero)),
                     _putJsonInt("petCode", inventory().count(item::PlayPet)), _putJsonInt("score", run.score),
                     _putJsonInt("distance", run.distanceMetres()), _putJsonInt("height", run.heightMetres()),
                     _putJsonInt("combo", run.maxCombo), _putJsonInt("takeCoin", run.coinTotal())}));
}

void ResultScreen::onResultAccepted() {
    layers.popups.resultPopup->rankingButton->setVisible(false);
}

void ResultScreen::saveGameData() {
    if (stage.party.isTrialRun())
        return;
    // Each call adds the run to the totals again, so it must be made only once for a run.
    recordRun(stage.score.counters(), stage.world.floor());
    router().toLoading(LoadingMode::Lobby);
}

} // namespace jolvak
