/*
 * Steers the chain of plate patterns by the hero's jumps, and keeps the gravity and the count of
 * judged jumps that the chain reads back through `climbState`. On a normal jump `leavePlate` comes
 * at take-off and `arrive` at landing; the flag between them tells which plate is being aimed at.
 * The restarts replace the plates after a break in that rhythm.
 */
#include "run/stage/plate_track.h"

#include "run/stage/hero_body.h"
#include "run/stage/run_score.h"
#include "run/stage/world_scroller.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/world/game_back_layer.h"

namespace jolvak {
namespace {

// On the ground `Level` and `Normal` give the same set; only in the air do they differ.
PatternSetType setFor(FreshPlates kind, bool onGround) {
    if (kind == FreshPlates::Automatic)
        return onGround ? PatternSetType::FloorAuto : PatternSetType::AirAuto;
    if (onGround)
        return PatternSetType::FloorNormal;
    return kind == FreshPlates::Level ? PatternSetType::AirFloor : PatternSetType::AirNormal;
}

} // namespace

// The chain gets a callback into this object, so the track must stay at its address. `chain` is
// declared last, so the gravity and the jump count that the callback reads are already set up when
// the chain is built.
PlateTrack::PlateTrack(const RunLayers& runLayers, const WorldScroller& scroller, const HeroBody& heroBody,
                       const RunScore& runScore, float gravityBonus)
    : layers(runLayers), world(scroller), body(heroBody), score(runScore), pull(gravityBonus),
      chain(layers.back, [this] { return climbState(); }) {}

void PlateTrack::layFirstPlates(bool isCoupleFever) {
    const HUD_ItemBoxSprite& items = *layers.hud.itemBoxSprite;
    chain.initPatterns(isCoupleFever, {.startFever = items.isInItemBox(InGameItemType::StartFever),
                                       .strongStartFever = items.isInItemBox(InGameItemType::StrongStartFever),
                                       .bigJump = items.isInItemBox(InGameItemType::BigJump)});
}

PlateSprite& PlateTrack::plate() const {
    return *layers.back.currentPlate();
}

const PlateSprite* PlateTrack::aimedPlate() const {
    // Once the plate has been left, the back layer's current plate is already the one ahead;
    // before that it is the one underfoot.
    return isPlateLeft ? layers.back.currentPlate() : layers.back.nextPlate();
}

ClimbState PlateTrack::climbState() const {
    return {.floor = world.floor(),
            .gravity = pull.value(),
            .virtualJumpCount = virtualJumpCount,
            .heightOnFloor = body.height() - world.floorBaseY()};
}

float PlateTrack::distancePx() const {
    return score.counters().distancePx;
}

void PlateTrack::countJump(bool wasJudged) {
    // Jumps that were not judged leave the count alone, but the gravity follows the distance at
    // either kind.
    if (wasJudged)
        ++virtualJumpCount;
    pull.growTo(distancePx());
}

void PlateTrack::countMiss() {
    pull.countMiss(distancePx());
}

void PlateTrack::changeHero(float gravityBonus) {
    pull.setBonus(gravityBonus);
    pull.growTo(distancePx());
}

void PlateTrack::leavePlate() {
    chain.setPattern();
    isPlateLeft = true;
}

void PlateTrack::arrive() {
    // Reads and clears the flag in one step. A landing with no `leavePlate` before it is a return
    // to the same plate, so the chain does not move on.
    if (std::exchange(isPlateLeft, false))
        chain.advance();
    else
        chain.stay();
}

void PlateTrack::enchant(PlateOption option) {
    current().plateOption = option;
    current().plateLimit = PlateLimit::None;
}

void PlateTrack::restart(FreshPlates kind, Vec2 point) {
    // Ground or air is decided by where the jump will end, not by where the hero is now, as the
    // new plates start at that end.
    chain.reset(setFor(kind, body.jump().targetY <= world.floorBaseY()), point);
    isPlateLeft = false;
}

void PlateTrack::restartOnNewFloor() {
    // Gravity and count are reset before the patterns are laid, since the chain can ask for
    // `climbState` while it lays them.
    pull.restartAt(distancePx());
    virtualJumpCount = 0;
    chain.setPatternArray();
    chain.resetPatterns_FloorNext(body.landingPoint());
}

void PlateTrack::moveToLandingPoint() {
    chain.removeCurrent();
    chain.setPatterns(body.landingPoint());
    isPlateLeft = false;
}

void PlateTrack::restartUnderHero() {
    chain.reset(setFor(FreshPlates::Normal, body.isOnGround()), layers.figure().getPosition());
    chain.stay();
}

} // namespace jolvak
