#include "social/list_box.h"

#include "ui/layout.h"

namespace jolvak {

void addListBox(Node* popUp, Size size, Vec2 place) {
    constexpr float kInset = 35;
    addPanel(popUp, "ui_hud_box_07.png", size, kInset, place, kListZ);
    addPanel(popUp, "ui_hud_box_05.png", size, kInset, place, kListZ + 1);
}

Rect wideListWindow(Vec2 wellPlace) {
    constexpr Size kWindow{914, 436};
    return {wellPlace - kWindow.centre(), kWindow};
}

} // namespace jolvak
