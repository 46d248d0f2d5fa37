/*
 * Stops the run for the pause menu and brings it back through a countdown. Resuming does not go
 * straight to play: tapMenu() enters the countdown state, and updateCountdown(), called frame by
 * frame, closes the menu, shows the count and lets RunFlow return to the state that was paused.
 */
#include "run/flow/pause_flow.h"

#include "net/scene_router.h"
#include "run/flow/run_flow.h"
#include "run/flow/tutorial_flow.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/popups/game_popup_layer.h"
#include "ui/sound_play.h"

namespace jolvak {

PauseFlow::PauseFlow(const RunLayers& runLayers, RunFlow& runFlow, TutorialFlow& tutorialFlow)
    : layers(runLayers), flow(runFlow), tutorial(tutorialFlow) {
    showSwitches();
}

bool PauseFlow::isOnPauseButton(Vec2 point) const {
    return layers.hud.pauseButton->boundingBox().contains(point);
}

void PauseFlow::pause() {
    flow.pause(PauseKind::Menu);
    SoundPlayClass::getInstance()->SoundPauseBGM();
    SoundPlayClass::getInstance()->SoundPauseEffect();
}

void PauseFlow::showMenu() {
    layers.popups.setVisible(true);
    layers.popups.pausePopup->setVisible(true);
}

void PauseFlow::tapMenu(Vec2 point) {
    const Pop_PauseSprite& menu = *layers.popups.pausePopup;
    SoundPlayClass& sound = *SoundPlayClass::getInstance();
    if (menu.resumeButton->boundingBox().contains(point)) {
        flow.enter(GameState::Countdown);
        sound.SoundResumeBGM();
        sound.SoundResumeEffect();
    } else if (menu.quitButton->boundingBox().contains(point)) {
        router().toLoading(LoadingMode::Lobby);
    } else if (menu.musicOffText->boundingBox().contains(point)) {
        sound.switchMusic(!sound.isMusicOn());
    } else if (menu.effectOffText->boundingBox().contains(point)) {
        sound.switchEffects(!sound.isEffectOn());
    }
    // Done after the tap has been handled, so the menu shows a switch as it now stands.
    showSwitches();
}

void PauseFlow::showSwitches() {
    const SoundPlayClass& sound = *SoundPlayClass::getInstance();
    layers.popups.pausePopup->showMusicOn(sound.isMusicOn());
    layers.popups.pausePopup->showEffectOn(sound.isEffectOn());
}

void PauseFlow::updateCountdown() {
    if (tutorial.open(TutorialPage::Hud))
        return;
    layers.popups.hide();

    HUD_ResumeSprite& count = *layers.hud.resumeSprite;
    // The first frame starts the count and later ones poll its flag, which is cleared on reading
    // so that the next countdown does not end at once.
    if (!count.isVisible()) {
        count.setVisible(true);
        count.showCountThree();
    } else if (std::exchange(count.isCountComplete, false)) {
        count.setVisible(false);
        // Must come before the tutorial page: RunFlow::pause() only remembers a state that is in
        // play, and the countdown is not one.
        flow.finishCountdown();
        tutorial.open(TutorialPage::Timing);
    }
}

} // namespace jolvak
