// The panel at the right of each shop, with its title on a tab.
#pragma once

#include "engine/nodes/node.h"
#include "state/engine_names.h"

#include <string_view>

namespace jolvak {

/// Returns the node that takes the contents. It is 377 high, and shrinks where the window is too narrow for it.
Node* addInfoFrame(Node* parent, std::string_view title, float width, Vec2 leftMiddle);

/// The well of an info frame, whose top strip is for a name.
Scale9Sprite* addSideBox(Node* frame, Size size);

} // namespace jolvak
