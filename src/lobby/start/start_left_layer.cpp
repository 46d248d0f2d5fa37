/*
 * Builds the ranking's frame first and leaves the list itself until the layer enters the scene. On
 * entering, it asks the page which ranking is current, makes the list for it and reports the
 * choice back to the page, which passes it on to the main UI. The layer must therefore be the
 * child of a StartMainLayer. Calls meant for the list do nothing while there is no list. The gift
 * pop-up is made on demand, and its pointer also tells whether it is open.
 */
#include "lobby/start/start_left_layer.h"

#include "lobby/start/gift_layer.h"
#include "lobby/start/start_main_layer.h"
#include "social/list_box.h"
#include "social/ranking/ranking_lists.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/sound_play.h"

namespace jolvak {

bool StartLeftLayer::init() {
    auto* myRankButton =
        addChildAt(CaptionedButton::create("检查我的排行", Size(180, 62), ButtonLook{.captionSize = 0.3f}),
                   winSize().at(0.49f, 0.8f));
    buttons.add(myRankButton, [this] { showMyRank(); }, {.delayed = false})->setVisible(false);
    createRanking();

    guideTitle = addPicture(this, "ui_guide_top_title_01.png", winCentre(), 10);
    // With no size and no opacity, the title stays out of sight until ShowUiGuide animates it.
    guideTitle->setScale(0);
    guideTitle->setOpacity(0);
    return true;
}

void StartLeftLayer::createRanking() {
    constexpr Size kBack{535, 425};
    constexpr Size kList{526, 320};

    const Vec2 backPlace = winCentre() + kBack.at(-0.3f, 0.06f);
    addPanel(this, "main_ui_rank_box_03.png", kBack, 36, backPlace)->setVisible(false);
    const Vec2 framePlace = backPlace + Vec2(-24, -24);
    addChildAt(Scale9Sprite::createWithSpriteFrameName("main_ui_rank_box_04.png", {545, 430}, {280, 50, 115, 45}),
               framePlace);

    addChildAt(BtnSprite::create("main_ui_rank_mode_s_01.png"), framePlace + Vec2(-140, 172), 2);
    auto* coupleTabButton = addChildAt(BtnSprite::create("main_ui_rank_mode_c_01.png"), backPlace + Vec2(110, 172));
    coupleTabButton->setOpacity(150);
    buttons.add(coupleTabButton, {}, {.whileHidden = true})->setVisible(false);

    const Vec2 listPlace = framePlace + Vec2(0, -40);
    Node* well = addPanel(this, "ui_hud_box_07.png", kList, 25, listPlace);
    addWellScenery(well);
    // The new list is clipped to this box, so it has to be known before changeRanking runs. That
    // holds because init comes before onEnter.
    clipRect = well->boundingBox();
    addPanel(this, "ui_hud_box_06.png", {kList.width, kList.height + 10}, 35, listPlace, 1);
}

void StartLeftLayer::onEnter() {
    TouchLayer::onEnter();
    // This cannot be done in init, since page() needs the parent and the layer has none at that
    // point.
    changeRanking(page().getIsSingleRanking());
}

void StartLeftLayer::ccTouchesEnded(const Touch& touch) {
    // Every touch ends in one click, and a button makes its own.
    if (buttons.release(touch))
        return;
    TouchLayer::ccTouchesEnded(touch);
    playEffect("sound/main_ui_touch_01.mp3");
}

void StartLeftLayer::changeRanking(bool single) {
    isSingleRanking = single;
    if (single) {
        // The old list goes first, as the pointer is about to be overwritten and could no longer
        // be used to remove it.
        removeChild(singleList);
        singleList = passTouchesTo(addChild(singleRankingSprite::create(clipRect)));
    }
    // The page is told last, so the new list is in place by the time the main UI hears of the
    // change.
    page().changeRanking(single);
}

void StartLeftLayer::ShowUiGuide() {
    if (!DAO::getInstance()->getIsShowUiGuide())
        return;
    guideTitle->setDisplayFrame(isSingleRanking ? "ui_guide_top_title_01.png" : "ui_guide_top_title_02.png");
    // The last run left the title at full size and faded out. Starting from 0 again lets it grow
    // anew; the whole flash takes 0.2 + 0.5 + 0.2 = 0.9 seconds.
    guideTitle->setScale(0);
    guideTitle->runAction(
        act::sequence({act::spawn({act::scaleTo(0.2f, 1), act::fadeIn(0.2f)}), act::delay(0.5f), act::fadeOut(0.2f)}));
}

void StartLeftLayer::callGiftLayerPopUp() {
    // Removing an earlier pop-up first keeps it to one at a time.
    destoryGiftLayerPopUp();
    giftLayer = yieldTouchesTo(addChild(GiftLayer::create(), 5));
}

void StartLeftLayer::destoryGiftLayerPopUp() {
    // The pointer is cleared along with the removal, so isGiftOpen turns false at once. The
    // pop-up's own close button ends up here too.
    removeChild(std::exchange(giftLayer, nullptr));
}

void StartLeftLayer::showMyRank() {
    if (singleList)
        singleList->moveList(Brisk::_Get_MyRankNum());
}

void StartLeftLayer::scrollTo(int topRow) {
    if (singleList)
        singleList->moveListNonePopup(topRow);
}

void StartLeftLayer::setIsSingleAmulet() {
    if (singleList)
        singleList->setIsSingleAmulet();
}

void StartLeftLayer::sendAmuletComple(int row) {
    if (singleList)
        singleList->sendAmuletComple(row);
}

std::optional<int> StartLeftLayer::selectedRow() const {
    // No list gives an empty optional, which callers can tell from row 0.
    return singleList ? std::optional(singleList->getSelectedRow()) : std::nullopt;
}

StartMainLayer& StartLeftLayer::page() const {
    // The cast is to a reference, so a parent of another type throws instead of giving null.
    return dynamic_cast<StartMainLayer&>(*getParent());
}

} // namespace jolvak
