/*
 * Moves a GameBackLayer about through a rig::WorldStage and reads back node positions, frame
 * names, opacities and shown bands. Scrolls add up within a test, so an expected position is the
 * sum of the calls before it. Actions such as fades advance with world.step(), and the shown bands
 * are read after a draw. Two helpers reduce the tile rows of a floor to a height or to a yes or no
 * about coverage, and a third reads the baked sheet itself, so that what the ground reports as
 * solid can be held against its real pixels.
 */
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "run_view/world/plates/plate_sprite.h"
#include "tests/support/stages/world_stage.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>

namespace jolvak {
namespace {

// spansWindow() measures against this width in world coordinates, so a test that uses it has to
// build its stage with this window.
constexpr Size kWidestWindow{1137, 640};
constexpr float kSmallestZoom = 0.7f;

void layPlate(GameBackLayer& back, Vec2 offset) {
    back.createPlate(1, offset, PlateType::Block5, PlateOption::None, PlateLimit::None);
}

// The first tile speaks for its whole row, and the order is that of scenery.tiles, so expected
// heights can be matched by position.
std::vector<float> tileHeights(const FloorScenery& scenery) {
    std::vector<float> heights;
    for (const auto& row : scenery.tiles)
        heights.push_back(row[0]->getPositionY());
    return heights;
}

/// Whether the row's tiles join up and reach across the whole window.
bool spansWindow(const FloorScenery::TileRow& row) {
    // World coordinates take in the scroll and the zoom of every parent, so the spans can be
    // compared with the window directly.
    std::vector<std::pair<float, float>> spans;
    for (const Sprite* tile : row) {
        const float width = tile->getDisplayFrame()->getOriginalSize().width;
        spans.emplace_back(tile->convertToWorldSpace({0, 0}).x, tile->convertToWorldSpace({width, 0}).x);
    }
    std::ranges::sort(spans);
    // The sweep starts at the window's left edge and needs the spans sorted by their left ends.
    // Spans of -50 to 600 and 600 to 1200 carry it to 600 and then 1200, which passes 1137. Had
    // the second begun at 601, it would not have counted and the answer would be false.
    float covered = 0;
    for (const auto& [left, right] : spans)
        if (left <= covered)
            covered = std::max(covered, right);
    return covered >= kWidestWindow.width;
}

TEST(WorldBackLayer, PlatesFollowEachOtherAndLeaveWithoutShiftingTheCurrentOne) {
    rig::WorldStage world;
    GameBackLayer& back = *world.back;
    EXPECT_EQ(back.currentPlate(), nullptr);
    layPlate(back, {999, 999});
    layPlate(back, {800, 64});
    back.createPlateWithPosition(1, {5, 5}, PlateType::Block1, PlateOption::None, PlateLimit::None);
    ASSERT_EQ(world.plateCount(), 2);
    // The first plate lands at a fixed place whatever its offset, and the next one is offset from
    // it: 200 + 800 and 70 + 64. The third call, made while plates exist, adds none.
    EXPECT_EQ(world.plate(0)->getPosition(), Vec2(200, 70));
    EXPECT_EQ(world.plate(1)->getPosition(), Vec2(1000, 134));

    back.currentPlateIndex = 1;
    const PlateSprite* current = back.currentPlate();
    // Brings the first plate to x = -width - 100, the last place where it is still kept. One unit
    // more removes it, and the index must drop from 1 to 0 in the same call or currentPlate()
    // would change.
    back.scrollHorizen(-200 - world.plate(0)->getWidth() - 100);
    EXPECT_EQ(world.plateCount(), 2);
    back.scrollHorizen(-1);
    EXPECT_EQ(world.plateCount(), 1);
    EXPECT_EQ(back.currentPlateIndex, 0);
    EXPECT_EQ(back.currentPlate(), current);
}

TEST(WorldBackLayer, ClimbingMovesEachLayerAtItsOwnPaceAndNoTileRisesAboveTheGround) {
    rig::WorldStage world;
    GameBackLayer& back = *world.back;
    back.scrollVirtical(-1000);
    // The rows follow a scroll by factors of 1, 0.3, 0.15 and 0.05, layer5 by 0.03, and layer6
    // stands still. The pursuer and the check zone move with the ground: 70 - 1000 = -930.
    EXPECT_THAT(tileHeights(back.getScenery()), testing::Pointwise(testing::FloatEq(), {-1000, -300, -150, -50}));
    EXPECT_FLOAT_EQ(back.getScenery().layer5->getPositionY(), -30);
    EXPECT_EQ(back.getScenery().layer6->getPositionY(), 0);
    EXPECT_EQ(back.pursuer->getPositionY(), -930);
    EXPECT_EQ(back.farPursuer->getPositionY(), 414);
    EXPECT_EQ(back.checkZone->getPositionY(), -930);

    // The sum is now +1000. The tile rows stop at 0, while layer5 has no such stop and reaches
    // 1000 * 0.03 = 30.
    back.scrollVirtical(2000);
    EXPECT_THAT(tileHeights(back.getScenery()), testing::Each(0));
    EXPECT_FLOAT_EQ(back.getScenery().layer5->getPositionY(), 30);
}

TEST(WorldBackLayer, ThePursuerIsLeftBehindOnlyWhileFallingOrHolding) {
    rig::WorldStage world;
    for (int step = 0; step <= 12; ++step) {
        // Put back for each step, so that the expected -10 or 0 comes from this step's scroll
        // alone.
        world.back->pursuer->setPositionX(0);
        world.back->pursuerShownStep = static_cast<PursuerStep>(step);
        world.back->scrollHorizen(-10);
        EXPECT_EQ(world.back->pursuer->getPositionX(), step == 4 || step == 9 ? -10 : 0) << step;
    }
}

TEST(WorldBackLayer, ARaceStartsOnThePartnersFloorKeptWithinTheFour) {
    rig::WorldStage world;
    // Numbers outside 1 to 4 are brought to the nearer end: 0 gives floor 1 and 9 gives floor 4.
    for (const auto& [floor, sky] :
         {std::pair{0, "s1_1_layer_06.png"}, {3, "s1_3_layer_06.png"}, {9, "s1_4_layer_06.png"}}) {
        world.startOn(floor);
        EXPECT_EQ(world.back->getScenery().layer6->getFrameName(), sky);
    }
}

TEST(WorldBackLayer, TheSceneryHasNoGapsInTheWidestView) {
    rig::WorldStage world({.window = kWidestWindow});
    for (int floor = 1; floor <= 4; ++floor) {
        world.startOn(floor);
        // Zoomed out, the window takes in more of the layer: 1137 / 0.7 is about 1624 units
        // across, which the rows and the sky have to fill.
        world.back->setScale(kSmallestZoom);
        const FloorScenery& scenery = world.back->getScenery();
        const Rect window({0, 0}, kWidestWindow);
        const Rect sky = scenery.layer6->worldBoundingBox();
        EXPECT_TRUE(sky.contains(window.origin) && sky.contains({window.maxX(), window.maxY()})) << floor;

        // 50 m/s at 30 frames a second, for long enough to recycle the slowest row.
        for (int frame = 0; frame < 400; ++frame) {
            // Checked before the scroll, so that frame 0 covers the layout as it was first made.
            // The assertion ends the test at the first gap.
            ASSERT_TRUE(std::ranges::all_of(scenery.tiles, spansWindow)) << floor << ", frame " << frame;
            world.back->scrollHorizen(-267);
        }
    }
}

TEST(WorldBackLayer, TheOldSkyFillsTheWindowWhileTheNewOneFadesIn) {
    rig::WorldStage world({.window = kWidestWindow});
    world.back->setScale(kSmallestZoom);
    world.back->addFloor(2, 900);
    // 15 frames of -60 add up to the 900 given to addFloor(), so the old sky is watched over the
    // whole change. Its top edge may not sink below the top of the window.
    for (int frame = 0; frame < 15; ++frame) {
        world.back->changeFloorVirtical(-60);
        ASSERT_GE(world.back->getScenery().layer6->worldBoundingBox().maxY(), kWidestWindow.height) << frame;
    }
}

TEST(WorldBackLayer, AFloorChangeEndsWithOnlyTheNewFloorOnItsGround) {
    rig::WorldStage world({.window = kWidestWindow});
    GameBackLayer& back = *world.back;
    back.scrollVirtical(-5800);
    // The parent is held because the sky itself is replaced when the change completes, while this
    // node is counted again after that.
    const Node& batch = *back.getScenery().layer6->getParent();
    const std::size_t spritesOfOneFloor = batch.getChildren().size();
    const auto fly = [&](int frames, float dy) {
        for (int frame = 0; frame < frames; ++frame) {
            back.changeFloorVirtical(dy);
            back.scrollHorizen(-20);
            back.changeFloorHorizen(-20);
            world.step();
        }
    };

    back.addFloor(2, 300);
    fly(5, -30);
    // During a floor change the old sky moves down with the climb, 5 * -30, although plain
    // scrolling leaves it where it is.
    EXPECT_EQ(back.getScenery().layer6->getPositionY(), -150);
    fly(35, -30);
    // 40 frames make -1200, of which 300 were the way to the new floor. The other 900 scroll its
    // rows by their usual factors: -900 for the first and -270 for the second.
    ASSERT_EQ(world.findPicture("s1_2_layer_06.png")->getPositionY(), 0);
    EXPECT_EQ(world.findPicture("s1_2_layer_06.png")->getOpacity(), engine::kOpaque);
    EXPECT_EQ(world.findPicture("s1_1_layer_03.png"), nullptr);
    EXPECT_EQ(world.findPicture("s1_2_layer_01.png")->getPositionY(), -900);
    EXPECT_FLOAT_EQ(world.findPicture("s1_2_layer_02.png")->getPositionY(), -270);
    // Goes up by 1240 from -900, more than enough to reach the ground, where the row must stop at
    // 0.
    fly(40, 31);
    EXPECT_EQ(world.findPicture("s1_2_layer_01.png")->getPositionY(), 0);

    // The second call must find nothing left to do, neither removing sprites of the new floor nor
    // adding any.
    back.changeFloorComplete();
    back.changeFloorComplete();
    EXPECT_EQ(batch.getChildren().size(), spritesOfOneFloor);
    EXPECT_EQ(back.getScenery().layer5->getFrameName(), "s1_2_layer_05.png");
    EXPECT_THAT(tileHeights(back.getScenery()), testing::Each(0));
    EXPECT_TRUE(std::ranges::all_of(back.getScenery().tiles, spansWindow));
}

/// The rows of `frame` in the baked sheet, counted from the top of its untrimmed picture, whose pixels are all opaque.
std::vector<bool> opaqueRows(std::string_view frame) {
    pugi::xml_document plist;
    plist.load_file(JOLVAK_RESOURCE_DIR "/Images/Background.plist");
    const auto field = [&](std::string_view key) {
        // In a plist a value is the sibling after its key. The path finds the frame's dictionary
        // that way, and next_sibling() then does the same for the field.
        const std::string path = fmt::format("//key[.='{}']/following-sibling::*[1]/key[.='{}']", frame, key);
        return plist.select_node(path.c_str()).node().next_sibling().child_value();
    };
    SDL_Rect place{}, trim{};
    int height = 0;
    std::sscanf(field("frame"), "{{%d,%d},{%d,%d}}", &place.x, &place.y, &place.w, &place.h);
    std::sscanf(field("sourceColorRect"), "{{%d,%d}", &trim.x, &trim.y);
    std::sscanf(field("sourceSize"), "{%*d,%d}", &height);
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface file(IMG_Load(JOLVAK_RESOURCE_DIR "/Images/Background.png"), SDL_FreeSurface);
    const Surface sheet(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    // Rows that were trimmed off the picture stay false, since nothing was baked for them.
    std::vector<bool> rows(height, false);
    for (int row = 0; row < place.h; ++row) {
        // With 32 bits a pixel the sheet can be indexed in whole pixels. For a frame at y = 100
        // with 12 rows trimmed above, sheet row 103 answers for picture row 15.
        const auto* pixels = static_cast<const std::uint32_t*>(sheet->pixels) + (place.y + row) * sheet->w + place.x;
        rows[trim.y + row] =
            std::all_of(pixels, pixels + place.w, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
    }
    return rows;
}

TEST(WorldBackLayer, WhatTheGroundCallsSolidIsOpaqueInEachFloorsPicture) {
    rig::WorldStage world;
    for (int floor = 1; floor <= 4; ++floor) {
        world.startOn(floor);
        const BackLayerSprite& ground = *world.back->getScenery().tiles[0][0];
        const std::optional<Band> solid = ground.solidRows();
        ASSERT_TRUE(solid) << floor;
        // The solid band is given in the parent's coordinates, with y upwards. The inverse brings
        // it into the picture, and subtracting from the height turns it into rows counted from the
        // top: in a picture 500 high, y = 120 is row 380.
        const engine::Affine toPicture = ground.nodeToParent().inverse();
        const float height = ground.getDisplayFrame()->getOriginalSize().height;
        const int top = static_cast<int>(std::lround(height - toPicture.apply({0, solid->high}).y));
        const int bottom = static_cast<int>(std::lround(height - toPicture.apply({0, solid->low}).y));
        const std::vector<bool> rows = opaqueRows(ground.getFrameName());
        // std::all_of() holds for an empty range, so an empty band has to fail here.
        ASSERT_LT(top, bottom) << floor;
        EXPECT_TRUE(std::all_of(rows.begin() + top, rows.begin() + bottom, std::identity())) << floor;
    }
}

TEST(WorldBackLayer, WhatAnOpaqueGroundOrSkyHidesIsNotDrawn) {
    rig::WorldStage world({.window = kWidestWindow, .pixels = true});
    GameBackLayer& back = *world.back;
    const FloorScenery& scenery = back.getScenery();
    // Reading a pixel draws a frame.
    const auto draw = [&] { world.pixelAt(0, 0); };
    draw();
    const float groundTop = scenery.tiles[0][0]->solidRows()->high;
    EXPECT_GT(groundTop, 0);
    // What lies behind the ground is cut a little below the ground's top edge: low enough to leave
    // no gap, yet by less than 10 units.
    for (const BackLayerSprite* sprite : {scenery.layer6, scenery.layer5, scenery.tiles[2][0]}) {
        EXPECT_LT(sprite->shownBand().low, groundTop);
        EXPECT_GT(sprite->shownBand().low, groundTop - 10);
    }
    EXPECT_EQ(scenery.tiles[0][0]->shownBand().low, -Band::kEndless) << "the ground itself shows whole";

    back.scrollVirtical(-1000);
    draw();
    EXPECT_LT(scenery.layer6->shownBand().low, 0) << "the ground has gone below the window";

    // The next floor fades in over the old sky, which then shows only below it.
    back.addFloor(2, 300);
    const auto nextSky = static_cast<const BackLayerSprite*>(world.findPicture("s1_2_layer_06.png"));
    world.step();
    draw();
    EXPECT_EQ(back.getScenery().layer6->shownBand().high, Band::kEndless);
    // 30 frames of -5 cover half of the 300, so the change is still under way when the new sky has
    // become opaque. From then on the old one is needed only under the new one's lower edge.
    for (int frame = 0; frame < 30; ++frame) {
        back.changeFloorVirtical(-5);
        world.step();
    }
    draw();
    ASSERT_EQ(nextSky->getOpacity(), engine::kOpaque);
    EXPECT_NEAR(back.getScenery().layer6->shownBand().high, nextSky->pictureBox().minY(), 10);
}

} // namespace
} // namespace jolvak
