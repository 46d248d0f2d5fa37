#include "social/events/check_in_layer.h"

#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "state/util/text.h"
#include "ui/layout.h"
#include "ui/lobby.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr std::string_view kIdleButton = "pop_checklist_btn_01.png";
constexpr std::string_view kLitButton = "pop_checklist_btn_02.png";

/// As fractions of the card.
constexpr Vec2 kStampPlaces[] = {{0.2, 0.62}, {0.405, 0.62}, {0.61, 0.62}, {0.815, 0.62}, {0.195, 0.31}, {0.4, 0.31}};

int checkInCount() {
    return inventory().count(item::ContinueCheckInCount);
}

} // namespace

bool CheckInLayer::init() {
    addBackdrop();
    Sprite* card = addPicture(this, "pop_ui_checklist_box_01.png", winCentre());
    const Size size = card->getContentSize();

    rewardPicture = addPicture(card, "pop_ui_checklist_qa.png", size.at(0.62f, 0.305f));
    rewardLabel = addLabel(rewardPicture, "+", 0.2f * rewardPicture->getHeight(),
                           rewardPicture->getContentSize().at(0.5f, 0.2f), {.font = font::kShopNumber});
    rewardLabel->setVisible(false);

    seventhDayButton = addChildAt(BtnSprite::create(kIdleButton), winCentre() + size.at(0.29f, -0.19f));
    buttons.add(seventhDayButton, [this] { giveRewardItem(); }, {.when = [this] { return isRewardDue(); }});

    for (int day = 0; day < kPlainDays; ++day) {
        stamps[day] = addPicture(card, "pop_ui_check.png", size.at(kStampPlaces[day].x, kStampPlaces[day].y));
        stamps[day]->setVisible(false);
    }
    setVisible(false);
    return true;
}

void CheckInLayer::onEnter() {
    Modal::onEnter();
    startStamp();
}

void CheckInLayer::setPopup(int reward) {
    rewardCode = reward;
    setVisible(true);
}

void CheckInLayer::startStamp() {
    if (stampIndex >= checkInCount()) {
        finishStamping();
        return;
    }

    Sprite* mark = stampIndex < kPlainDays ? stamps[stampIndex] : seventhDayButton;
    if (mark == seventhDayButton)
        mark->setDisplayFrame(kLitButton);
    mark->setVisible(true);
    mark->setScale(4);
    mark->runAction(act::sequence({act::scaleTo(0.3f, 1), act::call([this] { startStamp(); })}));
    ++stampIndex;
}

void CheckInLayer::finishStamping() {
    if (isRewardDue())
        runAfter(0.5f, [] { lobby().startTouch(); });
    else
        runAfter(2, [this] { destoryPopUp(); });
}

bool CheckInLayer::isRewardDue() const {
    return stampIndex > kPlainDays && catalogues().pointItemDict.find(rewardCode) && !rewardLabel->isVisible();
}

void CheckInLayer::giveRewardItem() {
    const VeltraPointItemDTO* reward = catalogues().pointItemDict.find(rewardCode);
    if (!reward)
        return;

    switch (reward->nItemID) {
    case item::Coins:
    case item::Gold: rewardPicture->setDisplayFrame(currencyFrame(reward->nItemID)); break;
    case item::SingleCharms:
    case item::CoupleCharms: break;
    default: rewardPicture->setDisplayFrame(itemFrame(reward->nItemID));
    }
    rewardLabel->setString("+" + StringTools::getCommaString(reward->nProductPrice));
    rewardLabel->setVisible(true);

    rewardPicture->setScale(0.6f);
    rewardPicture->runAction(
        act::sequence({act::scaleTo(0.1f, 0.7f), act::scaleTo(0.1f, 0.62f), act::scaleTo(0.1f, 0.65f), act::delay(1),
                       act::call([this] { destoryPopUp(); })}));
    seventhDayButton->setDisplayFrame(kIdleButton);
}

void CheckInLayer::destoryPopUp() {
    lobby().destoryCheckInPopUp();
}

} // namespace jolvak
