/*
 * Stacks the credit lines as labels in one node and raises that node frame by frame. init builds
 * the stack, onEnter starts the updates, and update ends them once the limit is reached. Touches
 * change the pace through speedFactor, which update reads anew on each call. The layer doesn't
 * remove itself: closing it calls the owner's onClose.
 */
#include "lobby/more/credits_layer.h"

#include "engine/platform/settings.h"
#include "lobby/more/credit_lines.h"
#include "state/setting_keys.h"
#include "ui/layout.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr float kSecondsForWholeList = 20;
constexpr float kHurry = 2;

std::string nickName() {
    const std::string name = engine::settings().getString(setting::kNickName);
    return name.empty() ? engine::settings().getString(setting::kUserNickName) : name;
}

} // namespace

bool CreditsLayer::init(std::function<void()> onClose) {
    close = std::move(onClose);
    addPicture(this, "main_ui_052.png", winCentre())->setScale(2);

    BtnSprite* closeButton = addChild(BtnSprite::create("credit_pop_02.png"));
    closeButton->setPosition(winCentre() + Vec2(480, 320) - closeButton->getContentSize().at(1, 1));
    buttons.add(closeButton, [this] { destoryPopUp(); });
    addLines();
    return true;
}

void CreditsLayer::addLines() {
    creditsNode = addChildAt(Node::create(), {winCentre().x, 0});
    const std::vector<CreditLine> lines = creditLines(nickName());
    float totalHeight = 0;
    // From the last line up, because each label stands on its foot at the height reached so far.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const TextStyle style{.anchor = {0.5f, 0}, .colour = line->colour};
        totalHeight +=
            addLabel(creditsNode, line->text, line->fontSize, {winCentre().x, totalHeight}, style)->getHeight();
    }
    // Hung by its top edge at y 0, the list starts wholly below the window.
    creditsNode->setAnchorPoint({0.5f, 1});
    creditsNode->setContentSize({winSize().width, totalHeight});
}

void CreditsLayer::onEnter() {
    Modal::onEnter();
    scheduleUpdate();
}

void CreditsLayer::update(float dt) {
    const float limit = winCentre().y + creditsNode->getHeight();
    // A list 2000 high rises 100 a second, or 200 while a finger is held.
    const float speed = creditsNode->getHeight() / kSecondsForWholeList * speedFactor;
    // The cap keeps a long frame from carrying the list past its resting place.
    creditsNode->setPositionY(std::min(creditsNode->getPositionY() + speed * dt, limit));
    if (creditsNode->getPositionY() >= limit)
        unscheduleUpdate();
}

void CreditsLayer::ccTouchesBegan(const Touch& touch) {
    speedFactor = buttons.press(touch) ? 1 : kHurry;
}

void CreditsLayer::ccTouchesEnded(const Touch& touch) {
    // Reset first, since release may run the close button's action, which has the layer removed.
    speedFactor = 1;
    buttons.release(touch);
}

void CreditsLayer::moveCredits() {
    creditsNode->stopAllActions();
    creditsNode->runAction(
        act::sequence({act::moveBy(1 / speedFactor, {0, 100}), act::call([this] { moveCredits(); })}));
}

} // namespace jolvak
