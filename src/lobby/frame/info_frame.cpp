/*
 * Builds the shops' side frame in its own coordinates and then scales the whole node, so contents
 * are placed in unscaled units.
 */
#include "lobby/frame/info_frame.h"

#include "ui/layout.h"

#include <algorithm>

namespace jolvak {

Node* addInfoFrame(Node* parent, std::string_view title, float width, Vec2 leftMiddle) {
    constexpr float kMargin = 5;
    const Size size(width, 377);
    const Size header(261, 100);
    const Size body(width, 328);

    Node* frame = parent->addChildAt(Node::create(), leftMiddle);
    frame->setContentSize(size);
    frame->setAnchorPoint(kAnchorLeft);
    // With a window 960 wide, a left edge at 500 and a width of 500, the scale is (960 - 5 - 500)
    // / 500 = 0.91. It never exceeds 1.
    frame->setScale(std::min(1.0f, (winSize().width - kMargin - leftMiddle.x) / width));

    addPanel(frame, "ui_hud_box_03.png", header, 35, size.at(1, 1) - header.centre());
    // Reaches up to 328 while the header starts at 277, so the two overlap by 51.
    addPanel(frame, "ui_hud_box_02.png", body, 40, body.centre());
    addPicture(frame, "sidebox_cloud.png", {width - 212, 347});
    addText(frame, title, 0.08f * size.height, size.at(0.9f, 0.92f), {.anchor = kAnchorRight});
    return frame;
}

Scale9Sprite* addSideBox(Node* frame, Size size) {
    auto* box = Scale9Sprite::createWithSpriteFrameName("sidebox_box_01.png", size, {30, 55, 30, 30});
    // Anchored at its top left, so a larger size grows right and down.
    box->setAnchorPoint({0, 1});
    return frame->addChildAt(box, {20, 309});
}

} // namespace jolvak
