/*
 * Carries one jump from take-off to landing with two heights: one that stops at the plate and
 * places the hero, and a judged one that may run on past it. `launch` or `drop` sets the goal,
 * `fly` moves both heights each frame, `overrun` moves the judged one alone, and `touchDown` sets
 * both to the goal again. `fly` sends its vertical step through `moveTo`, which splits it between
 * the figure and the scrolling world.
 */
#include "run/stage/hero_body.h"

#include "run/stage/run_score.h"
#include "run/stage/world_scroller.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/plates/plate_sprite.h"

#include <algorithm>

namespace jolvak {

bool HeroBody::isOnGround() const {
    return heroY == world.floorBaseY();
}

Vec2 HeroBody::landingPoint() const {
    return layers.figure().getPosition() + landingOffset(flight, heroY);
}

void HeroBody::launch(const Jump& next) {
    flight = next;
    heroHeight = heroY;
}

void HeroBody::drop() {
    heroY = std::max(heroY, layers.figure().getPositionY());
    heroHeight = heroY;
    flight.targetY = dropHeight(heroY, world.floorBaseY());
}

void HeroBody::fly(float dt) {
    flight.velocityY -= flight.gravity * kPixelsPerMetre * dt;
    const float dy = flight.velocityY * dt;
    heroHeight += dy;

    // However long the frame, the flight stops on the plate; one that went past it could scroll the plate away.
    const float newY = std::max(heroY + dy, std::min(heroY, flight.targetY));
    // When the plate cuts the step short, the world moves forward only for the time really flown.
    // At -600 a second with 5 left to fall, a frame of 1/30 s would drop 20, so the step is cut to
    // 5 and the air time to 1/120 s.
    const float airTime = newY > heroY + dy ? (newY - heroY) / flight.velocityY : dt;
    moveTo(newY);
    world.advance(flight.velocityX * airTime);
}

void HeroBody::blowTrail(Vec2 velocity) const {
    if (ParticleSystem* trail = layers.figure().smog)
        trail->setGravity({-velocity.x / 2, -velocity.y});
}

void HeroBody::moveTo(float newY) {
    HeroSprite& figure = layers.figure();
    const float dy = newY - std::exchange(heroY, newY);
    const float steppedY = figure.getPositionY() + dy;
    // The height that a relay hero falls from was not climbed.
    if (dy > 0)
        score.reachHeight(heroY);

    // On the way down the world follows the figure until the floor's ground is in its place.
    const float lowest = std::clamp(heroY - world.floorBaseY() + kGroundY, kGroundY, kCruiseY);
    // What the figure may not move on the screen, the world takes over. A rise that would end 12
    // above `kCruiseY` leaves the figure there and scrolls the world by -12.
    const float screenY = dy > 0 ? std::min(steppedY, kCruiseY) : std::max(steppedY, lowest);
    figure.setPositionY(screenY);
    if (screenY != steppedY)
        world.scrollVirtical(screenY - steppedY);
    layers.heights.setPosition(figure.getPosition(), heroY, score.counters().heightPx, world.scale());
}

void HeroBody::overrun(float dt) {
    // The pull is added here, where `fly` subtracts it: a falling judged height slows, stops and
    // climbs back towards the goal while `heroY` stays put.
    flight.velocityY += flight.gravity * kPixelsPerMetre * dt;
    heroHeight += flight.velocityY * dt;
}

void HeroBody::touchDown() {
    heroY = flight.targetY;
    heroHeight = heroY;
    pullOntoPlate();
}

void HeroBody::pullOntoPlate() {
    const PlateSprite* plate = layers.back.currentPlate();
    if (!plate)
        return;
    const Vec2 offset = layers.figure().getPosition() - plate->getPosition();
    // Going through `advance` keeps the distance in step with the correction: a plate 8 ahead of
    // the figure adds 8 to it.
    world.advance(-offset.x);
    world.scrollVirtical(offset.y);
}

void HeroBody::liftTo(float newHeight) {
    // Bypasses `moveTo`, so nothing scrolls and the climbed height is not raised.
    heroY = newHeight;
    heroHeight = newHeight;
}

} // namespace jolvak
