/*
 * Makes the pictures, bars and captions that go under a parent node, and measures the ink of what
 * is shown. For the measuring, addInkedBoxes walks down a tree, asks inkedBox for the box of each
 * shown node and gathers them in one list, which boundsOf merges; inkedBounds does all of this in
 * one call.
 */
#include "run_view/hud/parts.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {

Sprite* addHiddenPicture(Node* parent, std::string_view frameName, Vec2 position, int z) {
    Sprite* picture = addPicture(parent, frameName, position, z);
    picture->setVisible(false);
    return picture;
}

ProgressBar* addBar(Node* parent, std::string_view frameName, BarEdge edge, Vec2 position) {
    ProgressBar* bar = ProgressBar::create(Sprite::createWithSpriteFrameName(frameName));
    if (edge == BarEdge::Bottom) {
        bar->setMidpoint({0.5f, 0});
        bar->setBarChangeRate({0, 1});
    } else {
        bar->setMidpoint(edge == BarEdge::Left ? kAnchorLeft : kAnchorRight);
    }
    return parent->addChildAt(bar, position);
}

StrokeString* addCaption(Node* parent, std::string_view text, float fontSize, Size box, HAlign align, Vec2 position) {
    return parent->addChildAt(StrokeString::create(text, font::kText, fontSize, box, align, 2), position);
}

Rect inkedBox(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite || !sprite->getDisplayFrame())
        return node.worldBoundingBox();
    return node.nodeToWorld().bounds(sprite->getDisplayFrame()->getTrimmedPart());
}

void addInkedBoxes(const Node& node, std::vector<Rect>& boxes) {
    // A hidden node ends the walk here, so its children are left out even if their own flag says
    // visible. Opacity is not looked at: a node faded to nothing still counts.
    if (!node.isVisible())
        return;
    if (const Rect box = inkedBox(node); !box.isEmpty())
        boxes.push_back(box);
    for (const auto& child : node.getChildren())
        addInkedBoxes(*child, boxes);
}

Rect boundsOf(std::span<const Rect> boxes) {
    if (boxes.empty())
        return {};
    // Starting from the first box, not from zero, keeps the screen's origin out of the result: a
    // single box from (10, 20) to (30, 40) gives just that box.
    Vec2 low = boxes.front().origin;
    Vec2 high = low;
    for (const Rect& box : boxes) {
        low = {std::min(low.x, box.minX()), std::min(low.y, box.minY())};
        high = {std::max(high.x, box.maxX()), std::max(high.y, box.maxY())};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

Rect inkedBounds(const Node& node) {
    std::vector<Rect> boxes;
    addInkedBoxes(node, boxes);
    return boundsOf(boxes);
}

// The scale ends at 1 whatever it was before the call. The fade takes 0.2 seconds regardless of
// `stepTime`.
void popIn(Node& node, float stepTime) {
    node.setScale(1.6f);
    node.setOpacity(100);
    node.setVisible(true);
    node.runAction(
        act::spawn({act::fadeIn(0.2f), act::sequence({act::scaleTo(stepTime, 0.7f), act::scaleTo(stepTime, 1)})}));
}

std::string heroFaceFrame(CharacterNumber hero, HeroMood mood) {
    return fmt::format("game_ui_hud_enemy_face_{:02}_{:02}.png", hero, static_cast<int>(mood));
}

} // namespace jolvak
