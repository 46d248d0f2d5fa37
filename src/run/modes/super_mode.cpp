/*
 * Adds to the timed frame what the super modes have in common, all of it hung on the beginnings
 * and ends of steps. What one step switches on, a later one switches off: music, timer, dimming,
 * the height display and the place of the fever bar. A derived mode that overrides a step hook
 * therefore has to call the one here too. The meteors live in a list that derived modes fill and
 * move, and that is emptied when Run ends.
 */
#include "run/modes/super_mode.h"

#include "engine/base/director.h"
#include "run/flow/run_flow.h"
#include "run/rules/chance.h"
#include "run/stage/music.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hud/gauges/mode_timer.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/meteors/meteo_sprite.h"

namespace jolvak {

SuperMode::SuperMode(RunStage& runStage, RunFlow& runFlow, TutorialFlow& tutorialFlow, const Form& modeForm,
                     ModeTimer& modeTimer, std::string_view modeMusic)
    : TimedMode(runStage, runFlow, tutorialFlow, modeForm), timer(modeTimer), music(modeMusic) {
    // Loaded when the mode is built, well before the step Run starts to loop it.
    engine::audio::preloadMusic(music);
}

SuperMode::~SuperMode() = default;

void SuperMode::beginStep(ModeStep begun) {
    switch (begun) {
    case ModeStep::Enter: stage.score.countSuperChange(); break;
    case ModeStep::Transform: playEffect("sound/pre_trans_sound.wav"); break;
    case ModeStep::Run:
        loopMusic(music);
        showTimer(timer);
        break;
    case ModeStep::TransformBack:
        hideTimer(timer);
        stopMusic();
        playEffect("sound/post_trans_sound.wav");
        break;
    case ModeStep::Return: break;
    }
}

// Raising the bar after Enter and lowering it after TransformBack are a pair. Both are relative
// moves, so one without the other would leave the bar out of place for good.
void SuperMode::endStep(ModeStep ended) {
    switch (ended) {
    case ModeStep::Enter:
        // Only the green mode gains height.
        stage.layers.heights.setVisible(flow.mode() == GameMode::Green);
        raiseFeverBar();
        break;
    case ModeStep::Transform: setDimmed(true); break;
    case ModeStep::Run:
        setDimmed(false);
        // The exchange empties the member for the next run while the loop goes through the old
        // list and takes each sprite off its layer.
        for (const Ref<MeteoSprite>& meteor : std::exchange(meteors, {}))
            meteor->removeFromParent();
        break;
    case ModeStep::TransformBack:
        stage.layers.heights.setVisible(true);
        lowerFeverBar();
        break;
    case ModeStep::Return: loopMusic(kClimbMusic); break;
    }
}

void SuperMode::showTimeLeft() {
    timer.setTimer(modeTimeLeft);
}

void SuperMode::setDimmed(bool isDimmed) {
    stage.layers.back.dimScreen->setVisible(isDimmed);
}

// New meteors go to the end of the list and never in between, as the red mode's missiles refer to
// them by index.
void SuperMode::addMeteor(float x, float spread) {
    constexpr float kLanes[] = {0.75f, 0.625f, 0.5f, 0.375f, 0.25f};
    constexpr float kMeteorSpeed = 3;
    // Lanes are shares of the window's height. In a window 640 high, lane 0.75 with a spread of 40
    // puts the meteor at 440 or 520, never at 480 itself.
    const float lane = kLanes[randomBelow(std::size(kLanes))];
    const float offset = randomBelow(2) == 1 ? spread : -spread;

    MeteoSprite* meteor = MeteoSprite::create();
    meteor->speed = kMeteorSpeed;
    // Half the width is added so that a sprite placed by its middle begins at x and does not reach
    // over it.
    stage.layers.hero.addChildAt(meteor, {x + meteor->getWidth() / 2, lane * engine::winSize().height + offset});
    meteors.emplace_back(meteor);
}

} // namespace jolvak
