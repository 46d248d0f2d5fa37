/*
 * Finds the design resolution and picture directory for a window in a table of side ranges. The
 * window's sides are sorted first, so its orientation does not matter; the first row that holds
 * both wins, and failing that the one nearest in shape. The result refers into the constant table
 * and stays valid for the whole run.
 */
#include "app/screen_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jolvak {
namespace {

/// The sides from `low` to `high`, both included. Windows are whole pixels.
struct Span {
    float low = 0;
    // An open end is the default, so `{1920}` means 1920 and up, and a row without a shorter span
    // accepts any shorter side.
    float high = std::numeric_limits<float>::infinity();

    bool contains(float side) const { return side >= low && side <= high; }
};

constexpr Span exactly(float side) {
    return {side, side};
}

struct Row {
    tagResource profile;
    Span longer;
    Span shorter;
};

// The first row that holds wins.
// clang-format off
constexpr Row kRows[] = {
    //  screen        design        longer side    shorter side
    {{{480, 320},   {960, 640}},  exactly(480)},
    {{{960, 640},   {960, 640}},  exactly(960)},
    {{{1136, 640},  {1136, 640}}, exactly(1136)},
    {{{1024, 768},  {960, 640}},  exactly(1024)},
    {{{2048, 1536}, {960, 640}},  exactly(2048)},
    {{{800, 480},   {1066, 640}}, {0, 800}},
    {{{1196, 720},  {1063, 640}}, {801, 1196},   {481, 720}},
    {{{1280, 720},  {1137, 640}}, {1197, 1280},  exactly(720)},
    {{{1280, 768},  {1066, 640}}, exactly(1280), {721, 768}},
    {{{1280, 800},  {1024, 640}}, exactly(1280), {769, 800}},
    {{{1280, 960},  {960, 640}},  exactly(1280), {801, 960}},
    {{{1848, 1080}, {1095, 640}}, {1281, 1848},  {961, 1080}},
    {{{1920, 1080}, {1137, 640}}, {1920},        {1080}},
};
// clang-format on

} // namespace

const tagResource& screenProfileFor(engine::Size window) {
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    for (const Row& row : kRows) {
        if (row.longer.contains(longer) && row.shorter.contains(shorter))
            return row.profile;
    }
    // A window of 1440 by 720 fits no row. Its aspect is 2, the widest design is 1137 by 640 at
    // about 1.78, and of the two rows with that design the first is taken.
    const auto mismatch = [aspect = longer / shorter](const Row& row) {
        return std::abs(row.profile.designSize.width / row.profile.designSize.height - aspect);
    };
    return std::ranges::min_element(kRows, {}, mismatch)->profile;
}

} // namespace jolvak
