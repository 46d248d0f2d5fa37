/*
 * Hands each touch on in a fixed order: first to an active cover, which shuts out the rest, then
 * for a press or release to the buttons, and last to the active parts. Modal adds a backdrop and
 * helpers that create a button, place it and register it with the group in one call.
 */
#include "ui/touch_layer.h"

#include "ui/buttons/captioned_button.h"

#include <algorithm>
#include <limits>

namespace jolvak {
namespace {

bool takesTouches(const Layer& layer) {
    return layer.isVisible() && layer.isRunning();
}

} // namespace

void TouchLayer::ccTouchesBegan(const Touch& touch) {
    if (!offerToCover(&Layer::ccTouchesBegan, touch) && !buttons.press(touch))
        offerToParts(&Layer::ccTouchesBegan, touch);
}

void TouchLayer::ccTouchesMoved(const Touch& touch) {
    // Moves are not offered to the buttons, so the parts get them even while a button is pressed.
    if (!offerToCover(&Layer::ccTouchesMoved, touch))
        offerToParts(&Layer::ccTouchesMoved, touch);
}

void TouchLayer::ccTouchesEnded(const Touch& touch) {
    // A cover may have appeared since the press. It gets the end of the touch, and the pressed
    // button is let go without acting.
    if (offerToCover(&Layer::ccTouchesEnded, touch))
        buttons.cancel();
    else if (!buttons.release(touch))
        offerToParts(&Layer::ccTouchesEnded, touch);
}

bool TouchLayer::isCovered() const {
    return std::ranges::any_of(covers, [](const Ref<Layer>& cover) { return takesTouches(*cover); });
}

void TouchLayer::enlist(Layers& layers, Layer* layer) {
    // Drops layers that have left the tree. The new one is added after this sweep, so it may still
    // be without a parent, but it needs one by the next call to stay listed.
    std::erase_if(layers, [](const Ref<Layer>& known) { return !known->getParent(); });
    layers.emplace_back(layer);
}

bool TouchLayer::offerToCover(Handler handler, const Touch& touch) {
    // Runs backwards, so of several active covers the one enlisted last gets the touch.
    for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
        if (takesTouches(**cover)) {
            std::invoke(handler, **cover, touch);
            return true;
        }
    }
    return false;
}

void TouchLayer::offerToParts(Handler handler, const Touch& touch) {
    // A copy, because a part's action may add or replace parts.
    for (const Ref<Layer>& part : Layers(parts)) {
        if (takesTouches(*part))
            std::invoke(handler, *part, touch);
    }
}

void Modal::addBackdrop(Color4 shade) {
    addChild(LayerColor::create(shade), std::numeric_limits<int>::min());
}

CaptionedButton* Modal::addButton(std::string_view caption, Size size, Vec2 place, std::function<void()> action,
                                  int z) {
    return addButton(caption, size, place, std::move(action), z, {});
}

CaptionedButton* Modal::addButton(std::string_view caption, Size size, Vec2 place, std::function<void()> action, int z,
                                  const ButtonLook& look) {
    return buttons.add(addChildAt(CaptionedButton::create(caption, size, look), place, z), std::move(action));
}

CaptionedButton* Modal::addCloseButton(Size size, Vec2 place, int z) {
    return addButton(
        "关 闭", size, place, [this] { destoryPopUp(); }, z);
}

} // namespace jolvak
