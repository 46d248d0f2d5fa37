#include "run_view/tutorial/tuto_page.h"

#include "run_view/hud/parts.h"

namespace jolvak {
namespace {

constexpr int kMessageZ = 2;
constexpr float kDemoStepTime = 1;

} // namespace

void TutoPage::showNextPhase() {
    const auto index = static_cast<std::size_t>(nextPhase++ - 1);
    if (index >= phases.size())
        return;

    const Phase& next = phases[index];
    if (!next.text.empty())
        message->setString(next.text);
    for (Node* part : next.shows)
        part->setVisible(true);
    for (Node* part : next.hides)
        part->setVisible(false);

    if (next.demo == Demo::Restart) {
        handStep = 0;
        handTimer = 0;
        schedule(&TutoPage::runDemo);
    } else if (next.demo == Demo::Stop) {
        unschedule(&TutoPage::runDemo);
    }
}

Node* TutoPage::addMessage(std::string_view text) {
    Node* box = addChild(Node::create(), kMessageZ);
    Sprite* speaker = addPicture(box, "tutorial_message_01.png", {});
    speaker->setPosition(speaker->getContentSize().centre());
    Sprite* balloon = addPicture(box, "tutorial_message_02.png", {});
    const Size size = balloon->getContentSize();
    balloon->setPosition(speaker->getPosition() + Vec2{(speaker->getWidth() + size.width) / 2, 0});
    message =
        addCaption(balloon, text, 34, {size.width - 50, size.height - 50}, HAlign::Left, size.centre() + Vec2{20, 0});
    return box;
}

Sprite* TutoPage::addProp(std::string_view frameName, Vec2 offset, int z) {
    return addProp(Sprite::createWithSpriteFrameName(frameName), offset, z);
}

void TutoPage::placeProp(Node* prop, Vec2 offset, int z) {
    addChildAt(prop, winCentre() + offset, z)->setVisible(false);
}

void TutoPage::runDemo(float dt) {
    if (handTimer < kDemoStepTime) {
        handTimer += dt;
        return;
    }
    handTimer -= kDemoStepTime;
    handStep = showDemoStep(handStep);
}

} // namespace jolvak
