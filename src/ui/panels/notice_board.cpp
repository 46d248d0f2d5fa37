/*
 * Lays out a fixed-size panel around the window's centre; the title is placed from the ribbon, so
 * the ribbon comes first.
 */
#include "ui/panels/notice_board.h"

#include "ui/layout.h"

namespace jolvak {

Vec2 NoticeBoard::buttonPlace() {
    // For heights of 640 and 62 this is 271 below the centre, which leaves 18 between the button's
    // lower edge and the panel's.
    return winCentre() + Vec2(0, (kButtonSize.height - kSize.height) / 2 + 18);
}

bool NoticeBoard::init(std::string_view title, float titleSize) {
    initWithSpriteFrameName("pop_ui_news_box_01.png");
    setPreferredSize(kSize);
    setInsets({36, 36, 36, 110});
    setPosition(winCentre());

    ribbon = addPicture(this, "pop_ui_news_upbox_01.png", {}, 1);
    ribbon->setPosition(kSize.width / 2, kSize.height - ribbon->getHeight() / 2 - 13);
    titleText = addText(this, title, titleSize * ribbon->getHeight(), ribbon->getPosition() + Vec2(0, 2), {.z = 1});
    return true;
}

void NoticeBoard::setTitle(std::string_view title) {
    titleText->setString(title);
}

Rect NoticeBoard::ribbonBox() const {
    return ribbon->worldBoundingBox();
}

} // namespace jolvak
