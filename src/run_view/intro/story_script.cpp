/*
 * Holds the picture story's content: a table of the pictures laid over the cuts, and for a given
 * cut the actions that move them. The two halves are tied by tags, which come from the order of a
 * cut's rows and not from the picture numbers. The cues of a cut start together, and the one
 * listed last decides when the story moves on, so the order within both lists matters.
 */
#include "run_view/intro/story_script.h"

#include "ui/shake.h"

namespace jolvak::story {
namespace {

using namespace engine::act;

constexpr Vec2 kMiddle{0.5f, 0.5f};

/// Starts slowly and ends fast.
Action rush(Vec2 offset, float seconds) {
    return easeOut(moveBy(seconds, offset), 0.3f);
}

/// Comes in from `distance` points back along `direction`, and overshoots.
Action slideIn(Vec2 direction, float distance) {
    // The jump back takes no time and comes before show(), so the cut is not seen leaving its
    // place. The rush covers the same distance forward, and the shake's steps of 10, -15 and 5 add
    // up to 0, so the cut ends where it was laid out.
    return sequence({moveBy(0, direction * -distance), show(), rush(direction * distance, 0.3f),
                     shakeBy(0.1f, {direction * 10, direction * -15, direction * 5})});
}

Action after(float seconds, Action action) {
    return sequence({delay(seconds), std::move(action)});
}

Action thenWait(Action action, float seconds) {
    return sequence({std::move(action), delay(seconds)});
}

Action breathe() {
    // Stretches the height only, and ends at scale 1 after 2 x (0.5 + 0.5) = 2 seconds.
    return repeat(sequence({scaleTo(0.5f, 1, 1.05f), scaleTo(0.5f, 1, 1)}), 2);
}

/// A vampire is seen for a moment before the seal takes his colour.
Action sealedAt(float seconds) {
    // The tint takes no time, so the colour changes in one step 0.2 seconds after the picture
    // appears.
    return sequence({delay(seconds), show(), delay(0.2f), tintTo(0, {100, 100, 100})});
}

} // namespace

// The table is built on the first call and shared afterwards. Within a cut, a row's position is
// its tag: in cut 1 the sixth row, picture 8, has tag 6, and the ninth row, picture 8 again, has
// tag 9. A row inserted or moved therefore shifts the tags after it, and the cues in cuesOf() must
// be renumbered to match.
const std::vector<Decoration>& decorations() {
    using enum Decoration::Start;
    // clang-format off
    static const std::vector<Decoration> table{
        // cut, picture, place, origin, anchor, anchor shift, start, rotation
        {1, 2,  {250, 360}},
        {1, 3,  {},         kMiddle},
        {1, 4,  {220, 300}},
        {1, 5,  {},         kMiddle},
        {1, 6,  {},         kMiddle},
        {1, 8,  {153, 175}},
        {1, 7,  {133, 261}},
        {1, 9,  {96, 345}},
        {1, 8,  {145, 446}},
        {1, 10, {161, 510}},
        {1, 11, {258, 591}},
        {1, 12, {139, 586}},
        {1, 13, {138, 432}},

        {2, 2,  {180, 82}},
        {2, 3,  {180, 82}},
        {2, 4,  {180, 82},  {},             kMiddle,   0,  Hidden},
        {2, 5,  {},         kMiddle},

        {4, 2,  {-8, 0},    {0.55f, 0.55f}, kMiddle,   0,  Hidden},
        {4, 3,  {-3, -2},   {1, 1},         {1, 1},    0,  Hidden},
        {4, 4,  {3, 0},     {0.5f, 0.3f},   kMiddle,   0,  Hidden},

        {5, 2,  {149, 619}, {},             {0, 1},    26, Hidden},
        {5, 4,  {-2, 607},  {1, 0},         {1, 1},    0,  Hidden},
        {5, 6,  {107, 471}, {},             {0, 1},    29, Hidden},
        {5, 8,  {-2, 442},  {1, 0},         {1, 1},    0,  Hidden},
        {5, 10, {-2, 2},    {1, 0},         {1, 0},    0,  Hidden},

        {6, 2,  {-1, 55},   {1, 0},         {1, 0},    0,  Dimmed},
        {6, 3,  {130, 32},  {},             {0, 0},    67},

        {7, 2,  {213, 172}},
        {7, 3,  {218, 218}},
        {7, 4,  {-1, 2},    {1, 0},         {1, 0},    0,  Dimmed},
        {7, 5,  {1, 2},     {},             {0, 0}},

        {8, 2,  {261, 372}},
        {8, 3,  {297, 244}},
        {8, 4,  {0, 2},     {0.5f, 0},      {0.5f, 0}},

        {9, 3,  {150, 309}, {},             kMiddle,   0,  Clear},
        {9, 2,  {129, 300}, {},             kMiddle,   0,  Clear, -30},
    };
    // clang-format on
    return table;
}

// Builds fresh actions on each call. The size is needed for cuts that slide in, whose starting
// distance is measured in widths or heights of the cut.
std::vector<Cue> cuesOf(int cut, Size cutSize) {
    const Action rise = moveBy(0.6f, {0, 40});
    // Lasts 2 x (0.5 + 0.5) = 2 seconds, the same as the move it is paired with in cut 6, and
    // turns back to where it began.
    const Action sway = repeat(sequence({rotateBy(0.5f, 5), rotateBy(0.5f, -5)}), 2);
    // clang-format off
    switch (cut) {
    // The cut starts at scale 0 and pops up in three steps of 0.1 seconds. The pictures wait 0.3
    // seconds so that they move only once it has settled.
    case 1: return { // The vampires come hopping into the village.
        {kWholeCut, sequence({show(), scaleTo(0.1f, 1.05f), scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1)})},
        {8, after(0.3f, jumpBy(1.5f, {}, 20, 2))},
        {6, after(0.3f, blink(1.5f, 3))},
        {9, after(0.3f, blink(1.5f, 3))},
        {3, after(0.3f, jumpBy(1.5f, {}, 10, 1))},
        {1, after(1.3f, moveBy(0.5f, {0, 5}))}};
    // Three pictures share one place and rise together, the third unseen. After 0.6 seconds the
    // second hides as the third shows, which reads as one figure changing.
    case 2: return { // The priest looks over the wall.
        {kWholeCut, show()},
        {1, rise},
        {2, sequence({rise, hide()})},
        {3, sequence({rise, show(), delay(0.5f)})}};
    // The cut was enlarged to 1.2 beforehand, so scaling to 1 makes it shrink into place. The
    // steps of the shake add up to 0 in both directions.
    case 3: return { // Caught!
        {kWholeCut, sequence({show(), spawn({scaleTo(0.2f, 1), fadeIn(0.2f)}),
                              shakeBy(0.05f, {{5, 0}, {-10, 0}, {5, -5}, {0, 10}, {0, -5}}), delay(0.5f)})}};
    // The pictures appear at 0.2, 0.4 and 0.6 seconds, and the shake begins at 0.8, after the last
    // of them. The whole cut is listed last because its cue outlasts the others.
    case 4: return { // He throws his seals.
        {3, after(0.2f, show())},
        {2, after(0.4f, show())},
        {1, after(0.6f, show())},
        {kWholeCut, sequence({show(), delay(0.8f),
                              shakeBy(0.04f, {{5, 0}, {0, -5}, {-5, 0}, {0, 5}, {5, 0}, {0, 5}, {0, -10}, {-5, 0}, {0, 5}}),
                              delay(0.3f)})}};
    // Goes through the tags from last to first, half a second apart. Tag 1 ends at 2 + 0.2 + 0.5 =
    // 2.7 seconds and so carries the story on.
    case 5: return { // Each finds its mark.
        {kWholeCut, show()},
        {5, after(0.2f, show())},
        {4, sealedAt(0.5f)},
        {3, sealedAt(1)},
        {2, sealedAt(1.5f)},
        {1, thenWait(sealedAt(2), 0.5f)}};
    case 6: return { // He leads them away with his bell.
        {kWholeCut, after(0.5f, slideIn({1, 0}, 1.5f * cutSize.width))},
        {2, sequence({delay(0.5f), spawn({moveBy(2, {-20, 0}), sway}), delay(0.3f)})}};
    case 7: return { // The way is long.
        {kWholeCut, show()},
        {4, breathe()},
        {1, jumpBy(2, {}, 10, 3)},
        {2, thenWait(blink(2, 4), 0.3f)}};
    case 8: return { // He nods off under a tree.
        {kWholeCut, slideIn({0, 1}, cutSize.height)},
        {3, after(0.3f, breathe())},
        {2, after(0.3f, jumpBy(2, {}, 10, 3))},
        {1, after(0.3f, thenWait(blink(2, 4), 0.3f))}};
    // No show() here: the cut is already visible but fully transparent, and fades in. Its pictures
    // start transparent too and need their own fades. Tag 2 starts at -30 degrees, so turning by
    // 30 sets it straight as it flies off.
    case 9: return { // The wind gets under a seal.
        {kWholeCut, sequence({spawn({scaleTo(0.2f, 0.95f), fadeIn(0.2f)}), scaleTo(0.1f, 1.05f), scaleTo(0.1f, 1)})},
        {1, sequence({fadeIn(0.2f), delay(0.2f), blink(2, 4), delay(0.3f)})},
        {2, sequence({fadeIn(0.2f), delay(0.2f), spawn({rush({-15, 78}, 0.5f), rotateBy(0.5f, 30)}), delay(0.5f)})}};
    // The player takes the last cue of the list without checking for one, so a newly added cut
    // needs at least one cue here.
    default: return {};
    }
    // clang-format on
}

} // namespace jolvak::story
