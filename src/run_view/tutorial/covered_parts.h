// The run's parts that a tutorial page hides while it shows, given back as they were once it no longer does.
#pragma once

#include "state/engine_names.h"

#include <cstdint>
#include <span>
#include <vector>

namespace jolvak {

/// How a part is hidden: by its visibility, or, where its visibility is a state of the run that goes on beneath the
/// page (the pursuer's, a check zone's), by its opacity.
enum class Veil { Visibility, Opacity };

struct CoveredPart {
    Node* node = nullptr;
    Veil veil = Veil::Visibility;
};

class CoveredParts {
public:
    /// Gives back what was hidden before, then hides these parts. What is to be hidden is worked out from the parts
    /// as they are, so `giveBack` first.
    void hide(std::span<const CoveredPart> parts);
    void giveBack();

private:
    struct Hidden {
        CoveredPart part;
        bool wasVisible = true;
        std::uint8_t opacity = 0;
        bool didCascade = false;
    };

    std::vector<Hidden> hidden;
};

} // namespace jolvak
