#include "run_view/tutorial/tuto_page.h"

#include "run_view/hud/height/height_label.h"
#include "run_view/hud/parts.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr int kCardZ = 0;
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

float liftBehind(std::span<const Rect> actors, std::span<const Rect> cards, float margin) {
    if (actors.empty())
        return 0;
    Rect whole = actors.front();
    for (const Rect& actor : actors) {
        const Vec2 low{std::min(whole.minX(), actor.minX()), std::min(whole.minY(), actor.minY())};
        const Vec2 high{std::max(whole.maxX(), actor.maxX()), std::max(whole.maxY(), actor.maxY())};
        whole = Rect(low, Size(high.x - low.x, high.y - low.y));
    }
    float lift = 0;
    for (const Rect& card : cards) {
        const bool isAcross = card.minX() <= whole.minX() && card.maxX() >= whole.maxX();
        const bool isPartlyBehind = whole.maxY() > card.minY() && whole.minY() < card.minY() + margin;
        const bool fits = whole.size.height + 2 * margin <= card.size.height;
        if (isAcross && isPartlyBehind && fits)
            lift = std::max(lift, card.minY() + margin - whole.minY());
    }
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

std::vector<Rect> TutoPage::cardBoxes() const {
    std::vector<Rect> boxes;
    for (const Node* card : cards)
        if (card->isVisible())
            boxes.push_back(inkedBox(*card));
    return boxes;
}

Sprite* TutoPage::addCard(std::string_view frameName, bool isShown) {
    Sprite* card = addPicture(this, frameName, winCentre(), kCardZ);
    card->setVisible(isShown);
    cards.push_back(card);
    return card;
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

void TutoPage::standClear(std::initializer_list<Node*> actors, float drop) {
    constexpr float kMargin = 6;
    std::vector<Rect> actorBoxes;
    // They are still hidden; what they carry, such as a gauge, shows with them.
    for (const Node* actor : actors) {
        actorBoxes.push_back(inkedBox(*actor));
        for (const Ref<Node>& part : actor->getChildren())
            addInkedBoxes(*part, actorBoxes);
    }
    for (Rect& box : actorBoxes)
        box.origin.y -= drop;
    // A tag only measures where the run's tags stand; it is never shown.
    HeightLabel* tag = Hheight_jumpHeightSprite::create();
    tag->standAtRightEdge();
    float reach = 0;
    for (const Rect& box : actorBoxes)
        reach = std::max(reach, box.maxX() + kMargin - inkedBox(*tag).minX());
    const Vec2 shift{-reach, liftAbove(actorBoxes, messageBoxes(), kMargin)};
    for (Node* actor : actors)
        actor->moveBy(shift);
    stageShift += shift;
}

Vec2 TutoPage::stagePoint(Vec2 offset) const {
    return winCentre() + stageShift + offset;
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
