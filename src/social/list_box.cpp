/*
 * Draws the well and its rim as two panels of equal size, at orders 1 and 2. A list added later at
 * order 1 covers the well and its scenery but stays under the rim.
 */
#include "social/list_box.h"

#include "ui/layout.h"

namespace jolvak {

void addListBox(Node* popUp, Size size, Vec2 place) {
    constexpr float kInset = 35;
    addWellScenery(addPanel(popUp, "ui_hud_box_07.png", size, kInset, place, kListZ));
    addPanel(popUp, "ui_hud_box_05.png", size, kInset, place, kListZ + 1);
}

void addWellScenery(Node* well) {
    constexpr float kEdge = 5;
    addPicture(well, "ui_well_scenery_left.png", {kEdge, kEdge})->setAnchorPoint({0, 0});
    addPicture(well, "ui_well_scenery_right.png", {well->getWidth() - kEdge, kEdge})->setAnchorPoint({1, 0});
}

Rect wideListWindow(Vec2 wellPlace) {
    // Leaves 8 points of the well free at each side and 7 above and below.
    constexpr Size kWindow{914, 436};
    return {wellPlace - kWindow.centre(), kWindow};
}

} // namespace jolvak
