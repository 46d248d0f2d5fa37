/*
 * Moves one content node behind a clip window. While a finger is down, drags shift the node and
 * the scheduled update only times the hold. After release the same update coasts, until the flick
 * dies or the rows leave their range and a timed slide takes over. setWindow must come before
 * addRow, because it creates the node and sets the row pitch.
 */
#include "social/flick_list.h"

#include <algorithm>

namespace jolvak {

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
    flick.cancel();
    rows.clear();
    slotCount = 0;
    content->removeAllChildren();
    content->stopAllActions();
    content->setPositionY(0);
}

// Seven slots of 90 in a window 436 high give 630 - 436 = 194. A list shorter than its window
// gives 0, so the clamp in snapBack keeps a valid range.
float FlickList::longestScroll() const {
    return std::max(static_cast<float>(slotCount) * rowHeight - window.size.height, 0.0f);
}

bool FlickList::holds(const Touch& touch) const {
    return window.contains(convertToNodeSpace(touch.location));
}

void FlickList::ccTouchesBegan(const Touch& touch) {
    flick.cancel();
    if (rows.empty() || !holds(touch))
        return;

    flick.begin(touch.location.y);
    // A slide that is still running would pull the rows away from the finger.
    content->stopAllActions();
    scheduleUpdate();
    for (TouchLayer* row : rows)
        row->ccTouchesBegan(touch);
}

void FlickList::ccTouchesMoved(const Touch& touch) {
    const float dy = touch.location.y - touch.previousLocation.y;
    if (flick.isHeld() && holds(touch)) {
        flick.move(dy);
        scrollNode(dy);
    }
}

void FlickList::ccTouchesEnded(const Touch& touch) {
    if (!flick.isHeld())
        return;
    // Nothing slides back here. The update is still scheduled, and on its next run it finds the
    // finger gone and coasts or snaps back.
    flick.end(touch.location.y);

    // The rows all heard the touch begin, so each has to hear either its end or a cancel.
    const bool isTap = !flick.hasDragged() && holds(touch);
    for (TouchLayer* row : rows) {
        if (isTap)
            row->ccTouchesEnded(touch);
        else
            row->cancelTouch();
    }
}

void FlickList::update(float dt) {
    if (flick.isHeld()) {
        flick.hold(dt);
        return;
    }
    scrollNode(flick.coast());
    if (!flick.isCoasting() || getScroll() < 0 || getScroll() > longestScroll())
        snapBack();
}

void FlickList::scrollNode(float dy) {
    if (Flick::isDragStep(dy))
        content->moveBy({0, dy});
}

void FlickList::autoScrollComplete() {
    flick.stopCoasting();
    unscheduleUpdate();
}

void FlickList::snapBack() {
    const float end = longestScroll();
    // Read before the slide starts. A list that fits its window has an end of 0 and does not
    // report a push.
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
