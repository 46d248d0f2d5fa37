/*
 * Lays out buttons in rows, tracks which one is selected and scrolls them inside a clip rectangle.
 * Cells and the selection frame hang on one content node, so scrolling moves that node alone while
 * the clip stays put. Touches that start inside the clip press a button; a drag that goes far
 * enough cancels the press, and a release on a button selects its cell and calls back. Every
 * scroll goes through scrollTo, which also keeps the slider in step.
 */
#include "ui/lists/clipped_grid.h"

#include "state/util/text.h"
#include "ui/layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace jolvak {
namespace {

// Travel beyond this turns a tap into a drag.
constexpr float kDragThreshold = 10;
constexpr float kScrollGain = 2;

} // namespace

bool Slider::init() {
    initWithSpriteFrameName("shop_ui_slidebar_01.png");
    thumb = addPicture(this, "shop_ui_slidebar.png", getContentSize().centre());
    setFraction(0);
    return true;
}

void Slider::setFraction(float fraction) {
    // The thumb stays wholly on the track: with a track of 300 and a thumb of 40, its centre runs
    // from 280 at fraction 0 to 20 at fraction 1.
    const float travel = getHeight() - thumb->getHeight();
    thumb->setPositionY(getHeight() - thumb->getHeight() / 2 - std::clamp(fraction, 0.0f, 1.0f) * travel);
}

bool ClippedGrid::init(const GridLayout& layout, std::function<void(int)> onSelect) {
    grid = layout;
    onTap = std::move(onSelect);
    setLocalClipRect(grid.clip);
    content = addChild(Node::create());
    selectionFrame = addPicture(content, "shop_ui_item_select.png", placeOf(0), 1);
    return true;
}

// With three columns, index 4 is row 1, column 1: one pitch to the right and one down. The row is
// negated because y grows upwards.
Vec2 ClippedGrid::placeOf(int index) const {
    const int row = index / grid.columns;
    return grid.firstCell + grid.pitch.at(static_cast<float>(index % grid.columns), static_cast<float>(-row));
}

BtnSprite* ClippedGrid::addCell(std::string_view frameName, bool enabled) {
    // Taken before the cell is stored, so the count is the new cell's own index.
    const int index = cellCount();
    BtnSprite* cell = content->addChildAt(BtnSprite::create(frameName), placeOf(index));
    cells.push_back(cell);
    // A disabled cell keeps its place and index but is never registered as a button, so it cannot
    // be tapped.
    if (!enabled) {
        cell->setColor(kGreyedOut);
        return cell;
    }
    const auto select = [this, index] {
        // Shown before the callback, which can therefore rely on getSelection.
        showSelection(index);
        onTap(index);
    };
    return buttons.add(cell, select, {.delayed = false, .animated = grid.animated});
}

void ClippedGrid::showSelection(int index) {
    selection = index;
    selectionFrame->setPosition(placeOf(index));
}

void ClippedGrid::setSlider(Slider* follower) {
    slider = follower;
    // Scrolls to where the grid already is, which sets the new slider's thumb at once.
    scrollTo(content->getPositionY());
}

void ClippedGrid::scrollBar(float dy) {
    // Summed, as a mouse can cover a long way in steps of a point or two.
    dragDistance += dy;
    // The sum is signed: 8 up and 8 down is 0, and the touch still counts as a tap.
    if (std::abs(dragDistance) > kDragThreshold)
        cancelTouch();
    scrollTo(content->getPositionY() + kScrollGain * dy);
}

void ClippedGrid::scrollTo(float offset) {
    // A negative range, from content shorter than the clip, is taken as no scrolling.
    const float range = std::max(grid.scrollRange, 0.0f);
    content->setPositionY(std::clamp(offset, 0.0f, range));
    // The offset passed on is unclamped, as setFraction does its own clamping; the test avoids
    // dividing by zero.
    if (slider)
        slider->setFraction(range > 0 ? offset / range : 0);
}

bool ClippedGrid::isInside(const Touch& touch) const {
    return grid.clip.contains(convertToNodeSpace(touch.location));
}

void ClippedGrid::ccTouchesBegan(const Touch& touch) {
    dragDistance = 0;
    if (isInside(touch))
        buttons.press(touch);
}

void ClippedGrid::ccTouchesMoved(const Touch& touch) {
    if (isInside(touch))
        scrollBar(touch.location.y - touch.previousLocation.y);
}

void ClippedGrid::ccTouchesEnded(const Touch& touch) {
    if (isInside(touch))
        buttons.release(touch);
    else
        cancelTouch();
}

void addPackPicture(Node* cell, int currency, int position, int packCount) {
    constexpr int kPackSizes = 6;
    // Spreads the packs over six pictures so that the last one gets the largest. Three packs give
    // sizes 2, 4 and 6; four give 2, 3, 5 and 6, as the division drops fractions. packCount must
    // not be zero.
    const int size = kPackSizes - (packCount - 1 - position) * kPackSizes / packCount;
    addPicture(cell, fmt::format("shop_ui_pack_{}_{}.png", currency, size), cell->getContentSize().centre());
}

void addAmount(Node* cell, int amount) {
    addText(cell, "+" + StringTools::getCommaString(amount), 0.15f * cell->getHeight(),
            cell->getContentSize().at(0.5f, 0.2f), {.font = font::kShopNumber});
}

void addPriceTag(Node* cell, std::string_view tagFrame, int price) {
    // Placed at the origin first, because its position depends on its own height; its top edge
    // then meets the cell's foot.
    Sprite* tag = addPicture(cell, tagFrame, {});
    tag->setPosition(cell->getWidth() / 2, -tag->getHeight() / 2);
    addNumber(tag, price, 0.6f * tag->getHeight(), tag->getContentSize().at(0.92f, 0.5f),
              {.font = font::kShopNumber, .anchor = kAnchorRight});
}

} // namespace jolvak
