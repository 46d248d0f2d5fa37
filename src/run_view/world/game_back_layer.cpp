/*
 * Holds the world behind a run and scrolls it: the scenery, the plates, the two forms of the
 * pursuer and the check zones. Ordinary movement goes through `scrollVirtical` and
 * `scrollHorizen`. Between floors, `addFloor` sets a second scenery above the first,
 * `changeFloorVirtical` brings it down in two stages, and `changeFloorComplete` puts it in the
 * first one's place. The plates are kept as the children of their batch, in the order of the
 * climb, and `currentPlateIndex` counts into that list.
 */
#include "run_view/world/game_back_layer.h"

#include "engine/base/director.h"
#include "run_view/run_units.h"
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "run_view/world/plates/plate_sprite.h"
#include "state/dao.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kFarPursuerParallax = 0.05f;

// Moves the children and not their parent, so that their own positions tell where they are, which
// `removePassedPlates` relies on.
void moveChildren(const Node& parent, Vec2 offset) {
    for (const Ref<Node>& child : parent.getChildren())
        child->moveBy(offset);
}

} // namespace

// `startingFloor` reads `raceMessage` only when this holds.
bool startsFromPartner(const GameData& setUp) {
    return setUp.StartType == StartType::CoupleFromPartner &&
           (setUp.FriendType == FriendType::Messenger || setUp.FriendType == FriendType::Game);
}

int startingFloor(const GameData& setUp) {
    // Keeps the partner's number within the floors there are: 0 starts on floor 1, and one too
    // high on `kTopFloor`.
    return startsFromPartner(setUp) ? std::clamp(setUp.raceMessage->bodyM, 1, kTopFloor) : 1;
}

Vec2 GameBackLayer::startPoint() {
    return {engine::winCentre().x - kEntryLeftOfCentre, kGroundY};
}

bool GameBackLayer::init(int stageSetNumber) {
    stageSet = stageSetNumber;
    initBatchNodes();
    initSprites();
    return true;
}

// Must run before `initSprites`, which fills these batches. Their order puts plates over scenery
// and check zones over plates.
void GameBackLayer::initBatchNodes() {
    backBatch = addChild(SpriteBatchNode::create("Images/Background.png"), 0);
    plateBatch = addChild(SpriteBatchNode::create("Images/Plates.png"), 1);
    commonBatch = addChild(SpriteBatchNode::create("Images/BackCommon.png"), 2);
}

void GameBackLayer::initSprites() {
    const int floor = startingFloor(*DAO::getInstance()->getGameData());
    scenery = FloorScenery(*backBatch, stageSet, floor, {engine::winCentre().x, 0});
    reachBelowTheWindow(scenery);

    dimScreen = addChildAt(Sprite::create("Images/game_ui_popup_screen.png"), engine::winCentre(), 6);
    // It is zoomed out with the world, to 0.7, and must still cover the window.
    dimScreen->setScale(2.25f);
    dimScreen->setOpacity(150);
    farPursuer = addChildAt(DosaSmallSprite::create(), kFarPursuerPark, 2);
    endingHeroFigure = addChild(Sprite::create(), 5);
    endingHeroFigure->setAnchorPoint({0.5, 0});
    pursuer = addChildAt(DosaSprite::create(), kPursuerPark, 5);
    for (Node* figure : std::initializer_list<Node*>{dimScreen, farPursuer, endingHeroFigure, pursuer})
        figure->setVisible(false);

    judgedCheckZone = commonBatch->addChildAt(MagicZoneSprite::create(1), startPoint());
    judgedCheckZone->setOpacity(0);
    checkZone = commonBatch->addChildAt(MagicZoneSprite::create(1), startPoint());
}

void GameBackLayer::createPlate(int floor, Vec2 offset, PlateType type, PlateOption option, PlateLimit limit) {
    const auto& plates = plateBatch->getChildren();
    // The offset counts from the newest plate, not from the one the hero is on. The first plate
    // ignores it and lies at the start point.
    const Vec2 point = plates.empty() ? startPoint() : plates.back()->getPosition() + offset;
    plateBatch->addChildAt(PlateSprite::create(floor, type, option, limit), point);
}

void GameBackLayer::createPlateWithPosition(int floor, Vec2 point, PlateType type, PlateOption option,
                                            PlateLimit limit) {
    // Places a first plate only; with plates already there the call does nothing.
    if (plateBatch->getChildren().empty())
        plateBatch->addChildAt(PlateSprite::create(floor, type, option, limit), point);
}

PlateSprite* GameBackLayer::currentPlate() const {
    const auto& plates = plateBatch->getChildren();
    if (plates.empty())
        return nullptr;
    // The index can drop below 0 when plates are removed; the first plate then counts as the
    // current one.
    const int index = std::clamp(currentPlateIndex, 0, static_cast<int>(plates.size()) - 1);
    return static_cast<PlateSprite*>(plates[index].get());
}

PlateSprite* GameBackLayer::nextPlate() const {
    const auto& plates = plateBatch->getChildren();
    // Treats a negative index as 0, in line with `currentPlate`, so the next plate is then the
    // second. Past the last plate the result is null.
    const int index = std::max(currentPlateIndex, 0) + 1;
    return index < std::ssize(plates) ? static_cast<PlateSprite*>(plates[index].get()) : nullptr;
}

void GameBackLayer::scrollVirtical(float dy) {
    moveChildren(*plateBatch, {0, dy});
    scenery.scrollUp(dy);
    // The distant figure hardly moves: a scroll of 100 shifts it by 5.
    farPursuer->moveBy({0, dy * kFarPursuerParallax});
    pursuer->moveBy({0, dy});
    moveChildren(*commonBatch, {0, dy});
}

void GameBackLayer::scrollHorizen(float dx) {
    moveChildren(*plateBatch, {dx, 0});
    removePassedPlates();
    scenery.scrollAcross(dx);
    leavePursuerBehind(dx);
    moveChildren(*commonBatch, {dx, 0});
}

void GameBackLayer::removePassedPlates() {
    const auto& plates = plateBatch->getChildren();
    // From the back, because `plates` is the live list and a removal shifts the plates after it.
    for (std::size_t index = plates.size(); index-- > 0;) {
        Node* plate = plates[index];
        // A plate 120 wide goes once its x is below -220, well outside the window.
        if (plate->getPositionX() < -(plate->getWidth() + 100)) {
            plateBatch->removeChild(plate);
            // Keeps the index on the same plate: with 3 as the current index and two plates gone
            // from in front of it, it becomes 1.
            --currentPlateIndex;
        }
    }
}

void GameBackLayer::leavePursuerBehind(float dx) {
    // Once he has fallen or is holding on, the pursuer belongs to the place where he is and moves
    // with the world; in other steps sideways scrolling leaves him where he stands.
    if (pursuerShownStep == PursuerStep::Fall || pursuerShownStep == PursuerStep::Hold)
        pursuer->moveBy({dx, 0});
}

void GameBackLayer::draw(engine::Renderer&, const engine::DrawState&) {
    // It comes before the scenery, which is thus drawn as it stands in this frame.
    hideCoveredScenery();
}

void GameBackLayer::hideCoveredScenery() {
    // Both floors' grounds are drawn after all their distant rows.
    const float windowBottom = backBatch->convertToNodeSpace({0, 0}).y;
    std::optional<FloorScenery::GroundCover> cover = scenery.groundCover(windowBottom);
    if (nextScenery) {
        const std::optional<FloorScenery::GroundCover> nextCover = nextScenery->groundCover(windowBottom);
        if (nextCover && (!cover || nextCover->top > cover->top))
            cover = nextCover;
        nextScenery->hideBehind(cover);
    }
    // Waits until both grounds have been compared, since the next floor's may cover this one too:
    // of tops at 40 and 90, the 90 counts for both floors.
    scenery.hideBehind(cover);
    if (nextScenery)
        scenery.hideSkyBehind(*nextScenery);
}

void GameBackLayer::correctionVirtical() {
    scenery.groundTiles();
}

void GameBackLayer::addFloor(int floor, float y) {
    // There is room for one next floor, so a change still under way is finished first.
    changeFloorComplete();
    // `y` is split between two calls: 300 places the floor there and moves its tiles by 0, while
    // -50 places it at 0 and lowers the tiles by 50.
    nextScenery.emplace(*backBatch, stageSet, floor, Vec2{0, std::max(y, 0.0f)});
    // For a hero who is above the floor already, its distant rows lie where climbing would have left them.
    nextScenery->moveTiles(std::min(y, 0.0f));
    // The next floor often starts within the window, where it would otherwise appear all at once.
    nextScenery->fadeIn();
}

void GameBackLayer::changeFloorVirtical(float dy) {
    if (!nextScenery) {
        scrollVirtical(dy);
        return;
    }
    moveChildren(*plateBatch, {0, dy});
    // The first stage ends when the new sky has come down to 0. The flag lets this happen once per
    // change, and `groundSkies` takes back any overshoot before the same call goes on with the
    // second stage.
    if (!isNextFloorSettled && nextScenery->layer6->getPositionY() <= 0) {
        isNextFloorSettled = true;
        nextScenery->groundSkies();
        scenery.fadeOutDistance();
    }

    if (!isNextFloorSettled) {
        // In the first stage both floors and the distant figure move by the full amount, like one
        // tall picture.
        scenery.slide(dy);
        nextScenery->slide(dy);
        // The ground may not rise above its line: at -10 a step of 15 would reach 5, so the tiles
        // are set on the line instead.
        farPursuer->moveBy({0, dy});
    } else if (nextScenery->tiles[0][0]->getPositionY() + dy > 0) {
        nextScenery->groundTiles();
        return;
    } else {
        nextScenery->moveTiles(dy);
        farPursuer->moveBy({0, dy * kFarPursuerParallax});
    }
    pursuer->moveBy({0, dy});
}

void GameBackLayer::changeFloorHorizen(float dx) {
    if (!nextScenery)
        return;
    // Only the new floor is scrolled here; the plates and the old floor are moved by
    // `scrollHorizen`.
    nextScenery->scrollAcross(dx);
    leavePursuerBehind(dx);
}

void GameBackLayer::changeFloorComplete() {
    if (!nextScenery)
        return;
    isNextFloorSettled = false;
    // Before the assignment, which overwrites the only pointers to the old sprites kept here.
    scenery.remove();
    scenery = *nextScenery;
    nextScenery.reset();
    // A change can be completed before the new floor has come all the way down, so its sky and
    // tiles are put in their places here.
    scenery.groundSkies();
    scenery.groundTiles();
    reachBelowTheWindow(scenery);
}

void GameBackLayer::reachBelowTheWindow(FloorScenery& floor) {
    // However far the world is lifted and zoomed out. Only the floor that stands has nothing of its own below it: the
    // one that comes down during a change still has this one there.
    floor.reachDown(2 * engine::winSize().height);
}

} // namespace jolvak
