/*
 * Drives one tutorial page and keeps its figures clear of the message box. A derived page fills
 * `phases` and adds its parts; each `showNextPhase` applies one phase and may start or stop the
 * demonstration, which `runDemo` then steps on a timer. The box queries look at what is visible at
 * the moment of the call, so their results change with the phases.
 */
#include "run_view/tutorial/tuto_page.h"

#include "run_view/hud/height/height_label.h"
#include "run_view/hud/parts.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr int kCardZ = 0;
// Props have z 1 by default, between these two, so they cover the card and pass under the message.
constexpr int kMessageZ = 2;
constexpr float kDemoStepTime = 1;

} // namespace

// An actor that shares columns with a cover must end above its top, even if it now stands below
// it. With a top of 200, a margin of 8 and feet at 150 the lift is 58. The largest lift serves all
// actors, and columns that merely touch do not count.
float liftAbove(std::span<const Rect> actors, std::span<const Rect> cover, float margin) {
    float lift = 0;
    for (const Rect& actor : actors)
        for (const Rect& part : cover)
            if (part.maxX() > actor.minX() && part.minX() < actor.maxX())
                lift = std::max(lift, part.maxY() + margin - actor.minY());
    return lift;
}

namespace {

bool isInside(const Rect& box, const Rect& frame, float margin) {
    return box.minX() >= frame.minX() + margin && box.maxX() <= frame.maxX() - margin &&
           box.minY() >= frame.minY() + margin && box.maxY() <= frame.maxY() - margin;
}

bool isApart(std::span<const Rect> boxes, const Rect& card) {
    return std::ranges::all_of(boxes, [&](const Rect& box) { return box.intersection(card).isEmpty(); });
}

std::vector<Rect> raised(std::span<const Rect> boxes, float lift) {
    std::vector<Rect> moved(boxes.begin(), boxes.end());
    for (Rect& box : moved)
        box.origin.y += lift;
    return moved;
}

} // namespace

float liftWholeOrClear(std::span<const Rect> actors, std::span<const Rect> messages, std::span<const Rect> cards,
                       float margin, float height) {
    const float clearOfMessages = liftAbove(actors, messages, margin);
    if (actors.empty())
        return clearOfMessages;
    // A card hides them whole with their feet just inside it, and is clear of them with their feet just above it.
    const Rect whole = boundsOf(actors);
    // For feet at 100, a card from 150 to 400 and a margin of 8, the card adds the lifts 58
    // (inside it) and 308 (above it).
    std::vector<float> lifts{clearOfMessages};
    for (const Rect& card : cards)
        for (const float edge : {card.minY() + margin, card.maxY() + margin})
            if (edge - whole.minY() > clearOfMessages)
                lifts.push_back(edge - whole.minY());
    // In rising order, the first lift that passes the checks is the least.
    std::ranges::sort(lifts);
    for (const float lift : lifts) {
        const std::vector<Rect> moved = raised(actors, lift);
        const Rect movedWhole = boundsOf(moved);
        const bool isSettled = std::ranges::all_of(
            cards, [&](const Rect& card) { return isInside(movedWhole, card, margin) || isApart(moved, card); });
        if (isSettled && movedWhole.maxY() <= height && liftAbove(moved, messages, margin) == 0)
            return lift;
    }
    return clearOfMessages;
}

bool isCut(std::span<const Rect> part, const Rect& cover) {
    return !part.empty() && !isApart(part, cover) && !isInside(boundsOf(part), cover, 0);
}

void TutoPage::showNextPhase() {
    // Phases count from 1 and the list from 0: the first call applies `phases[0]` and leaves
    // `phase()` at 2.
    const auto index = static_cast<std::size_t>(nextPhase++ - 1);
    if (index >= phases.size())
        return;

    const Phase& next = phases[index];
    // A phase with a text needs `addMessage` to have run, which sets `message`.
    if (!next.text.empty())
        message->setString(next.text);
    for (Node* part : next.shows)
        part->setVisible(true);
    // Hiding comes last, so a part named in both lists ends hidden.
    for (Node* part : next.hides)
        part->setVisible(false);

    if (next.demo == Demo::Restart) {
        handStep = 0;
        // From a timer of 0, the first step shows only after a full `kDemoStepTime`.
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

std::vector<Rect> TutoPage::shownBoxes() const {
    std::vector<Rect> boxes;
    for (const Ref<Node>& part : getChildren())
        addInkedBoxes(*part, boxes);
    return boxes;
}

bool TutoPage::showsHeroFigure() const {
    return std::ranges::any_of(heroFigures, &Node::isVisible);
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
    // Hidden cards are listed too; `cardBoxes` leaves them out until they are shown.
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
    // Measuring the boxes lower builds the drop into the lift: feet at 150 with a drop of 20 count
    // as 130, and a cover up to 200 then asks for 76.
    for (Rect& box : actorBoxes)
        box.origin.y -= drop;
    // A tag only measures where the run's tags stand; it is never shown.
    HeightLabel* tag = Hheight_jumpHeightSprite::create();
    tag->standAtRightEdge();
    float reach = 0;
    // `reach` starts at 0, so actors already left of the tags are not moved to the right.
    for (const Rect& box : actorBoxes)
        reach = std::max(reach, box.maxX() + kMargin - inkedBox(*tag).minX());
    const Vec2 shift{-reach, liftAbove(actorBoxes, messageBoxes(), kMargin)};
    for (Node* actor : actors)
        actor->moveBy(shift);
    // Sums up over calls, so that `stagePoint` keeps following the actors.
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
    // Subtracting keeps the overshoot: a timer at 1.02 goes on from 0.02.
    handTimer -= kDemoStepTime;
    // The page chooses the step that follows, so returning 0 starts the round again.
    handStep = showDemoStep(handStep);
}

} // namespace jolvak
