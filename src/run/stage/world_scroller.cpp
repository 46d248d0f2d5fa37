/*
 * Moves the layers of the world together and keeps the zoom, the lift and the floor number that go
 * with them. `advance` is the way forward that also counts distance; the plain scrolls leave the
 * score alone. A floor change runs from `beginFloorChange` through `raiseFloorBase` to
 * `completeFloorChange`, and the scrolls treat the background differently in between.
 */
#include "run/stage/world_scroller.h"

#include "run/stage/run_score.h"
#include "run_view/effects/game_effect_layer.h"
#include "run_view/hero/game_hero_layer.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/world/game_back_layer.h"
#include "ui/shake.h"

namespace jolvak {
namespace {

Action jolt(std::initializer_list<Vec2> moves) {
    return shakeBy(0.03f, moves);
}

} // namespace

void WorldScroller::scrollVirtical(float dy) {
    // During a floor change the vertical scroll goes to the change instead of the normal scroll,
    // while the horizontal one below goes to both.
    if (isChangingFloor())
        layers.back.changeFloorVirtical(dy);
    else
        layers.back.scrollVirtical(dy);
    layers.effects.scrollVirtical(dy);
}

void WorldScroller::scrollHorizen(float dx) {
    layers.back.scrollHorizen(dx);
    if (isChangingFloor())
        layers.back.changeFloorHorizen(dx);
    layers.effects.scrollHorizen(dx);
}

void WorldScroller::advance(float pixels) {
    score.addDistance(pixels);
    scrollHorizen(-pixels);
}

void WorldScroller::resetScaleScreen(float newScale) {
    screenScale = newScale;
    // The heights layer is not scaled here; `HeroBody` passes it the scale along with the hero's
    // position.
    layers.back.setScale(newScale);
    layers.hero.setScale(newScale);
    layers.effects.setScale(newScale);
}

void WorldScroller::shake(const Action& heroMoves, const Action& backMoves) {
    layers.hero.runAction(heroMoves);
    layers.back.runAction(backMoves);
}

void WorldScroller::corectionScreen() {
    for (Node* layer : std::initializer_list<Node*>{&layers.hero, &layers.back}) {
        // Stopped first, or a running shake would move the layer off its rest again. A stopped
        // shake never reaches its own `settle`.
        layer->stopAllActions();
        layer->setPosition(rest());
    }
}

Action WorldScroller::settle(Node& layer) const {
    // `rest()` is read when the action runs, not when it is built, so a lift made in between
    // counts.
    return act::call([this, &layer] { layer.setPosition(rest()); });
}

void WorldScroller::liftTo(float lift) {
    // Moved, not placed: a shake that runs keeps its offset.
    for (Node* layer : std::initializer_list<Node*>{&layers.back, &layers.hero, &layers.effects, &layers.heights})
        layer->moveBy({0, lift - liftY});
    liftY = lift;
}

bool WorldScroller::isChangingFloor() const {
    return layers.back.isChangingFloor();
}

void WorldScroller::beginFloorChange(float landingY) {
    // From here `floor()` gives the new number, while `floorBaseY()` stays on the old ground until
    // `raiseFloorBase`.
    layers.back.addFloor(++floorNumber, landingY - kGroundY);
}

void WorldScroller::completeFloorChange() {
    layers.back.changeFloorComplete();
    const Action upAndDown = jolt({{0, 10}, {0, -10}, {0, -10}, {0, 10}});
    // A tutorial page may lift the world while it shakes.
    shake(act::sequence({jolt({{10, 0}, {-10, 0}, {-10, 0}, {10, 0}}), upAndDown, settle(layers.hero)}),
          act::sequence({jolt({{10, 0}, {-10, 0}, {10, 0}, {-10, 0}}), upAndDown, settle(layers.back)}));
}

} // namespace jolvak
