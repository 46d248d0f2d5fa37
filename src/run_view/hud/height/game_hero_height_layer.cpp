/*
 * Places two height tags and a friend's marker over a run. `setPosition` turns heights into the
 * places where the tags would like to stand, and `keepTagsClear` moves them off the obstacles and
 * fades them where room is short. The wanted places are kept, so the tags can be laid out again
 * without new heights. The best height's tag lives in a container that scrolls with the hero, the
 * other directly on the layer. The friend's marker changes its entry by sliding out and back.
 */
#include "run_view/hud/height/game_hero_height_layer.h"

#include "run_view/hud/height/friend_marker.h"
#include "run_view/hud/height/height_label.h"
#include "run_view/hud/parts.h"
#include "run_view/run_units.h"

#include <algorithm>
#include <cmath>

namespace jolvak {
namespace {

/// A label fades out over the last points of the room that it has.
std::uint8_t opacityFor(float room) {
    constexpr float kFadeDistance = 40;
    // With 20 points of room the label is half opaque, from 40 on it is fully so, and at 0 or less
    // it is gone.
    return static_cast<std::uint8_t>(engine::kOpaque * std::clamp(room / kFadeDistance, 0.f, 1.f));
}

} // namespace

bool GameHeroHeightLayer::init() {
    jumpHeightLabel = addChild(Hheight_jumpHeightSprite::create());
    jumpHeightLabel->standAtRightEdge();
    jumpHeightLabel->setCascadeOpacityEnabled(true);
    // Both heights are the ground's until the hero moves, and then the best height's tag stands for both.
    jumpHeightLabel->setVisible(false);
    markerContainer = addChild(Node::create());
    maxHeightLabel = markerContainer->addChild(Hheight_jumpHeightMaxSprite::create());
    maxHeightLabel->standAtRightEdge();
    maxHeightLabel->setCascadeOpacityEnabled(true);
    return true;
}

void GameHeroHeightLayer::setPosition(Vec2 heroPosition, float heroHeight, float bestHeight, float worldScale) {
    // Offsets the container against the hero's height, so a child at a height times `worldScale`
    // lands where the world shows that height.
    markerContainer->setPositionY((getHeight() - kCruiseY - heroHeight) * worldScale);

    jumpHeightLabel->setNumber(metresAboveGround(heroHeight));
    heroTagY = heroPosition.y * worldScale;
    jumpHeightLabel->setVisible(heroHeight < bestHeight);

    maxHeightLabel->setNumber(metresAboveGround(bestHeight));
    // The best tag never wants to stand below the hero, even if `bestHeight` lags behind
    // `heroHeight`.
    bestTagY = std::max(heroHeight, bestHeight) * worldScale;
    keepTagsClear();
}

void GameHeroHeightLayer::keepTagsClear() {
    const TagObstacles around = obstacles ? obstacles() : TagObstacles{};
    // Both tags have to be moved before their boxes are measured below, since the fading depends
    // on where they end up.
    keepClear(*jumpHeightLabel, heroTagY, around);
    keepClear(*maxHeightLabel, bestTagY, around);

    // The best height gives way to the pause button and the friend's marker, and the hero's height to the best.
    constexpr float kCornerHeight = 115;
    constexpr float kLabelHeight = 60;
    const float bestTop = maxHeightLabel->worldBoundingBox().maxY();
    const float gap = std::abs(bestTop - jumpHeightLabel->worldBoundingBox().maxY());
    // Fading starts when the tag's top is 155 points below the layer's top and is complete at 115.
    maxHeightLabel->setOpacity(opacityFor(getHeight() - kCornerHeight - bestTop));
    // Tops 80 points apart leave 20 of room, so half opacity; at 60 or closer the hero's tag is
    // invisible.
    jumpHeightLabel->setOpacity(opacityFor(gap - kLabelHeight));
}

void GameHeroHeightLayer::keepClear(HeightLabel& tag, float wantedY, const TagObstacles& around) const {
    constexpr float kMargin = 10;
    // The tag goes to its wanted place first, so that the box measured next tells how far it must
    // move from there.
    tag.setPositionY(wantedY);
    // With its digits, which stand above its pointer.
    const Rect box = inkedBounds(tag);
    std::vector<HeightSpan> spans;
    for (const Rect& obstacle : around.boxes)
        spans.push_back(spanOf(obstacle, box.minX(), box.maxX()));
    for (const Circle& ring : around.rings)
        spans.push_back(spanOf(ring, box.minX(), box.maxX()));
    // Only the shift between the two bottoms is applied, because the box's bottom differs from the
    // tag's own position. If the box starts at 310 for a wanted 300 and the clear bottom is 350,
    // the tag goes to 340.
    tag.setPositionY(wantedY + clearBottom(box, spans, kMargin, 0, getHeight()) - box.minY());
}

void GameHeroHeightLayer::addProfile(const ProudUser* entry) {
    profileMarker = addChild(Hheight_ProfileSprite::create(entry));
    profileMarker->setPosition(getContentSize().at(1, 1) - profileMarker->getContentSize().centre() - Vec2{0, 16});
}

void GameHeroHeightLayer::changeProfile(const ProudUser* entry) {
    // Held in a `Ref`, so the entry lives until the callback reads it half a second later. If
    // another change comes before that, the callback shows the newer entry.
    nextEntry = entry;
    if (profileMarker)
        profileMarker->runAction(
            act::sequence({slideOut(), act::call([this] { resetProfile(); }), slideOut().reverse()}));
}

void GameHeroHeightLayer::hideProfile() {
    if (profileMarker)
        profileMarker->runAction(slideOut());
}

void GameHeroHeightLayer::resetProfile() {
    if (profileMarker && nextEntry)
        profileMarker->resetProfile(nextEntry);
}

Action GameHeroHeightLayer::slideOut() const {
    return act::moveBy(0.5f, {profileMarker->getWidth(), 0});
}

void GameHeroHeightLayer::eventCheck(float height, float scale, float reached, float offset) {
    if (eventHeights.empty() || !eventMarker || isEventBusy)
        return;
    const float eventY = nextEventHeight * kPixelsPerMetre + kGroundY + offset + 120;
    eventMarker->setPosition(maxHeightLabel->getPositionX(), (eventY - height) * scale);
    if (reached < nextEventHeight)
        return;
    // Keeps `eventCheck` from moving the marker or starting a second swing until
    // `completeEventAction` clears it.
    isEventBusy = true;
    startEventAction();
    eventHeights.pop_front();
    if (!eventHeights.empty())
        nextEventHeight = eventHeights.front();
}

void GameHeroHeightLayer::startEventAction() {
    const Action swingIn = act::moveBy(0.3f, {-400, 0});
    eventMarker->runAction(act::sequence({swingIn, swingIn.reverse(), act::call([this] { completeEventAction(); })}));
}

void GameHeroHeightLayer::completeEventAction() {
    isEventBusy = false;
    if (eventHeights.empty() && eventMarker)
        eventMarker->setVisible(false);
}

} // namespace jolvak
