/*
 * Checks the geometry that keeps labels clear of other displays. spanOf() gives the heights that a
 * box or ring covers within a range of columns, clearBottom() moves a tag up or down past such
 * spans, and wayClear() shifts a word clear of boxes. The expected numbers follow from the sizes,
 * the margin and the screen's edges.
 */
#include "run_view/hud/words/label_clearance.h"

#include <gtest/gtest.h>

#include <vector>

namespace jolvak {
namespace {

using engine::Rect;

// A span with equal ends still counts as covered; only low above high means a miss, like {1, 0} in
// the tag cases.
bool isEmpty(HeightSpan span) {
    return span.low > span.high;
}

TEST(LabelClearance, ABoxOrARingReachesOnlyTheColumnsItCrosses) {
    EXPECT_FLOAT_EQ(spanOf(Rect(100, 50, 40, 30), 120, 200).low, 50);
    EXPECT_FLOAT_EQ(spanOf(Rect(100, 50, 40, 30), 120, 200).high, 80);
    EXPECT_TRUE(isEmpty(spanOf(Rect(100, 50, 40, 30), 140, 200))) << "touching edges leave the columns free";

    const Circle ring{{100, 300}, 50};
    EXPECT_FLOAT_EQ(spanOf(ring, 80, 200).high, 350) << "its centre is in the columns";
    EXPECT_FLOAT_EQ(spanOf(ring, 130, 200).high, 340) << "30 from the centre, the ring is 40 high";
    EXPECT_FLOAT_EQ(spanOf(ring, 130, 200).low, 260);
    EXPECT_TRUE(isEmpty(spanOf(ring, 150, 200)));
}

TEST(LabelClearance, ATagMovesToTheNearerClearSideAndStaysOnTheScreen) {
    const Rect tag(0, 300, 100, 60);
    struct Case {
        const char* what;
        std::vector<HeightSpan> spans;
        float bottom;
    };
    // The tag covers 300 to 360 and the margin is 10. Above a span up to 320 its bottom is 320 +
    // 10 = 330; below one from 340 it is 340 - 10 - 60 = 270. Above 600 its top would be 670, past
    // 640, so it goes below 250 instead, to 180.
    const Case cases[] = {
        {"nothing in the way", {}, 300},
        {"a miss", {{1, 0}}, 300},
        {"clear by more than the margin", {{100, 280}}, 300},
        {"covered low: above", {{250, 320}}, 330},
        {"covered high: below", {{340, 500}}, 270},
        {"above would leave the screen", {{250, 600}}, 180},
        {"the gap between two is too narrow: below both", {{250, 320}, {335, 420}}, 180},
        {"no room anywhere", {{0, 640}}, 300},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(clearBottom(tag, c.spans, 10, 0, 640), c.bottom) << c.what;
}

TEST(LabelClearance, AWordTakesTheShorterWayClearUpDownOrSideways) {
    const Rect word(400, 300, 200, 60);
    struct Case {
        const char* what;
        std::vector<Rect> obstacles;
        engine::Vec2 shift;
    };
    // The word spans 400 to 600 across and 300 to 360 up. A plate with its top at 320 needs 320 +
    // 10 - 300 = 30 up; one starting at 580 needs 600 + 10 - 580 = 30 to the left.
    const Case cases[] = {
        {"nothing in the way", {}, {0, 0}},
        {"a plate under its bottom edge: up", {Rect(450, 250, 100, 70)}, {0, 30}},
        {"a tall plate at its right end: to the left", {Rect(580, 0, 100, 640)}, {-30, 0}},
        {"no room above or below, none at the sides", {Rect(0, 0, 960, 640)}, {0, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 shift = wayClear(word, c.obstacles, 10, {960, 640});
        EXPECT_FLOAT_EQ(shift.x, c.shift.x) << c.what;
        EXPECT_FLOAT_EQ(shift.y, c.shift.y) << c.what;
    }
}

} // namespace
} // namespace jolvak
