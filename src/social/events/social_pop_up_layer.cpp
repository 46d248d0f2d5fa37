/*
 * Builds a board of large banner buttons, a close button and a check box. A tap on a banner has
 * the lobby remove the hub and open the next pop-up or page. Closing through destoryPopUp() also
 * stores the time if the box is ticked, and then calls the lobby's checkPopUp(). The touch
 * handlers pass each touch to the base class and then recolour the banners.
 */
#include "social/events/social_pop_up_layer.h"

#include "engine/base/clock.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/panels/notice_board.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr float kRowGap = 7;

Vec2 below(const Node* banner) {
    // Steps down by this banner's own height plus 7, so the gap is exact if the next banner is
    // equally tall.
    return banner->getPosition() - Vec2(0, banner->getHeight() + kRowGap);
}

} // namespace

bool SocialPopUpLayer::init() {
    addBackdrop();
    auto* board = Scale9Sprite::createWithSpriteFrameName("pop_ui_news_box_01.png", {960, 510}, {36, 36, 36, 110});
    const Rect box = addChildAt(board, winCentre())->boundingBox();
    addBanners({box.centre().x, box.maxY() - 20});

    // Puts the button's lower edge 18 above the board's.
    const float shelfY = box.minY() + 18 + NoticeBoard::kButtonSize.height / 2;
    addCloseButton(NoticeBoard::kButtonSize, {box.centre().x, shelfY});
    addDoNotShowBox({box.minX() + 20, shelfY});
    return true;
}

BtnSprite* SocialPopUpLayer::addBanner(int number, std::function<void()> action) {
    BtnSprite* banner = addChild(BtnSprite::create(fmt::format("pop_ui_news_btn_{:02}.png", number)));
    // tintBanners() goes through this list, so a banner left out of it would not change colour.
    banners.push_back(banner);
    return buttons.add(banner, std::move(action), {.animated = false});
}

void SocialPopUpLayer::addBanners(Vec2 top) {
    BtnSprite* notice = addBanner(1, [] { CallAnnouncementPopUp("公 吿 事 项"); });
    notice->setPosition(top - Vec2(0, notice->getHeight() / 2));

    BtnSprite* event = addBanner(2, [] { CallAnnouncementPopUp("活  动"); });
    event->setPosition(below(notice));

    BtnSprite* charging = addBanner(3, CallChargingPopUp);
    charging->setPosition(below(event));
    // Still placed while hidden, because the message banners take their position from it.
    charging->setVisible(false);
    addMessageBanners(charging);
}

void SocialPopUpLayer::addMessageBanners(const Node* above) {
    for (const int column : {-1, 0, 1}) {
        // Columns -1, 0 and 1 pick the frames 04, 05 and 06, from left to right.
        BtnSprite* banner = addBanner(5 + column, callMessagePopUp);
        const Size size = banner->getContentSize();
        banner->setPosition(above->getPosition() +
                            Vec2(static_cast<float>(column) * (size.width + 9), -size.height - kRowGap));
        banner->setVisible(false);
        addNumber(banner, 10, 0.3f * size.height, size.at(0.65f, 0.32f), {.z = 1});
    }
}

void SocialPopUpLayer::addDoNotShowBox(Vec2 leftEdge) {
    BtnSprite* box = addChild(BtnSprite::create("pop_ui_news_chack_01.png"));
    box->setPosition(leftEdge + Vec2(box->getWidth() / 2, 0));
    box->setVisible(false);
    Sprite* mark = addPicture(box, "pop_ui_check.png", box->getContentSize().at(0.15f, 0.7f));
    mark->setVisible(doNotShow);

    const auto toggle = [this, mark] {
        doNotShow = !doNotShow;
        mark->setVisible(doNotShow);
        // Stored the other way round: a tick saves false.
        DAO::getInstance()->setIsSocialPopUp(!doNotShow);
    };
    buttons.add(box, toggle, {.delayed = false, .locks = false, .animated = false});
}

void SocialPopUpLayer::ccTouchesBegan(const Touch& touch) {
    // The base class goes first, since tintBanners() reads the pressed state it leaves behind.
    Modal::ccTouchesBegan(touch);
    tintBanners();
}

void SocialPopUpLayer::ccTouchesEnded(const Touch& touch) {
    Modal::ccTouchesEnded(touch);
    tintBanners();
}

// The banners are too large to shrink under the finger.
void SocialPopUpLayer::tintBanners() {
    for (BtnSprite* banner : banners)
        banner->setColor(banner->getIsClick() ? kGreyedOut : engine::kWhite);
}

void SocialPopUpLayer::CallAnnouncementPopUp(std::string title) {
    lobby().DestorySocialPopUp();
    lobby().CallAnnouncementPopUp(std::move(title));
}

void SocialPopUpLayer::CallChargingPopUp() {
    lobby().DestorySocialPopUp();
    lobby().CallChargingPopUp();
}

void SocialPopUpLayer::callMessagePopUp() {
    lobby().DestorySocialPopUp();
    lobby().changeLayer(Page::Messages);
}

void SocialPopUpLayer::CallEventPopUp() {
    lobby().DestorySocialPopUp();
    lobby().CallEventPopUp();
}

void SocialPopUpLayer::DestorySocialPopUp() const {
    // The tick and the time are dealt with while the layer still exists. The banner actions skip
    // this method, so they store no time and make no checkPopUp() call of their own.
    if (doNotShow)
        DAO::getInstance()->setSocialPopUpTime(static_cast<int>(engine::clock::now()));
    lobby().DestorySocialPopUp();
    lobby().checkPopUp();
}

} // namespace jolvak
