/*
 * Scrolls a long list with ten bars by moving a bar that leaves one end round to the other and
 * giving it the next entry. A drag calls scrollVirtical, which moves, recycles and then limits the
 * overshoot; its speed stays behind for autoScrollVirtical. From there coast brakes to zero and
 * hands over to settle, which draws an overshot end back. The rows deque, firstIndex and the bars'
 * positions describe one state and must change together.
 */
#include "run_view/popups/boast/proud_clipping.h"

#include "engine/base/log.h"
#include "ui/layout.h"

#include <algorithm>

namespace jolvak {
namespace {

constexpr int kBarCount = 10;
constexpr Size kWindow{919, 480};
constexpr float kPitch = ProudBar::kSize.height - 2;
/// A row is taken round once it is this far beyond an end's place.
constexpr float kRecycleDistance = ProudBar::kSize.height + 2;
constexpr float kTopSpeed = 150;
constexpr float kGreatestOvershoot = 100;
/// Per second, both for the braking and for the way back from an overshoot.
constexpr float kEaseRate = 100;

float topRestY() {
    return winCentre().y + 170;
}

float bottomRestY() {
    return winCentre().y - 188;
}

} // namespace

bool ProudClipping::init() {
    setClipRect(Rect(winCentre() - kWindow.centre(), kWindow));
    for (int i = 0; i < kBarCount; ++i)
        bars.push_back(addChild(ProudBar::create()));
    setUserList({});
    return true;
}

void ProudClipping::setUserList(List<ProudUser> users) {
    entries = std::move(users);
    firstIndex = 0;
    // The rows hold just the bars that got an entry. With fewer than ten entries the last one
    // always shows, so no bar is ever recycled.
    rows.clear();
    for (int i = 0; i < kBarCount; ++i) {
        const ProudUser* entry = elementAt(entries, i);
        bars[i]->setPosition(winCentre().x, topRestY() - i * kPitch);
        bars[i]->setVisible(entry != nullptr);
        if (entry) {
            bars[i]->resetBar(entry);
            rows.push_back(bars[i]);
        }
    }
}

void ProudClipping::scrollVirtical(float dy) {
    if (rows.empty())
        return;
    speed = std::clamp(dy, -kTopSpeed, kTopSpeed);
    moveRows(speed);
    if (speed > 0)
        scrollUp();
    else
        scrollDown();
    // Must follow the recycling, since overshoot depends on which entries the end rows hold.
    // Within the limit this moves nothing; an overshoot of 130 gives 100 - 130 = -30, which takes
    // the rows back down to 100.
    moveRows(std::clamp(overshoot(), -kGreatestOvershoot, kGreatestOvershoot) - overshoot());
    engine::log::debug("first idx = {}, value = {:f}, last = {}, uCount = {}", firstIndex, speed, lastIndex(),
                       entries.size());
}

void ProudClipping::scrollUp() {
    // A loop, because one step can be 150 points and a row takes only 84, so two rows may have to
    // go round.
    while (!showsLastEntry() && rows.front()->getPositionY() > topRestY() + kRecycleDistance) {
        ProudBar* row = rows.front();
        // The new place is read from the old bottom row, so this comes before the rotation.
        row->setPositionY(rows.back()->getPositionY() - kPitch);
        std::rotate(rows.begin(), rows.begin() + 1, rows.end());
        ++firstIndex;
        // Needs the raised firstIndex: with ten rows, going from 0 to 1 makes lastIndex 10, the
        // first entry not yet shown.
        row->resetBar(entries[lastIndex()]);
        engine::log::debug("last user idx = {}", lastIndex());
    }
}

void ProudClipping::scrollDown() {
    // The ring is taller than the window, so its bottom row is always free: it comes round when the top needs it.
    while (firstIndex > 0 && rows.front()->getPositionY() < topRestY() + kRecycleDistance - kPitch) {
        ProudBar* row = rows.back();
        row->setPositionY(rows.front()->getPositionY() + kPitch);
        std::rotate(rows.begin(), rows.end() - 1, rows.end());
        row->resetBar(entries[--firstIndex]);
    }
}

float ProudClipping::overshoot() const {
    if (rows.empty())
        return 0;
    const float aboveTop = rows.front()->getPositionY() - topRestY();
    if (firstIndex == 0 && aboveTop < 0)
        return aboveTop;
    if (!showsLastEntry())
        return 0;
    // A list too short to reach the bottom rests at the top.
    const float aboveBottom = rows.back()->getPositionY() - bottomRestY();
    // Five entries span 4 * 84 = 336 of the 358 points between the rest places. At rest aboveTop
    // is 0 and aboveBottom 22, and the smaller one keeps the list from being pulled down to the
    // bottom.
    return std::max(firstIndex == 0 ? std::min(aboveTop, aboveBottom) : aboveBottom, 0.f);
}

void ProudClipping::moveRows(float dy) {
    for (ProudBar* row : rows)
        row->moveBy({0, dy});
}

void ProudClipping::autoScrollVirtical() {
    engine::log::debug("auto!!");
    unschedule(&ProudClipping::settle);
    schedule(&ProudClipping::coast);
}

void ProudClipping::stopScrollVirtical() {
    engine::log::debug("stop!!");
    unschedule(&ProudClipping::coast);
}

void ProudClipping::coast(float dt) {
    // The clamp takes off the whole remainder in the last step, so speed lands on exactly 0 and
    // the test below can rely on it.
    speed -= std::clamp(speed, -kEaseRate * dt, kEaseRate * dt);
    scrollVirtical(speed);
    if (speed != 0)
        return;
    stopScrollVirtical();
    schedule(&ProudClipping::settle);
}

void ProudClipping::settle(float dt) {
    const float distance = overshoot();
    moveRows(-std::clamp(distance, -kEaseRate * dt, kEaseRate * dt));
    // The distance was measured before the move, so one no longer than a step has just been closed
    // completely.
    if (std::abs(distance) > kEaseRate * dt)
        return;
    if (distance != 0)
        engine::log::debug("{}", distance < 0 ? "first" : "last");
    unschedule(&ProudClipping::settle);
}

int ProudClipping::isTouchProud(Vec2 point) {
    const auto hit = std::ranges::find_if(rows, [point](const ProudBar* row) {
        return row->boastButton->isVisible() && row->boastButton->worldBoundingBox().contains(point);
    });
    if (hit == rows.end())
        return ProudBar::kNoRank;
    // Goes over bars and not rows, so the bars that a short list leaves idle lose their buttons
    // too.
    for (ProudBar* bar : bars)
        bar->boastButton->runAction(act::sequence({act::scaleTo(0.2f, 0.1f), act::hide()}));
    return (*hit)->getRank();
}

} // namespace jolvak
