/*
 * Assembles a stretched board over a backdrop and stands the close button by the board's final
 * box.
 */
#include "social/events/notice_board.h"

#include "ui/layout.h"

namespace jolvak {

Rect NoticeBoard::addBoard(Size size) {
    // The deep bottom inset keeps the shelf unstretched.
    constexpr engine::Insets kInsets{.left = 36, .top = 36, .right = 36, .bottom = 110};

    addBackdrop();
    auto* board = Scale9Sprite::createWithSpriteFrameName("pop_ui_news_box_01.png", size, kInsets);
    const Rect box = addChildAt(board, winCentre())->boundingBox();
    addCloseButton({180, 62}, {box.centre().x, box.minY() + kShelfY}, 1);
    return box;
}

} // namespace jolvak
