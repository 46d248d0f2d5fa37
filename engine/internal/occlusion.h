// What the opaque quads of a frame hide of the quads drawn before them. A frame is gone through from front to back.
#pragma once

#include "engine/base/geometry.h"

#include <span>
#include <vector>

namespace engine {

class Occlusion {
public:
    /// Covers of less than this many pixels hide too little to be worth asking about.
    static constexpr float kLeastCover = 64 * 64;

    /// Forgets every cover, for a new frame.
    void clear() { covers.clear(); }

    /// Whether any cover meets `box`.
    bool touches(const Rect& box) const;

    /// The parts of `shown`, a box of pixels, that no cover hides: none when all of it is hidden, or `shown` alone
    /// when nothing of it is. Only an upright quad can be `cut` into parts, which then meet the covers on whole pixels.
    std::span<const Rect> visibleParts(const Rect& shown, bool cut);

    /// `cover`, in whole pixels, is painted opaque in front of all that is asked about from now on.
    void add(const Rect& cover);

private:
    /// The most covers kept: beyond that, the smallest is forgotten.
    static constexpr std::size_t kMostCovers = 8;
    /// A cut that spares fewer pixels costs more in quads than it saves.
    static constexpr float kLeastCut = 32 * 32;
    /// One quad is cut into at most so many parts.
    static constexpr std::size_t kMostParts = 16;

    std::vector<Rect> covers;
    std::vector<Rect> parts;
};

} // namespace engine
