/*
 * Fills a scrolling grid with profile pictures and marks the stored one. A tap on a cell reaches
 * selectItem(), which moves the mark, informs the page through the callback and saves the choice.
 * Cells count from 0, while picture frames and the stored value count from 1.
 */
#include "social/events/profile_image_layer.h"

#include "store/item_changes.h"
#include "ui/layout.h"
#include "ui/lists/clipped_grid.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

constexpr Size kBoxSize{509, 438};
constexpr int kRows = item::Heroes.size();
constexpr int kPicturesPerHero = kProfilePictures / kRows;

// Heights are negative because the box's origin is its top left corner and the rows run downwards.
GridLayout gridLayout() {
    const Size picture = Sprite::createWithSpriteFrameName(profileFrame(1))->getContentSize();
    const Size pitch{picture.width + 14, picture.height + 8};
    return {.clip = {0, -kBoxSize.height, kBoxSize.width, kBoxSize.height},
            .firstCell = Vec2(12, -8) + picture.at(0.5f, -0.5f),
            .pitch = pitch,
            .columns = kPicturesPerHero,
            .scrollRange = kRows * pitch.height + 12 - kBoxSize.height};
}

} // namespace

bool ProfileImageLayer::init(std::function<void(int)> onChosen) {
    showOnPage = std::move(onChosen);
    box = addChildAt(Node::create(), winCentre());
    const Vec2 middle = kBoxSize.at(0.5f, -0.5f);

    addPanel(box, "pop_profile_box_01_01.png", kBoxSize, 15, middle);
    grid = passTouchesTo(box->addChild(ClippedGrid::create(gridLayout(), [this](int index) { selectItem(index); })));
    // Added after the grid, so that it is drawn over the cells.
    addPanel(box, "pop_profile_box_01_02.png", kBoxSize, 14, middle);

    for (int index = 0; index < kProfilePictures; ++index)
        grid->addCell(profileFrame(index + 1), inventory().count(item::FirstHero + index / kPicturesPerHero) != 0);

    const int stored = inventory().count(item::ProfileImage);
    // A stored 5 marks cell 4; 0 or a value beyond the pictures marks cell 0, without telling the
    // page or saving.
    grid->showSelection(item::Range{1, kProfilePictures}.contains(stored) ? stored - 1 : 0);
    grid->getSelectionFrame()->setScale(0.9f);
    return true;
}

void ProfileImageLayer::selectItem(int index) {
    grid->showSelection(index);
    showOnPage(index);
    setItemCount(item::ProfileImage, index + 1);
}

void ProfileImageLayer::scrollBar(float delta) {
    grid->scrollBar(delta);
}

} // namespace jolvak
