/*
 * Puts the boast list between its background and its frame, with ProudBar as the row type and the
 * game state's ranking as the data. The list is added before the frame picture, so the frame is
 * drawn over the rows at its edges.
 */
#include "run_view/popups/boast/proud_popup.h"

#include "engine/base/log.h"
#include "run_view/hud/parts.h"
#include "run_view/popups/boast/proud_bar.h"
#include "state/dao.h"

namespace jolvak {
namespace {

constexpr int kPageSize = 10;
constexpr int kMaxRows = 7;

} // namespace

Bar* ProudClippingScroll::createItem(int /*index*/) {
    return ProudBar::create();
}

void ProudClippingScroll::addArray(int /*count*/) {
    // The count is not used: the whole ranking is taken over at once.
    data = DAO::getGameRankProud();
    engine::log::debug("data count2 = {}", data.size());
}

bool Pop_ProudSprite::init() {
    const Vec2 centre = winCentre();
    backPicture = addPicture(this, "game_ui_pop_proud_bg_02.png", centre + Vec2{0, -5});
    list = addChild(ProudClippingScroll::create());
    list->setScrollLayer(Rect(centre.x - 465, 78, 930, 460), kPageSize, {ProudBar::kSize.width, 90}, kMaxRows);

    const Sprite* framePicture = addPicture(this, "game_ui_pop_proud_bg_01.png", centre);
    Sprite* bottomButton = addPicture(this, "game_ui_pop_proud_btn_02.png", centre);
    // Sets the button's lower edge 10 points above the frame's. With a frame 600 high and a button
    // 80 high the move is (80 - 600) / 2 + 10 = -250, which puts the edges at -300 and -290.
    bottomButton->moveBy({0, (bottomButton->getHeight() - framePicture->getHeight()) / 2 + 10});

    StrokeString* title = addCaption(this, "자랑하기", 45, {300, 45}, HAlign::Centre);
    title->setPosition(centre.x, winSize().height - title->getHeight() / 2 - 20);
    return true;
}

} // namespace jolvak
