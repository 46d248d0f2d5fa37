// One-line ways of putting the usual things on a screen. Each adds a child to `parent` and returns it.
#pragma once

#include "engine/base/director.h"
#include "engine/nodes/scale9_sprite.h"
#include "ui/text/stroke_text.h"

namespace jolvak {

using engine::winCentre;
using engine::winSize;

inline constexpr Vec2 kAnchorCentre{0.5f, 0.5f};
inline constexpr Vec2 kAnchorLeft{0, 0.5f};
inline constexpr Vec2 kAnchorRight{1, 0.5f};

/// The tint of what cannot be used.
inline constexpr Color3 kGreyedOut{166, 166, 166};

struct TextStyle {
    std::string_view font = font::kText;
    Vec2 anchor = kAnchorCentre;
    Color3 colour = engine::kWhite;
    int z = 0;
};

Sprite* addPicture(Node* parent, std::string_view frameName, Vec2 place, int z = 0);
/// A nine-slice with the same inset on all sides.
Scale9Sprite* addPanel(Node* parent, std::string_view frameName, Size size, float inset, Vec2 place, int z = 0);

// With a black outline one point wide.
StrokeText* addText(Node* parent, std::string_view text, float fontSize, Vec2 place, const TextStyle& style = {});
StrokeNumber* addNumber(Node* parent, int value, float fontSize, Vec2 place, const TextStyle& style = {});

/// With no outline.
Label* addLabel(Node* parent, std::string_view text, float fontSize, Vec2 place, const TextStyle& style = {});

/// For text of any length, such as another player's name.
void shrinkToWidth(Node* text, float width);

/// A point of an unscaled node, in the space of its parent.
inline Vec2 changeLocationToWorld(const Node* node, Vec2 point) {
    return point + node->getPosition() - node->getContentSize().at(node->getAnchorPoint().x, node->getAnchorPoint().y);
}

/// A rate of 0.15 is 15; fractions of a per cent are dropped.
inline int toPercent(float rate) {
    return static_cast<int>(rate * 100);
}

} // namespace jolvak
