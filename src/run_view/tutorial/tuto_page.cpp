#include "run_view/tutorial/tuto_page.h"

#include "run_view/hud/parts.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr int kMessageZ = 2;
constexpr float kDemoStepTime = 1;

} // namespace

float liftAbove(std::span<const Rect> actors, std::span<const Rect> cover, float margin) {
    float lift = 0;
    for (const Rect& actor : actors)
        for (const Rect& part : cover)
            if (part.maxX() > actor.minX() && part.minX() < actor.maxX())
                lift = std::max(lift, part.maxY() + margin - actor.minY());
    return lift;
}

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

std::vector<Rect> TutoPage::messageBoxes() const {
    std::vector<Rect> boxes;
    for (const Node* part : messageParts)
        if (part->isVisible() && part->getParent()->isVisible())
            boxes.push_back(inkedBox(*part));
    return boxes;
}

Node* TutoPage::addMessage(std::string_view text) {
    Node* box = addChild(Node::create(), kMessageZ);
    Sprite* speaker = addPicture(box, "tutorial_message_01.png", {});
    speaker->setPosition(speaker->getContentSize().centre());
    Sprite* balloon = addPicture(box, "tutorial_message_02.png", {});
    messageParts = {speaker, balloon};
    const Size size = balloon->getContentSize();
    balloon->setPosition(speaker->getPosition() + Vec2{(speaker->getWidth() + size.width) / 2, 0});
    message =
        addCaption(balloon, text, 34, {size.width - 50, size.height - 50}, HAlign::Left, size.centre() + Vec2{20, 0});
    return box;
}

void TutoPage::liftClearOfMessage(std::initializer_list<Node*> actors, float drop) {
    constexpr float kMargin = 6;
    std::vector<Rect> actorBoxes;
    for (const Node* actor : actors) {
        Rect box = inkedBox(*actor);
        box.origin.y -= drop;
        actorBoxes.push_back(box);
    }
    const float lift = liftAbove(actorBoxes, messageBoxes(), kMargin);
    for (Node* actor : actors)
        actor->moveBy({0, lift});
    stageLift += lift;
}

Vec2 TutoPage::stagePoint(Vec2 offset) const {
    return winCentre() + Vec2{0, stageLift} + offset;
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
