/*
 * Builds the bubbles of all guided screens once, hidden, and then only switches their visibility.
 * A bubble carries its screen's number as its tag, which is how setGuide picks the ones to show.
 * The set of unseen screens decides whether the layer itself appears, and a screen leaves it at
 * its first showing. A touch or the back key hides the layer again, with a sound. Since the set
 * belongs to the layer, a new layer starts with every guide unseen.
 */
#include "lobby/ui_guide_layer.h"

#include "ui/layout.h"
#include "ui/sound_play.h"

namespace jolvak {
namespace {

/// Where the bubble's tail is, and so what it points at.
enum class Tail { Up, UpMirrored, Down, DownMirrored, DownStretched, DownSmall, Side };

struct Bubble {
    UiType screen;
    std::string_view text;
    Tail tail;
    Vec2 place; ///< as fractions of the window
    Vec2 offset{};
};

constexpr Bubble kBubbles[] = {
    {UiType::Start, "可以查看目前角色设置\n", Tail::Down, {0.8f, 0.7f}, {5, 4}},
    {UiType::Start, "游戏开始", Tail::DownMirrored, {0.8f, 0.2f}, {5, 4}},
    {UiType::Settings, "触摸ON/OFF可以进行设置\n", Tail::Up, {0.47f, 0.52f}},
    {UiType::Settings, "可以确认自己的简介和记录\n", Tail::Up, {0.65f, 0.8f}},
    {UiType::Profile, "触摸可以变更代表形象\n", Tail::Up, {0.3f, 0.27f}},
    {UiType::Profile, "可以确认自己的记录\n", Tail::Side, {0.35f, 0.77f}},
    {UiType::Invitations, "可以邀请新朋友\n", Tail::Up, {0.6f, 0.8f}},
    {UiType::Invitations, "邀请朋友可以得到\n奖励", Tail::DownStretched, {0.86f, 0.71f}},
    {UiType::HeroShop, "指定接力", Tail::DownStretched, {0.5f, 0.5f}, {-52, -94}},
    {UiType::HeroShop, "选择角色", Tail::DownStretched, {0.5f, 0.5f}, {-274, -94}},
    {UiType::HeroShop, "升级与灵魂道士的最大距离\n", Tail::UpMirrored, {0.8f, 0.25f}},
    {UiType::PetShop, "可以看到选择的宠物情报\n", Tail::Side, {0.6f, 0.7f}},
    {UiType::PetShop, "可以确认所有宠物的情报\n", Tail::DownSmall, {0.2f, 0.3f}, {21, 12}},
    {UiType::PetShop, "召唤宠物", Tail::DownSmall, {0.5f, 0.3f}, {-3, 12}},
    {UiType::ItemShop, "按标签可用以移动到自己希望的商店\n", Tail::Up, {0.15f, 0.7f}, {23, 11}},
    {UiType::ItemShop, "可以确认选择的道具情报\n", Tail::Side, {0.6f, 0.7f}, {-8, 1}},
};

bool pointsUp(Tail tail) {
    return tail == Tail::Up || tail == Tail::UpMirrored;
}

// One picture serves for up and down tails by flipping it; the side tail has a picture of its own.
Node* makeBalloon(Tail tail) {
    constexpr std::string_view kFrame = "ui_guide_messagebox_01.png";
    // The wide bubble is a nine-slice sprite, so its border keeps its shape when it is stretched
    // to 220 by 94. It returns here, without the flips and the scale below.
    if (tail == Tail::DownStretched)
        return Scale9Sprite::createWithSpriteFrameName(kFrame, {220, 94}, {77, 35, 50, 35});
    Sprite* balloon = Sprite::createWithSpriteFrameName(tail == Tail::Side ? "ui_guide_messagebox_02.png" : kFrame);
    balloon->setFlipX(tail == Tail::DownMirrored || tail == Tail::UpMirrored);
    balloon->setFlipY(pointsUp(tail));
    balloon->setScale(tail == Tail::DownSmall ? 0.8f : 1);
    return balloon;
}

Node* makeBubble(const Bubble& bubble) {
    Node* balloon = makeBalloon(bubble.tail);
    balloon->setPosition(winSize().at(bubble.place.x, bubble.place.y) + bubble.offset);

    // The text sits in the middle of the body, which the tail pushes off the picture's middle.
    const Vec2 shift = bubble.tail == Tail::Side ? Vec2(-9, 0) : Vec2(0, pointsUp(bubble.tail) ? -10 : 10);
    // Drops the line breaks at the end, which would add empty lines and push the centred text up.
    // Those inside the text stay. For text of nothing but breaks, npos + 1 wraps to 0 and the
    // result is empty.
    const std::string_view text = bubble.text.substr(0, bubble.text.find_last_not_of('\n') + 1);
    Label* label = addLabel(balloon, text, 20, balloon->getContentSize().centre() + shift, {.colour = engine::kBlack});
    label->setHorizontalAlignment(HAlign::Left);
    // The first value undoes the balloon's scale, so that text in the 0.8 bubble gets 1.25 and
    // looks as large as elsewhere. The second shrinks text that would not leave 24 units of the
    // balloon's width free.
    label->setScale(std::min(1 / balloon->getScale(), (balloon->getWidth() - 24) / label->getWidth()));
    return balloon;
}

} // namespace

bool UiGuideLayer::init() {
    // These two have a page with nothing on it.
    unseen = {UiType::Messages, UiType::Missions};
    for (const Bubble& bubble : kBubbles) {
        addChild(makeBubble(bubble), 0, static_cast<int>(bubble.screen))->setVisible(false);
        unseen.insert(bubble.screen);
    }
    setVisible(false);
    return true;
}

void UiGuideLayer::setGuide(UiType screen) {
    // Every child counts as a bubble here: a child added without a screen's tag would be hidden by
    // the next call.
    for (Node* bubble : getChildren())
        bubble->setVisible(bubble->getTag() == static_cast<int>(screen));
    // erase gives 1 the first time and 0 after that, so one call both tests whether the screen is
    // unseen and marks it as seen.
    setVisible(unseen.erase(screen) > 0);
}

void UiGuideLayer::hideGuide() {
    setVisible(false);
    playEffect("sound/jump_05.wav");
}

} // namespace jolvak
