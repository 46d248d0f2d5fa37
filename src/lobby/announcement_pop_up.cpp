/*
 * Builds a notice board with a fixed text and a close button. Both the button and `destoryPopUp`
 * end in the main layer's method of the same name, so the pop-up does not remove itself.
 */
#include "lobby/announcement_pop_up.h"

#include "lobby/main_ui_layer.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/panels/notice_board.h"

namespace jolvak {

bool AnnouncementPopUp::init() {
    addBackdrop();
    board = addChild(NoticeBoard::create("공 지 사 항", 0.5f));
    addPicture(board, "pop_ui_news_box_02.png", NoticeBoard::kSize.centre() + Vec2(0, 38))->setScale(2);
    addText(board, "筹 备 中", 42, NoticeBoard::kSize.centre());

    CaptionedButton* close =
        CaptionedButton::create("关 闭", NoticeBoard::kButtonSize, ButtonLook{.captionSize = 0.3f});
    buttons.add(addChildAt(close, NoticeBoard::buttonPlace()), [this] { DestoryAnnouncementPopUp(); });
    return true;
}

void AnnouncementPopUp::setTitle(std::string_view title) {
    // Needs `init` to have run, since `board` is null before it.
    board->setTitle(title);
}

void AnnouncementPopUp::DestoryAnnouncementPopUp() {
    mainUi().DestoryAnnouncementPopUp();
}

} // namespace jolvak
