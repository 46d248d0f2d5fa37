/*
 * Places an offer's two buttons from the position and size of its box.
 */
#include "ui/panels/offer_layer.h"

namespace jolvak {

void OfferLayer::addOfferButtons(const Node* box, std::string_view caption, float width, std::function<void()> accept) {
    constexpr Size kCancel{180, 80};
    const float gap = 0.05f * box->getWidth();
    const Vec2 middle = box->getPosition() - Vec2(0, 0.55f * (box->getHeight() + kCancel.height));

    // Each button moves aside by half the other's width and half the gap, which keeps the pair
    // centred under the box for any `width`.
    addButton("取 消", kCancel, middle - Vec2((width + gap) / 2, 0), [this] { destoryPopUp(); });
    addButton(caption, {width, kCancel.height}, middle + Vec2((kCancel.width + gap) / 2, 0), std::move(accept));
}

} // namespace jolvak
