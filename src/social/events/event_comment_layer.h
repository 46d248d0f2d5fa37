// The lobby's three speech bubbles.
#pragma once

#include "engine/nodes/layer.h"
#include "state/engine_names.h"

#include <array>

namespace jolvak {

/// The bubbles start out hidden.
class EventcommentLayer : public Creatable<EventcommentLayer, Layer> {
public:
    static constexpr int kBubbles = 3;

    bool init();
    void keyBackClicked() override { hideComment(); }

    void setComment();
    /// Hides the whole layer, with a sound even if it was hidden.
    void hideComment();
    /// Shows the bubble whose turn it is. The turns go on from one lobby to the next.
    void visibleComment();

private:
    std::array<Sprite*, kBubbles> bubbles{};
    std::array<Label*, kBubbles> labels{};
};

} // namespace jolvak
