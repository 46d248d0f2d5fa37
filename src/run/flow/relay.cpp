/*
 * Raises the hero out of the catch, exchanges him for the relay hero under a change effect, and
 * drops the new one back into play. The rise and the effect each last over several calls of
 * update(), and only dropIn() leaves the relay state.
 */
#include "run/flow/relay.h"

#include "run/climb/hero_motion.h"
#include "run/flow/run_flow.h"
#include "run/run_sheets.h"
#include "run/stage/run_stage.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/game_back_layer.h"

namespace jolvak {
namespace {

// At 6.5 metres a second, 5 metres take about 0.77 seconds.
constexpr float kRise = 5 * kPixelsPerMetre;
constexpr float kRiseSpeed = 6.5f * kPixelsPerMetre;

} // namespace

void Relay::update(float dt) {
    switch (relayStep) {
    case Step::Idle: start(); break;
    case Step::Rise:
        if (riseLeft > 0)
            rise(dt);
        else
            swapHeroes();
        break;
    case Step::Swap:
        if (!stage.figure().fxChange->isVisible())
            relayStep = Step::DropIn;
        break;
    case Step::DropIn: dropIn(); break;
    }
}

void Relay::start() {
    stage.layers.hud.popTextActionSprite->showPopText(PopTextType::Resurrection);
    screenY = stage.figure().getPositionY();
    riseLeft = kRise;
    relayStep = Step::Rise;
}

void Relay::rise(float dt) {
    // The rise hides the time that the relay hero's pictures take to reach the device.
    prepareSheet(heroSheet(stage.party.relayHeroNumber()));
    const float dy = std::min(kRiseSpeed * dt, riseLeft);
    riseLeft -= dy;
    stage.body.liftTo(stage.body.height() + dy);

    // He climbs the screen up to kCruiseY, and beyond it the world scrolls instead. Ten pixels
    // below that line with dy = 15, he moves 10 and the world 5. The ending figure shifts by the
    // same 5, to keep its place in the world.
    const float excess = std::max(screenY + dy - kCruiseY, 0.0f);
    screenY += dy - excess;
    stage.world.scrollVirtical(-excess);
    stage.layers.back.endingHeroFigure->moveBy({0, -excess});
}

void Relay::swapHeroes() {
    GameBackLayer& back = stage.layers.back;
    back.endingHeroFigure->setVisible(false);
    back.pursuer->setVisible(false);
    back.pursuer->resetCatch();

    // Comes first, as the lines below read the new hero from the party.
    stage.party.swapHeroes();
    stage.track.changeHero(stage.party.gravityBonus());
    stage.showHeroOnHud();
    stage.layers.hero.addHeroNext(stage.party.heroNumber());
    stage.figure().feverInReverse();
    stage.figure().fxChange->show();
    relayStep = Step::Swap;
}

void Relay::dropIn() {
    motion.dropIn();
    flow.enter(GameState::Playing);
    relayStep = Step::Idle;
}

} // namespace jolvak
