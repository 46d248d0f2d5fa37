/*
 * Keeps a queue of plate entries and turns its front part into plates in the back layer. The first
 * plates are laid from a fixed point, and each later one is offset by the jump of the entry before
 * it. A take-off (setPattern) lays one plate and may lengthen the queue, and a landing (advance)
 * drops the entry left behind, so plateCount moves up and down with the two. New sets come from a
 * cycle of steps that is rebuilt for the present floor when it runs out.
 */
#include "run/patterns/pattern_chain.h"

#include "engine/base/log.h"
#include "engine/nodes/sprite.h"
#include "run/rules/units.h"
#include "run_view/world/game_back_layer.h"
#include "state/game_data.h"

#include <algorithm>

namespace jolvak {
namespace {

namespace log = engine::log;

// Also the least number of entries that a first set needs.
constexpr int kPlatesAhead = 3;
/// A queue no longer than this gets another set.
constexpr std::size_t kShortQueue = 5;
/// From here on the floor spring joins the end of a short queue. At the floor's full height it jumps a long one.
constexpr float kSpringHeight = 35 * kPixelsPerMetre;
// Exactly 50 m already counts as far.
constexpr float kCoupleFeverMetres = 50;
/// The cycle does not remember its choices: every draw counts as following the first.
constexpr int kPreviousChoice = 0;

} // namespace

RunStart RunStart::of(const GameData& setUp) {
    log::debug("FriendType:{}", static_cast<int>(setUp.FriendType));
    log::debug("StartType:{}", static_cast<int>(setUp.StartType));
    if (!startsFromPartner(setUp))
        return {};
    // The race message is read only once the run is known to start from the partner.
    const auto metres = static_cast<float>(setUp.raceMessage->bodyD);
    const bool isFar = metres >= kCoupleFeverMetres;
    // A partner at 49 m gives 49 * kPixelsPerMetre pixels and no flight. One at 60 m gives 0
    // pixels and a flight, while partnerDistance stays 60.
    return {startingFloor(setUp), metres, isFar ? 0 : metres * kPixelsPerMetre, isFar};
}

// The cycle is built from fixed values, so climbState is not called until a set is loaded.
PatternChain::PatternChain(GameBackLayer& backLayer, std::function<ClimbState()> climbState)
    : back(backLayer), state(std::move(climbState)), patternSetList(patternCycle(1, 0)) {}

// The set must be loaded first, because setPatterns lays its plates from the queue.
void PatternChain::initPatterns(bool isCoupleFever, StartItems items) {
    if (isCoupleFever)
        loadCoupleStart(items);
    else
        loadSoloStart(items);
    setPatterns();
}

// The case with both items is tested first, or a single item would claim it. strongStartFever has
// no influence here, unlike in a solo start.
void PatternChain::loadCoupleStart(StartItems items) {
    if (items.bigJump && items.startFever)
        createPatternsCoupleFever4();
    else if (items.startFever)
        createPatternsCoupleFever3();
    else if (items.bigJump)
        createPatternsCoupleFever2();
    else
        createPatternsCoupleFever();
}

void PatternChain::loadSoloStart(StartItems items) {
    const bool hasFever = items.startFever || items.strongStartFever;
    if (items.bigJump && hasFever)
        createPatternsCombo();
    else if (hasFever)
        createPatternsFever();
    else if (items.bigJump)
        createPatternsSpring();
    else
        createPatternsNormal();
}

// Replaces the queue but not plateCount, which stays stale until layFirstPlates sets it.
void PatternChain::load(const Getter& getter) {
    const ClimbState climb = state();
    patternArray = getter(PlatePatterns(climb.gravity), climb.floor);
}

void PatternChain::setPattern() {
    log::debug("pattern index = {}, {}", plateCount, patternArray.size());
    const ClimbState climb = state();
    // Lays from what the queue already holds: with six entries and three laid, this is the fourth.
    layNextPlate(climb.floor);
    ++back.currentPlateIndex;

    // Decided once, before the inserts below lengthen the queue, so that all three uses agree.
    const bool isShort = patternArray.size() <= kShortQueue;
    // The top floor gets no spring, as there is no floor above it.
    if (climb.floor < kTopFloor && climb.heightOnFloor >= (isShort ? kSpringHeight : kFloorHeight)) {
        const PlatePatterns sets(climb.gravity);
        patternArray.push_back(sets.makeSpringApproach());
        // With five entries, the approach becomes the sixth and the spring the seventh. With
        // seven, the spring goes in after the fifth and the approach stays last. The first five
        // keep their places either way.
        patternArray.insert(isShort ? patternArray.end() : patternArray.begin() + kShortQueue, sets.makeFloorSpring());
    }
    // Comes after the spring, so the new set lies behind it.
    if (isShort)
        drawSet(climb);
}

void PatternChain::advance() {
    removeCurrent();
    plateCount = std::max(plateCount - 1, 0);
    stay();
}

// Needs two entries in the queue, since at throws when one is missing.
void PatternChain::stay() {
    currentPattern = patternArray.at(0);
    nextPattern = patternArray.at(1);
}

// Finds the entry by its pointer and not by its place. If it is no longer queued, nothing is
// removed.
void PatternChain::removeCurrent() {
    std::erase(patternArray, currentPattern.get());
}

void PatternChain::setPatterns() {
    log::debug("setPattern1 currentPlateIndex:{}", back.currentPlateIndex);
    layFirstPlates(GameBackLayer::startPoint());
    stay();
}

// Unlike the overload without a point, this leaves currentPattern alone, so it may still hold an
// entry from a replaced queue.
void PatternChain::setPatterns(Vec2 point) {
    log::debug("setPattern2 currentPlateIndex:{}", back.currentPlateIndex);
    layFirstPlates(point);
    nextPattern = patternArray.front();
}

void PatternChain::layFirstPlates(Vec2 point) {
    const int floor = state().floor;
    const Patterns& first = *patternArray.at(0);
    back.plateBatch->removeAllChildren();
    back.createPlateWithPosition(floor, point, first.plateType, first.plateOption, first.plateLimit);
    back.currentPlateIndex = 0;
    // The first plate counts as laid before the loop, because layNextPlate looks back at entry
    // plateCount - 1.
    plateCount = 1;
    while (plateCount < kPlatesAhead)
        layNextPlate(floor);
}

void PatternChain::reset(PatternSetType type, Vec2 point) {
    const ClimbState climb = state();
    patternArray = PlatePatterns(climb.gravity).getPatterns(type, climb.floor);
    setPatterns(point);
}

void PatternChain::setPatternArray() {
    const ClimbState climb = state();
    patternSetList = patternCycle(climb.floor, climb.virtualJumpCount);
    patternSetCount = 0;
}

// Needs at least one laid entry and one that is not yet laid.
void PatternChain::layNextPlate(int floor) {
    const Vec2 offset = patternArray.at(plateCount - 1)->jumpInfo.landingOffset();
    const Patterns& entry = *patternArray.at(plateCount);
    back.createPlate(floor, offset, entry.plateType, entry.plateOption, entry.plateLimit);
    ++plateCount;
}

void PatternChain::drawSet(const ClimbState& climb) {
    // Slots are in step order, so the last one holds the final step. On floor 1 that is 4, and a
    // count of 5 starts a new cycle. The list must not be empty.
    if (patternSetCount > patternSetList.back().step)
        setPatternArray();
    const PatternSetType type = PatternSlot::setNextPatternType(patternSetCount++, kPreviousChoice, patternSetList);
    log::debug("PatternSetType_{}!!!", nameOf(type));
    const PatternList set = PlatePatterns(climb.gravity).getPatterns(type, climb.floor);
    patternArray.insert(patternArray.end(), set.begin(), set.end());
}

} // namespace jolvak
