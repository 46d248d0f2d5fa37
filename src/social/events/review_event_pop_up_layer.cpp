/*
 * Builds a review offer with a check box, and lets the player accept or close it. Accepting sends
 * a completion mark and then closes by the same route as destoryPopUp(). The tick has two effects:
 * checkEvent() stores it at once as a flag, and closing adds the time if the box is ticked.
 */
#include "social/events/review_event_pop_up_layer.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "net/legacy/legacy_facade.h"
#include "state/dao.h"
#include "ui/layout.h"
#include "ui/lobby.h"

namespace jolvak {
namespace {

constexpr int kPromisedCoins = 1000;

} // namespace

bool ReviewEventPopUpLayer::init() {
    engine::log::debug("ReviewEventPopUpLayer");
    addBackdrop();
    Node* panel = addPanel(this, "ui_hud_box_01.png", {446, 357}, 36, winSize().at(0.5f, 0.55f));
    addTexts(panel);
    addCheckBox(panel);
    addOfferButtons(panel, "리뷰하기", 230, [this] { runReview(); });
    return true;
}

void ReviewEventPopUpLayer::addTexts(Node* panel) {
    constexpr Size kBox{407, 260};
    Node* box = addPanel(panel, "ui_hud_box_07.png", kBox, 20, {panel->getWidth() / 2, kBox.height / 2 + 19});
    addPicture(box, "ui_dialog_clouds.png", kBox.centre());
    const Vec2 title = panel->getContentSize().at(0.5f, 0.88f);
    addPicture(panel, "ui_dialog_ribbon.png", title + Vec2(0, -2));
    addText(panel, "이 벤 트", 45, title);

    StrokeText* heading = addText(box, "평가 이벤트", 30, kBox.at(0.5f, 1));
    heading->moveBy({0, -0.7f * heading->getHeight()});

    // The wide gap in the second line leaves room for the number placed over it below; a change of
    // text, size or offset has to keep the two aligned.
    addText(box, "지금 리뷰를 남기시면\n 엽전           냥을 드립니다.", 32, kBox.centre())
        ->setAlignment(HAlign::Centre, VAlign::Centre);
    addNumber(box, kPromisedCoins, 28, kBox.centre() + Vec2(-66, -20), {.font = font::kScore, .colour = {255, 180, 0}});

    StrokeText* choice = addText(box, "오늘하루 이 창을 띄우지 않습니다.", 22, kBox.at(0.45f, 0));
    choice->setPositionY(choice->getHeight());
}

void ReviewEventPopUpLayer::addCheckBox(const Node* panel) {
    // The box is a child of the layer, not of the panel, so its place is counted from the panel's
    // position.
    BtnSprite* box = addChildAt(BtnSprite::create("checkbox_box_01.png"),
                                panel->getPosition() + panel->getContentSize().at(0.39f, -0.38f));
    buttons.add(box, [this] { checkEvent(); }, {.delayed = false, .locks = false, .animated = false});

    checkMark = addPicture(box, "pop_ui_check.png", box->getContentSize().at(0.8f, 0.65f));
    checkMark->setScale(0.7f);
    checkMark->setVisible(ticked);
}

void ReviewEventPopUpLayer::checkEvent() {
    ticked = !ticked;
    checkMark->setVisible(ticked);
    // The stored flag means the opposite of the tick: ticking stores false.
    DAO::getInstance()->setIsReViewPopUp(!ticked);
}

void ReviewEventPopUpLayer::runReview() const {
    engine::log::debug("리뷰이벤트 완료");
    LegacyFacade::Send_ItemsData(item_type::Mark, item::IsReviewEventComplete, 0, 1, ItemOperation::Set);
    DestoryReviewEventPopUp();
}

void ReviewEventPopUpLayer::DestoryReviewEventPopUp() const {
    // The tick is read before the lobby removes the layer.
    if (ticked)
        DAO::getInstance()->setReViewPopUpTime(static_cast<int>(engine::clock::now()));
    lobby().DestoryReviewEventPopUp();
}

} // namespace jolvak
