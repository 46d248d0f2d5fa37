/*
 * Keeps a window-sized set of rows moving over a longer run of records. A touch feeds the flick,
 * and its moves go through scrollNode(), as do the coasting steps from update(). scrollNode()
 * shifts the rows, then moves those that have left the window to the other end and fills them with
 * the next record. The rows always show consecutive records, the last of them nextIndex - 1, and
 * both recycling methods rely on this. At either end of the data the motion stops and the rows
 * snap back into place.
 */
#include "ui/lists/vertical_scroll_layer.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace jolvak {
namespace {

constexpr int kLaterPageSize = 10;
constexpr float kSnapTime = 0.2f;

} // namespace

void VerticalScrollLayer::setScrollLayer(const Node* area, int pageSize, Size rowSize, int maxRows) {
    setScrollLayer(Rect(area->getPosition(), area->getContentSize()), pageSize, rowSize, maxRows);
}

void VerticalScrollLayer::setScrollLayer(Rect area, int pageSize, Size rowSize, int maxRows) {
    window = area;
    setLocalClipRect(window);
    addArray(pageSize);
    rowHeight = rowSize.height;
    pageEnd = pageSize;
    engine::log::debug("viewBarNum:{}", dataCount());

    float y = topRestY();
    // The loop counts with the member itself, which recycling then carries on from: with 20
    // records and at most 8 rows it ends at 8, the first record without a row.
    for (nextIndex = 0; nextIndex < std::min(dataCount(), maxRows); ++nextIndex) {
        Bar* row = createItem(nextIndex);
        row->setBarData(data, nextIndex);
        rows.push_back(addChildAt(row, {window.centre().x, y}));
        y -= rowHeight;
    }
}

float VerticalScrollLayer::topRestY() const {
    return window.maxY() - rowHeight / 2;
}

float VerticalScrollLayer::bottomRestY() const {
    return std::trunc(window.minY() + rowHeight / 2);
}

void VerticalScrollLayer::ccTouchesBegan(const Touch& touch) {
    // Forgetting the old touch first means that a touch outside the window leaves nothing held,
    // and its moves and end are ignored.
    flick.cancel();
    const Vec2 point = convertToNodeSpace(touch.location);
    if (rows.empty() || !window.contains(point))
        return;

    // This also sets the speed to 0, so a touch halts a list that is still coasting.
    flick.begin(touch.location.y);
    scheduleUpdate();
    for (Bar* row : rows)
        row->ccTouchesBegan(touch);
}

void VerticalScrollLayer::ccTouchesMoved(const Touch& touch) {
    if (!flick.isHeld())
        return;
    const float dy = touch.location.y - touch.previousLocation.y;
    flick.moveTo(touch.location.y);
    if (flick.hasDragged()) {
        // Once the touch counts as a drag, the rows must let go of it, or they would react as if
        // tapped.
        for (Bar* row : rows)
            row->cancelTouch();
    }
    scrollNode(dy);
}

void VerticalScrollLayer::ccTouchesEnded(const Touch& touch) {
    if (!flick.isHeld())
        return;
    flick.end(touch.location.y);
    if (!flick.hasDragged()) {
        for (Bar* row : rows)
            row->ccTouchesEnded(touch);
    }
    moveDefaultPosition();
}

void VerticalScrollLayer::update(float dt) {
    if (flick.isHeld())
        flick.hold(dt);
    else if (flick.isCoasting())
        scrollNode(flick.coast());
    else
        autoScrollComplete();
}

void VerticalScrollLayer::scrollNode(float dy) {
    if (rows.empty())
        return;
    for (Bar* row : rows)
        row->moveBy({0, dy});

    // With records left in the direction of travel, rows are recycled. Otherwise the list is at an
    // end, and going past its resting place stops it.
    if (dy > 0 && nextIndex < dataCount())
        recycleTopRows();
    else if (dy < 0 && nextIndex > rowCount())
        recycleBottomRows();
    else if (rows.front()->getPositionY() < topRestY() || rows.back()->getPositionY() > bottomRestY())
        autoScrollComplete();
}

void VerticalScrollLayer::recycleTopRows() {
    // Half a row beyond the edge, the row is wholly out of view. The loop lets one long step
    // recycle several rows.
    while (nextIndex < dataCount() && rows.front()->getPositionY() > window.maxY() + rowHeight / 2) {
        Bar* row = rows.front();
        row->setPosition(rows.back()->getPosition() - Vec2(0, rowHeight));
        row->setBarData(data, nextIndex++);
        rows.pop_front();
        rows.push_back(row);
        // The last loaded record has just been given a row. With pages ending at 20 and 20 records
        // held, 30 are asked for; if only 25 come, the count no longer matches and no more are
        // requested.
        if (nextIndex == dataCount() && dataCount() == pageEnd) {
            pageEnd += kLaterPageSize;
            addArray(pageEnd);
        }
    }
}

void VerticalScrollLayer::recycleBottomRows() {
    while (nextIndex > rowCount() && rows.back()->getPositionY() < window.minY() - rowHeight / 2) {
        Bar* row = rows.back();
        row->setPosition(rows.front()->getPosition() + Vec2(0, rowHeight));
        // The row must still be in the deque here, since rowCount() is part of the sum. With 8
        // rows showing records 4 to 11, nextIndex drops from 12 to 11, and 11 - 8 gives record 3.
        row->setBarData(data, --nextIndex - rowCount());
        rows.pop_back();
        rows.push_front(row);
    }
}

void VerticalScrollLayer::autoScrollComplete() {
    flick.stopCoasting();
    unscheduleUpdate();
    moveDefaultPosition();
}

void VerticalScrollLayer::moveDefaultPosition() {
    if (rows.empty())
        return;
    const float height = static_cast<float>(rowCount()) * rowHeight;
    float y = topRestY();
    // A first row below its resting place, or rows too few to fill the window, line up from the
    // top. Otherwise only a gap under the last row needs closing.
    if (rows.front()->getPositionY() >= topRestY() && height >= window.size.height) {
        if (rows.back()->getPositionY() <= bottomRestY())
            return;
        // The first row's place that puts the last one at rest. Five rows of 100 with a bottom
        // rest of 50 start at 450, and the fifth lands on 450 - 400 = 50.
        y = bottomRestY() + height - rowHeight;
    }
    for (Bar* row : rows) {
        row->stopAllActions();
        row->runAction(act::moveTo(kSnapTime, {row->getPositionX(), y}));
        y -= rowHeight;
    }
}

} // namespace jolvak
