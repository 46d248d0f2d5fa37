#include "lobby/announcement_pop_up.h"

#include "lobby/main_ui_layer.h"
#include "ui/captioned_button.h"
#include "ui/layout.h"

namespace jolvak {

bool AnnouncementPopUp::init() {
    constexpr Size kPanel{960, 640};
    constexpr Size kButton{180, 62};

    addBackdrop();
    auto* panel = addChildAt(
        Scale9Sprite::createWithSpriteFrameName("pop_ui_news_box_01.png", kPanel, {36, 36, 36, 110}), winCentre());
    addPicture(panel, "pop_ui_news_box_02.png", kPanel.centre() + Vec2(0, 38))->setScale(2);

    Sprite* titleBar = addPicture(panel, "pop_ui_news_upbox_01.png", {});
    const float halfBar = titleBar->getHeight() / 2;
    titleBar->setPosition(kPanel.width / 2, kPanel.height - halfBar - 13);
    titleText = addText(panel, "공 지 사 항", halfBar, titleBar->getPosition() + Vec2(0, 2));
    addText(panel, "筹 备 中", halfBar, kPanel.centre());

    const Vec2 foot = winCentre() + Vec2(0, (kButton.height - kPanel.height) / 2 + 18);
    buttons.add(addChildAt(CaptionedButton::create("关 闭", kButton, ButtonLook{.captionSize = 0.3f}), foot),
                [this] { DestoryAnnouncementPopUp(); });
    return true;
}

void AnnouncementPopUp::setTitle(std::string_view title) {
    titleText->setString(title);
}

void AnnouncementPopUp::DestoryAnnouncementPopUp() {
    mainUi().DestoryAnnouncementPopUp();
}

} // namespace jolvak
