// The picture story as data: what each of its nine cuts is made of, and how the pieces move.
#pragma once

#include "engine/actions/action.h"
#include "state/engine_names.h"

#include <vector>

namespace jolvak::story {

inline constexpr int kCutCount = 9;
inline constexpr int kCutsOnFirstPage = 5;

/// A picture on top of a cut. Its tag is its number among the cut's decorations, from 1.
struct Decoration {
    int cut;
    int picture;
    Vec2 place;       ///< in the cut's box, from `origin`
    Vec2 origin = {}; ///< a fraction of the cut's size
    Vec2 anchor = {0.5f, 0.5f};
    float anchorShift = 0; ///< moves the anchor to the right, in points
    enum class Start { Shown, Hidden, Dimmed, Clear } start = Start::Shown;
    float rotation = 0;
};

/// In drawing order.
const std::vector<Decoration>& decorations();

/// The tag that stands for the cut itself in a cue.
inline constexpr int kWholeCut = 0;

struct Cue {
    int tag;
    Action action;
};

/// What starts together when a cut begins. The story goes on when the last cue has ended.
std::vector<Cue> cuesOf(int cut, Size cutSize);

} // namespace jolvak::story
