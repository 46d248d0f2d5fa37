// The base of the lobby's offers: a box with a pair of buttons under it.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

class OfferLayer : public Modal {
protected:
    /// Cancel, which closes the offer, on the left; the button that takes it on the right.
    void addOfferButtons(const Node* box, std::string_view caption, float width, std::function<void()> accept);
};

} // namespace jolvak
