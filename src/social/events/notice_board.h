// The base of the news pop-ups: a board with a shelf along its bottom, on which the close button stands.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class NoticeBoard : public Modal {
protected:
    /// From the board's lower edge up to the middle of what stands on the shelf.
    static constexpr float kShelfY = 49;

    /// Adds the backdrop, the board in the middle of the window and the close button. Returns the board's box.
    Rect addBoard(Size size);
};

} // namespace jolvak
