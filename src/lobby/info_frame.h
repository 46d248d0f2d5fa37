// The panel at the right of each shop, with its title on a tab.
#pragma once

#include "engine/node.h"
#include "state/engine_names.h"

#include <string_view>

namespace jolvak {

/// The tags of a shop's two halves. The shop's owner slides the right one in from beyond the window's edge.
namespace shop_tag {

inline constexpr int kLeftPanel = 1;
inline constexpr int kRightPanel = 2;

} // namespace shop_tag

/// Returns the node that takes the contents. It is 377 high, and shrinks where the window is too narrow for it.
Node* addInfoFrame(Node* parent, std::string_view title, float width, Vec2 leftMiddle);

/// The well of an info frame, whose top strip is for a name.
Scale9Sprite* addSideBox(Node* frame, Size size);

} // namespace jolvak
