/*
 * Builds a plate from its floor's block picture and hangs the marks of its option and limit on it.
 * The landing spot is the shared reference: init sets it first, makes it the anchor, and the
 * helpers then place marks by it. Springs and some traps also leave a sprite and an animation
 * behind, which showAction plays when the plate is used.
 */
#include "run_view/world/plates/plate_sprite.h"

#include "state/dao.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace jolvak {
namespace {

constexpr int kBlockPictures = 6;

// Where the hero lands, in each block's picture.
constexpr std::array<std::array<Vec2, kBlockPictures>, 4> kLandingSpots{{
    {{{35, 34}, {42, 64}, {32, 37}, {40, 65}, {70, 69}, {92, 117}}},
    {{{38, 33}, {62, 66}, {54, 34}, {44, 44}, {80, 60}, {94, 87}}},
    {{{44, 35}, {62, 70}, {74, 55}, {44, 64}, {74, 82}, {74, 120}}},
    {{{38, 32}, {43, 56}, {54, 49}, {54, 67}, {78, 66}, {91, 85}}},
}};

constexpr Vec2 kItemAnchor{0.45, 0.05};
constexpr Vec2 kSpringAnchor{0.6, 0.1};
constexpr float kBadgeHeight = 170;
constexpr float kTrapBadgeHeight = 185;

// Braces inside the argument are not parsed, so `acc_{:02}` comes back as a full file name whose
// frame number is still open.
std::string markName(std::string_view mark) {
    return fmt::format("game_ui_plateOption_{}.png", mark);
}

Action playFrames(const std::string& pattern, int first, int last, float secondsPerFrame) {
    return act::animate(engine::frameNames(pattern, first, last), secondsPerFrame, act::AtEnd::RestoreFrame);
}

} // namespace

// Rolls 0 to 59 draw Bronze, 60 to 89 Silver and 90 to 99 Gold. The comparison counts a lower enum
// value as better, and a tie gives nothing: with Silver as `best`, a roll of 70 returns None.
BoxType offeredBox(int roll, BoxType best) {
    const BoxType drawn = roll < 60 ? BoxType::Bronze : roll < 90 ? BoxType::Silver : BoxType::Gold;
    return best == BoxType::None || drawn < best ? drawn : BoxType::None;
}

bool PlateSprite::init(int stage, PlateType type, PlateOption plateOption, PlateLimit limit) {
    // Hidden borrows the first block's picture, which gives it a size and a landing spot; Block7
    // is brought down to 6.
    const int picture = std::clamp(static_cast<int>(type), 1, kBlockPictures);
    if (!initWithSpriteFrameName(fmt::format("s_{}_block_{:02}.png", stage, picture)))
        return false;

    option = plateOption;
    landingSpot = kLandingSpots.at(stage - 1).at(picture - 1);
    // The anchor is a fraction of the picture, so setting the plate's position puts the landing
    // spot, not the centre, at that point.
    setAnchorPoint({landingSpot.x / getWidth(), landingSpot.y / getHeight()});
    if (type == PlateType::Hidden)
        setOpacity(0);
    addOptionMarks();
    addLimitMark(limit);
    // Marks are placed in unscaled units and double with the plate. On floor 1's Block1, a badge
    // at 170 is 136 over the landing spot, which makes 272 in the parent.
    setScale(2);
    return true;
}

// Options without a device leave `actionSprite` null, and for them this does nothing.
void PlateSprite::showAction() {
    if (!actionSprite)
        return;
    // The bomb waits up at badge height and must come down to the plate before it goes off.
    if (option == PlateOption::BombTrap)
        actionSprite->setPosition(landingSpot + Vec2{0, 25});
    actionSprite->setVisible(true);
    // A run still in progress would compete with the new one for the sprite's frame, and the
    // spark's never ends by itself.
    actionSprite->stopAllActions();
    actionSprite->runAction(useAction);
}

void PlateSprite::addOptionMarks() {
    using enum PlateOption;
    // Only the device, bomb and spark helpers set `actionSprite`; badges and looping marks are
    // mere display. The options left to the default, such as the fevers, get no mark.
    switch (option) {
    case Spring:
    case FloorSpring: addDevice(markName("spring_01_{:02}"), 7, 0.3f, kSpringAnchor); break;
    case BigSpring: addDevice(markName("spring_02_{:02}"), 7, 0.3f, kSpringAnchor); break;
    case DoublePoints: addBadge(1, kBadgeHeight); break;
    case DoubleCoin: addBadge(2, kBadgeHeight); break;
    case ItemSpring:
        addBadge(3, kBadgeHeight);
        addDevice(markName("spring_01_{:02}"), 7, 0.3f, kSpringAnchor);
        break;
    case WideZone: addBadge(4, kBadgeHeight); break;
    case Life20: addBadge(6, kBadgeHeight); break;
    case Life10: addBadge(7, kBadgeHeight); break;
    case Life5: addBadge(8, kBadgeHeight); break;
    case Accel: addLoopingMark(markName("acc_{:02}"), 2, 0.15f); break;
    case Slow: addLoopingMark(markName("slow_{:02}"), 2, 0.15f); break;
    case BombTrap: addBomb(); break;
    case DetourTrap:
        addDevice(markName("trap_03_{:02}"), 7, 0.5f, kSpringAnchor);
        addBadge(12, kTrapBadgeHeight);
        break;
    case ShockTrap:
        addLoopingMark(markName("trap_02_{:02}"), 3, 0.1f);
        addBadge(10, kBadgeHeight);
        addSpark();
        break;
    case HopTrap:
        addDevice(markName("trap_01_{:02}"), 4, 0.5f, {0.55, 0.45});
        addBadge(13, kTrapBadgeHeight);
        break;
    case Box: addBox(); break;
    case RedMode: addMark(markName("fever_01"), kItemAnchor, landingSpot); break;
    case BlueMode: addMark(markName("fever_02"), kItemAnchor, landingSpot); break;
    case GreenMode: addMark(markName("fever_03"), kItemAnchor, landingSpot); break;
    default: break;
    }
}

void PlateSprite::addLimitMark(PlateLimit limit) {
    if (limit == PlateLimit::Perfect)
        addLoopingMark("game_ui_plateLimit_perfect_{:02}.png", 3, 0.125f);
    else if (limit == PlateLimit::Item)
        addLoopingMark("game_ui_plateItem_{:02}.png", 3, 0.125f, 10);
}

void PlateSprite::addBadge(int number, float height) {
    addMark(markName(fmt::format("item_{:02}", number)), kItemAnchor, {landingSpot.x, height});
}

// The first frame gives the mark its picture and size before the loop takes over.
void PlateSprite::addLoopingMark(const std::string& pattern, int frames, float secondsPerFrame, float lift) {
    Sprite* mark = addMark(fmt::format(fmt::runtime(pattern), 1), kItemAnchor, landingSpot + Vec2{0, lift});
    mark->runAction(act::repeatForever(playFrames(pattern, 1, frames, secondsPerFrame)));
}

// `seconds` covers the whole animation, unlike the time per frame of a looping mark: 0.5 over 4
// frames is 0.125 each.
void PlateSprite::addDevice(const std::string& pattern, int frames, float seconds, Vec2 markAnchor) {
    actionSprite = addMark(fmt::format(fmt::runtime(pattern), 1), markAnchor, landingSpot);
    useAction = playFrames(pattern, 1, frames, seconds / static_cast<float>(frames));
}

void PlateSprite::addBomb() {
    actionSprite = addMark(markName("trap_04_01"), kItemAnchor, {landingSpot.x, kTrapBadgeHeight});
    // Frame 1 is the waiting bomb, so the blast starts at 2 and its 8 frames last one second.
    useAction = playFrames(markName("trap_04_{:02}"), 2, 9, 0.125f);
}

void PlateSprite::addSpark() {
    actionSprite = addMark(markName("electric_01"), {0.5, 0.5}, landingSpot + Vec2{5, 50});
    // Unlike the other devices, the spark stays unseen until showAction.
    actionSprite->setVisible(false);
    useAction = act::repeatForever(playFrames(markName("electric_{:02}"), 1, 4, 0.1f));
}

// When the draw does not beat the run's best box, the plate stays bare and `boxKind` is None.
void PlateSprite::addBox() {
    boxKind = offeredBox(static_cast<int>(lrand48() % 100), DAO::getInstance()->getTheBoxType());
    if (boxKind != BoxType::None)
        addMark(fmt::format("ingame_box{}.png", static_cast<int>(boxKind)), kItemAnchor, landingSpot);
}

// `point` is where the mark's anchor goes, so the low kItemAnchor makes a mark stand on it.
Sprite* PlateSprite::addMark(std::string_view frameName, Vec2 markAnchor, Vec2 point) {
    Sprite* mark = addChildAt(Sprite::createWithSpriteFrameName(frameName), point);
    mark->setAnchorPoint(markAnchor);
    return mark;
}

} // namespace jolvak
