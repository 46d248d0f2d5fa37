#include "social/flick_list.h"

#include <algorithm>
#include <cmath>

namespace jolvak {
namespace {

constexpr float kDragThreshold = 5;
constexpr float kLongestFlick = 0.2f;
constexpr float kSpeedPerStep = 5;
constexpr float kFriction = 5;

} // namespace

void FlickList::setWindow(Rect area, float rowPitch) {
    window = area;
    rowHeight = rowPitch;
    setLocalClipRect(window);
    content = addChild(Node::create());
}

void FlickList::addRow(TouchLayer* row, int slot) {
    rows.push_back(content->addChildAt(row, {window.centre().x, topRowY() - rowHeight * static_cast<float>(slot)}));
    slotCount = slot + 1;
}

void FlickList::removeRows() {
    autoScrollComplete();
    touchStartY.reset();
    rows.clear();
    slotCount = 0;
    content->removeAllChildren();
    content->stopAllActions();
    content->setPositionY(0);
}

float FlickList::longestScroll() const {
    return std::max(static_cast<float>(slotCount) * rowHeight - window.size.height, 0.0f);
}

bool FlickList::holds(const Touch& touch) const {
    return window.contains(convertToNodeSpace(touch.location));
}

void FlickList::ccTouchesBegan(const Touch& touch) {
    touchStartY.reset();
    if (rows.empty() || !holds(touch))
        return;

    touchStartY = touch.location.y;
    dragging = false;
    heldTime = 0;
    flickSpeed = 0;
    content->stopAllActions();
    scheduleUpdate();
    for (TouchLayer* row : rows)
        row->ccTouchesBegan(touch);
}

void FlickList::ccTouchesMoved(const Touch& touch) {
    const float dy = touch.location.y - touch.previousLocation.y;
    if (touchStartY && holds(touch) && std::abs(dy) > kDragThreshold) {
        dragging = true;
        scrollNode(dy);
    }
}

void FlickList::ccTouchesEnded(const Touch& touch) {
    if (!touchStartY)
        return;
    const float startY = *std::exchange(touchStartY, std::nullopt);
    if (dragging && heldTime < kLongestFlick)
        flickSpeed = touch.location.y - startY;

    const bool isTap = !dragging && holds(touch);
    for (TouchLayer* row : rows) {
        if (isTap)
            row->ccTouchesEnded(touch);
        else
            row->cancelTouch();
    }
}

void FlickList::update(float dt) {
    if (touchStartY) {
        heldTime += dt;
        return;
    }
    scrollNode(flickSpeed / kSpeedPerStep);
    flickSpeed -= std::clamp(flickSpeed, -kFriction, kFriction);
    if (flickSpeed == 0 || getScroll() < 0 || getScroll() > longestScroll())
        snapBack();
}

void FlickList::scrollNode(float dy) {
    if (std::abs(dy) > kDragThreshold)
        content->moveBy({0, dy});
}

void FlickList::autoScrollComplete() {
    flickSpeed = 0;
    unscheduleUpdate();
}

void FlickList::snapBack() {
    const float end = longestScroll();
    const bool isPastEnd = end > 0 && getScroll() > end;
    slideTo(std::clamp(getScroll(), 0.0f, end));
    if (isPastEnd)
        onPushedPastEnd();
}

void FlickList::slideToTop(int slot) {
    slideTo(rowHeight * static_cast<float>(slot));
}

void FlickList::slideTo(float scroll) {
    autoScrollComplete();
    content->stopAllActions();
    content->runAction(act::moveTo(kSlideTime, {0, scroll}));
}

} // namespace jolvak
