/*
 * Builds three speech bubbles from a table, hidden at first, fills in their texts and reveals one
 * bubble per call. The index of the next bubble is kept outside the layer, so every layer shares
 * it.
 */
#include "social/events/event_comment_layer.h"

#include "ui/layout.h"
#include "ui/sound_play.h"

namespace jolvak {
namespace {

struct Bubble {
    std::string_view frame;
    Vec2 place;
    std::string_view text;
};

constexpr Bubble kBubbleTable[EventcommentLayer::kBubbles] = {
    {"ui_guide_box_03.png", {820, 376}, "notice"},
    {"ui_guide_box_02.png", {772, 376}, ""},
    {"ui_guide_box_03.png", {833, 376}, "friendship"},
};
constexpr int kBubbleTag = 9;

int nextBubble = 0;

} // namespace

bool EventcommentLayer::init() {
    for (int i = 0; i < kBubbles; ++i) {
        // Depths run 3, 2, 1, so an earlier bubble lies over a later one where they overlap.
        bubbles[i] = addPicture(this, kBubbleTable[i].frame, kBubbleTable[i].place, kBubbles - i);
        bubbles[i]->setTag(kBubbleTag);
        bubbles[i]->setVisible(false);

        labels[i] = Label::create("공지사항 코멘트", font::kText, 20, Size(220, 50), HAlign::Left);
        labels[i]->setColor(engine::kBlack);
        bubbles[i]->addChildAt(labels[i], bubbles[i]->getContentSize().centre() - Vec2(0, 10));
    }
    return true;
}

void EventcommentLayer::setComment() {
    for (int i = 0; i < kBubbles; ++i)
        labels[i]->setString(kBubbleTable[i].text);
}

void EventcommentLayer::hideComment() {
    setVisible(false);
    playEffect("sound/jump_05.wav");
}

void EventcommentLayer::visibleComment() {
    bubbles[nextBubble]->setVisible(true);
    // After index 2 comes (2 + 1) % 3 = 0. Bubbles shown earlier stay visible.
    nextBubble = (nextBubble + 1) % kBubbles;
}

} // namespace jolvak
