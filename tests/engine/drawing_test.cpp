/*
 * Draws small scenes and checks the pixels that come out, along with the renderer's counts of draw
 * calls and pixels. All tests but two share a fixture that shows a small design area and reads
 * single points back. Reading a point has the scene drawn as it then stands, so the counts are
 * taken after such a read. Solid patches and a plain red picture make the expected colours and
 * areas exact. The occlusion test calls the cutting of boxes directly, and the last test captures
 * a mixed scene on a stage of its own.
 */
#include "engine/internal/font.h"
#include "engine/internal/occlusion.h"
#include "engine/internal/renderer.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_bar.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/pictures/render_texture.h"
#include "engine/text/label_outline.h"
#include "tests/support/stages/stage.h"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

constexpr const char* kFont = "fonts/Dorun_SemiBold.ttf";
constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kBlue{0, 0, 255};
/// In the design area of the fixture below, which is shown at twice its size.
constexpr double kPixelsPerPoint = 4;

// The box is placed by its lower left corner, unlike the sprites here, which are placed by their
// centre.
LayerColor* patch(Color3 color, Rect box, std::uint8_t opacity = kOpaque) {
    LayerColor* layer = LayerColor::create(Color4{color.r, color.g, color.b, opacity}, box.size);
    layer->setPosition(box.origin);
    return layer;
}

Sprite* redSquare() {
    // The length is given because the pixel holds zero bytes, at which a plain C string would end.
    const std::string pixel("\xff\0\0", 3);
    std::string picture = "P6 100 100 255\n";
    for (int i = 0; i < 100 * 100; ++i)
        picture += pixel;
    Sprite* sprite = Sprite::create();
    sprite->initWithTexture(Texture::decode(picture));
    return sprite;
}

/// A design area of 100 x 100 at twice its size, between bars of 100 pixels.
class Drawing : public testing::Test {
protected:
    Drawing() {
        director().setDesignResolutionSize({100, 100});
        stage.show(Scene::create());
    }

    // Turns a design point into a pixel: 100 skips the left bar, and y is flipped because pixel
    // rows count from the top. Point (10, 20) is read at pixel (120, 159), and an x below 0 lands
    // on the bar.
    Color3 at(int x, int y) { return stage.pixelAt(100 + 2 * x, 199 - 2 * y); }
    int drawCalls() {
        // The read is there for the frame it draws; without it the statistics would be those of an
        // earlier scene.
        at(0, 0);
        return Renderer::current()->statistics().drawCalls;
    }

    rig::Stage stage{{.window = {400, 200}, .pixels = true}};
};

TEST_F(Drawing, ClipsAreInDesignPointsAndNothingIsDrawnOnTheBars) {
    // Reaches from -100 to 200, over both bars, so that only the limit to the design area can keep
    // them black.
    stage.add(patch(kBlue, {-100, 0, 300, 100}));
    stage.add(patch(kRed, {0, 0, 100, 100}))->setClipRect(Rect(10, 20, 30, 30));
    // The clip covers x from 10 to 39 and y from 20 to 49; the points tested are its corners and
    // the first ones outside.
    EXPECT_EQ(at(10, 20), kRed);
    EXPECT_EQ(at(39, 49), kRed);
    EXPECT_EQ(at(9, 20), kBlue);
    EXPECT_EQ(at(39, 50), kBlue);
    EXPECT_EQ(at(-1, 50), kBlack);
}

TEST_F(Drawing, NegativeZLiesBehindAndColourPassesToChildrenOnlyWhenAsked) {
    LayerColor* parent = stage.add(patch(kRed, {0, 0, 20, 20}));
    parent->addChild(patch(kBlue, {10, 0, 20, 20}), -1);
    parent->addChild(patch(kWhite, {50, 0, 20, 20}));
    EXPECT_EQ(at(15, 5), kRed);

    // A parent that is not seen still leaves its children visible: opacity is not handed down,
    // even once colour is.
    parent->setOpacity(0);
    EXPECT_EQ(at(15, 5), kBlue);
    EXPECT_EQ(at(55, 5), kWhite);
    parent->setCascadeColorEnabled(true);
    // White multiplied by the parent's red gives red.
    EXPECT_EQ(at(55, 5), kRed);
}

TEST_F(Drawing, BlackDrawnAdditivelyIntoATextureBuildsUpAndIsPaintedOnlyWhenNeeded) {
    stage.add(patch(kWhite, {0, 0, 100, 100}));
    const Ref<Label> block = Label::create("■", kFont, 40);
    block->setColor(kBlack);
    // One pass covers 100 of 255 and would let the white through. Three add up to 300, which is
    // held at 255, so the black ends opaque.
    block->setOpacity(100);
    block->setBlend(Blend::Additive);
    block->setPosition(25, 75);
    int paintings = 0;
    const auto paint = [&](Canvas& canvas) {
        ++paintings;
        for (int pass = 0; pass < 3; ++pass)
            canvas.draw(*block);
    };
    stage.add(RenderTexture::create(winSize(), paint))->setPosition(winCentre());

    EXPECT_EQ(at(25, 75), kBlack);
    EXPECT_EQ(at(25, 25), kWhite);
    // Two points have been read, each from a frame of its own, yet the texture was painted once.
    EXPECT_EQ(paintings, 1);

    // The texture's content goes with the device, so the next frame has to call the painter again.
    Renderer::current()->loseDevice();
    EXPECT_EQ(at(25, 75), kBlack);
    EXPECT_EQ(paintings, 2);
}

TEST_F(Drawing, AnOutlineMatchesTheLabelStampedRoundACircleByTheDevice) {
    constexpr float kWidth = 2;
    constexpr Color3 kInk{200, 60, 30};
    constexpr std::uint8_t kInkOpacity = 180;
    constexpr Vec2 kMine{25, 50};
    constexpr Vec2 kDevices{75, 50};
    stage.add(patch({90, 120, 150}, {0, 0, 100, 100}));
    const Ref<Label> text = Label::create("山Ag", kFont, 12);
    stage.add(LabelOutline::create(text.get(), kWidth, kInk, kInkOpacity))->setPosition(kMine);

    // The same stamps, drawn additively by the device.
    text->setColor(kInk);
    text->setOpacity(kInkOpacity);
    text->setBlend(Blend::Additive);
    // Leaves room for the stamps, which reach one outline width beyond the label on every side.
    const Size size{text->getWidth() + 2 * kWidth, text->getHeight() + 2 * kWidth};
    const auto paint = [&](Canvas& canvas) {
        for (int k = 0; k < LabelOutline::kStamps; ++k) {
            // The first stamp lies straight up, as the sine is used for x and the cosine for y.
            const double angle = 2 * std::numbers::pi * k / LabelOutline::kStamps;
            text->setPosition(text->getContentSize().centre() + Vec2(kWidth, kWidth) +
                              Vec2(std::sin(angle), std::cos(angle)) * kWidth);
            canvas.draw(*text);
        }
    };
    stage.add(RenderTexture::create(size, paint))->setPosition(kDevices);

    constexpr int kLeeway = 1;
    int inked = 0;
    // Three rows are compared, pixel by pixel: half a point is one pixel at twice the size. The
    // two pictures are 50 points apart, a whole number of pixels, so both are cut to whole pixels
    // alike.
    for (const float up : {-3.0f, 0.0f, 2.5f}) {
        for (float across = -size.width / 2; across < size.width / 2; across += 0.5f) {
            const auto pixel = [&](Vec2 centre) {
                return stage.pixelAt(100 + static_cast<int>(2 * (centre.x + across)),
                                     199 - static_cast<int>(2 * (centre.y + up)));
            };
            const Color3 mine = pixel(kMine);
            const Color3 devices = pixel(kDevices);
            EXPECT_NEAR(mine.r, devices.r, kLeeway) << across << ", " << up;
            EXPECT_NEAR(mine.g, devices.g, kLeeway) << across << ", " << up;
            EXPECT_NEAR(mine.b, devices.b, kLeeway) << across << ", " << up;
            // The backdrop has a red of 90 and the ink one of 200, so more than 120 means ink.
            // Without this count, two empty pictures would pass as equal.
            inked += mine.r > 120 ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 10);
}

TEST_F(Drawing, AMarkIsDrawnOnItsLetterAndAsTheLetterWithTheMarkWhereThereIsOne) {
    struct Box {
        // Starts inside out, so the first lit pixel sets all four sides and a box without one
        // keeps its right below its left.
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    };
    constexpr float kSize = 60;
    Font& font = *Font::named(kFont);
    // Draws the first line of the text at a fixed place, so that the results of two calls can be
    // compared pixel by pixel, and returns the line's width with it.
    const auto draw = [&](std::string_view text) {
        const std::vector<TextLine> lines = font.breakLines(text, kSize, 0);
        Coverage drawn{200, 100, std::vector<std::uint8_t>(200 * 100)};
        font.drawLine(drawn, lines.at(0), 10, 80, kSize);
        return std::pair(drawn, lines.at(0).width);
    };
    // What is lit in `drawn` and not in `under`.
    const auto inkBox = [](const Coverage& drawn, const Coverage& under) {
        Box box;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y * drawn.width + x);
                // Half coverage is the limit, so faint edge pixels do not widen the box.
                if (drawn.alpha[at] >= 128 && under.alpha[at] < 128)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                           std::max(box.bottom, y)};
            }
        }
        return box;
    };
    // The font has the first two letters composed, and r with a caron only apart.
    const std::pair<const char*, const char*> alike[] = {
        {"ke\u0301", "k\u00e9"}, {"E\u0301", "\u00c9"}, {"r\u030c", "\u0159"}};
    for (const auto& [combined, composed] : alike)
        EXPECT_EQ(draw(combined).first.alpha, draw(composed).first.alpha) << combined;

    // No letter with the mark in Unicode (x with an acute), or none in the font (c with a caron): the mark, of no
    // width, goes over the letter and clear of it.
    for (const auto& [bare, combined] : {std::pair("x", "x\u0301"), std::pair("c", "c\u030c")}) {
        const auto [letter, letterWidth] = draw(bare);
        const auto [marked, markedWidth] = draw(combined);
        EXPECT_EQ(markedWidth, letterWidth) << combined;
        // Compared with an empty picture, the whole letter counts; the next box holds only what
        // the mark has added.
        const Box box = inkBox(letter, Coverage{200, 100, std::vector<std::uint8_t>(200 * 100)});
        const Box mark = inkBox(marked, letter);
        // An inverted box means that no mark was drawn, and the checks below would compare
        // nonsense.
        ASSERT_GE(mark.right, mark.left) << combined;
        // Centred on the letter, to a pixel or two of rounding.
        EXPECT_NEAR(mark.left + mark.right, box.left + box.right, 4) << combined;
        // Rows count downwards, so a smaller number is higher up. The sums above are twice the
        // centres, which makes the leeway of 4 two pixels.
        EXPECT_LT(mark.bottom, box.top) << combined;
        EXPECT_GE(mark.top, 0) << combined;
    }
}

TEST_F(Drawing, NeighboursOfOneTextureShareADrawCallAndWhatIsOutOfSightCostsNone) {
    for (int i = 0; i < 20; ++i) {
        // The blend changes from one sprite to the next and must not split the batch.
        stage.add(Sprite::create("loading_flower.png"))->setBlend(i % 2 ? Blend::Additive : Blend::Normal);
        // Starts at pixel 500 of a window 400 wide. Were it drawn, it would come between the
        // sprites.
        stage.add(patch(kRed, {200, 0, 10, 10}));
    }
    for (int i = 0; i < 20; ++i)
        stage.add(Label::create(std::to_string(i), kFont, 10));
    // One call for the sprites and one for the labels.
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Drawing, AFrameInPiecesDrawsThemAloneInOneCall) {
    stage.add(patch(kBlue, {0, 0, 100, 100}));
    const Rect whole{0, 0, 100, 100};
    Sprite* sprite = stage.add(Sprite::create());
    // The pieces are measured from the lower left corner: one fills 0 to 30 both ways, the other
    // 60 to 100. The texture is red all over, so blue at a point shows that no piece was drawn
    // there.
    sprite->setDisplayFrame(makeRef<SpriteFrame>("pieces", redSquare()->getTexture(), whole, whole, whole.size,
                                                 std::vector<Rect>{{0, 0, 30, 30}, {60, 60, 40, 40}}));
    sprite->setPosition(winCentre());
    EXPECT_EQ(at(10, 10), kRed);
    EXPECT_EQ(at(80, 80), kRed);
    EXPECT_EQ(at(45, 45), kBlue);
    EXPECT_EQ(at(10, 80), kBlue);
    // The backdrop and the two pieces make 12500 square points, or 50000 pixels.
    EXPECT_EQ(Renderer::current()->statistics().pixels, kPixelsPerPoint * (100 * 100 + 30 * 30 + 40 * 40));
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Drawing, AProgressBarShowsItsShareFromTheMidpointOn) {
    stage.add(patch(kBlue, {0, 0, 100, 100}));
    ProgressBar* bar = stage.add(ProgressBar::create(redSquare()));
    bar->setPosition(winCentre());
    bar->setPercentage(25);
    // A quarter of 100 points from the left edge, which is where the bar starts by default, covers
    // x from 0 to 24.
    EXPECT_EQ(at(24, 50), kRed);
    EXPECT_EQ(at(25, 50), kBlue);

    // Now the bar grows downwards from the top edge and keeps its full width, as the change rate
    // is 0 across: a quarter covers y from 75 to 99.
    bar->setMidpoint({0.5f, 1});
    bar->setBarChangeRate({0, 1});
    EXPECT_EQ(at(90, 75), kRed);
    EXPECT_EQ(at(90, 74), kBlue);
}

TEST_F(Drawing, AQuadJoinsAnEarlierBatchOnlyPastWhatItDoesNotTouch) {
    for (int row = 0; row < 4; ++row) {
        // The patches are 20 high at steps of 25, so a patch touches no label of an earlier row.
        // It can therefore join the first patch's batch although labels were added in between.
        stage.add(patch(kBlue, {0, 25 * row, 100, 20}));
        stage.add(Label::create("■", kFont, 10))->setPosition({50, 25 * row + 10});
    }
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(at(50, 10), kWhite);

    // This one lies over the lowest label. Joining the earlier patches would put it under the
    // letter, so it costs a third call.
    stage.add(patch(kRed, {40, 0, 20, 20}));
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_EQ(at(50, 10), kRed);
}

TEST_F(Drawing, ANineSliceLeavesOutOnlyAMiddleThatIsWhollyTransparent) {
    // The panel is 90 x 90 with a rim of 20: its middle is 50 x 50 of the design area.
    constexpr double kRimArea = 90 * 90 - 50 * 50;
    stage.loadSheets({"SystemPopUp"});
    stage.add(patch(kBlue, {0, 0, 100, 100}));
    const auto pixelsDrawn = [&] {
        at(0, 0);
        return Renderer::current()->statistics().pixels;
    };
    // Taken before the panel is added, so that the difference below is the panel's own cost.
    const double behind = pixelsDrawn();
    const double pixelsPerArea = behind / (100 * 100);

    Scale9Sprite* panel =
        stage.add(Scale9Sprite::createWithSpriteFrameName("ui_hud_box_05.png", {90, 90}, {20, 20, 20, 20}));
    panel->setPosition(winCentre());
    // The rim is 8100 - 2500 = 5600 square points; drawing the middle as well would exceed it.
    EXPECT_LE(pixelsDrawn() - behind, kRimArea * pixelsPerArea);
    EXPECT_EQ(at(50, 50), kBlue);
    // The panel starts at 5, so 21 is still in the rim: the art is transparent there, though that
    // slice may be drawn.
    EXPECT_EQ(at(21, 50), kBlue);
    EXPECT_NE(at(6, 50), kBlue);

    // The other frame has a middle that shows, and changing the frame must bring it back.
    panel->setSpriteFrame("ui_hud_box_07.png");
    EXPECT_NE(at(50, 50), kBlue);
}

TEST_F(Drawing, AnOpaqueQuadHidesWhatLiesBehindItAndATranslucentOneDoesNot) {
    const auto pixelsDrawn = [&] {
        at(0, 0);
        return Renderer::current()->statistics().pixels / kPixelsPerPoint;
    };
    stage.add(patch(kBlue, {0, 0, 100, 100}));
    stage.add(patch(kRed, {40, 40, 10, 10}));
    LayerColor* front = stage.add(patch(kRed, {25, 25, 50, 50}));
    // The blue loses the 50 x 50 under the front, and the front adds the same again, so the sum is
    // that of the blue alone.
    EXPECT_EQ(pixelsDrawn(), 100 * 100) << "the small patch is left out, and the blue around the front";
    // The first points outside the front on its four sides, then two far corners. A cut that is
    // one point too wide would leave a gap here.
    for (const auto& [x, y] : {std::pair{24, 50}, {75, 50}, {50, 24}, {50, 75}, {0, 0}, {99, 99}})
        EXPECT_EQ(at(x, y), kBlue) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{25, 25}, {74, 74}, {50, 50}})
        EXPECT_EQ(at(x, y), kRed) << x << ", " << y;

    front->setOpacity(200);
    EXPECT_EQ(pixelsDrawn(), 100 * 100 + 10 * 10 + 50 * 50);
    front->setOpacity(kOpaque);
    front->setRotation(10);
    EXPECT_GT(pixelsDrawn(), 100 * 100 + 50 * 50) << "a turned quad hides nothing";
    front->setRotation(0);
    // The front now covers x from 50 to 75 only, while the small patch ends at 50 and comes back
    // in full.
    front->setClipRect(Rect(50, 25, 25, 50));
    EXPECT_EQ(pixelsDrawn(), 100 * 100 + 10 * 10) << "only where it is drawn";
}

TEST_F(Drawing, ANineSliceWithAnOpaqueMiddleHidesWhatLiesBehindItUnchanged) {
    stage.loadSheets({"SystemPopUp"});
    LayerColor* behind = stage.add(patch(kBlue, {0, 0, 100, 100}));
    Scale9Sprite* panel =
        stage.add(Scale9Sprite::createWithSpriteFrameName("ui_hud_box_07.png", {90, 90}, {20, 20, 20, 20}));
    panel->setPosition(winCentre());
    const auto pixelsDrawn = [&] {
        at(0, 0);
        return Renderer::current()->statistics().pixels;
    };
    // Turned by a hair, the patch behind is drawn whole and looks the same: what the panel must show over it.
    constexpr float kHairDegrees = 1e-4f;
    behind->setRotation(kHairDegrees);
    // Across the middle, and through the corners, where the rim is not opaque.
    const auto line = [&] {
        std::vector<std::pair<Color3, Color3>> colours;
        for (int x = 0; x < 100; ++x)
            colours.emplace_back(at(x, 50), at(x, x));
        return colours;
    };
    const auto seen = line();
    const double whole = pixelsDrawn();
    behind->setRotation(0);
    const double drawn = pixelsDrawn();
    // The middle is 50 x 50; asking for a saving of 40 x 40 leaves room for a cover somewhat
    // smaller than that.
    EXPECT_LT(drawn, whole - 40 * 40 * kPixelsPerPoint);

    // Behind a translucent panel the same layers are drawn whole.
    panel->setOpacity(kOpaque - 1);
    EXPECT_LT(drawn, pixelsDrawn() - 40 * 40 * kPixelsPerPoint);
    panel->setOpacity(kOpaque);
    // The panel is opaque again and the patch upright, so this is the frame drawn with the cut.
    EXPECT_EQ(line(), seen);
}

TEST(Occlusion, CutsAnUprightBoxIntoWhatNoCoverHides) {
    // The sums can be compared exactly: they are whole numbers small enough for a float to hold.
    const auto area = [](std::span<const Rect> parts) {
        float sum = 0;
        for (const Rect& part : parts)
            sum += part.area();
        return sum;
    };
    // The box to be drawn, whether it is upright, and the number and total area of the parts that
    // must remain.
    struct Case {
        Rect shown;
        bool upright;
        std::size_t parts;
        float area;
    };
    Occlusion occlusion;
    // Covers 100 to 300 both ways. The box over its corner, from 50 to 150, thus loses 50 x 50 and
    // keeps 7500 in two parts.
    occlusion.add({100, 100, 200, 200});
    occlusion.add({0, 0, 10, 10}); // too small to count
    for (const Case& c : std::initializer_list<Case>{
             {{0, 0, 400, 400}, true, 4, 400 * 400 - 200 * 200}, // around the cover
             {{0, 150, 400, 50}, true, 2, 200 * 50},             // on either side
             {{50, 50, 100, 100}, true, 2, 100 * 100 - 50 * 50}, // over one corner
             {{120, 120, 50, 50}, true, 0, 0},                   // hidden
             {{120, 120, 50, 50}, false, 0, 0},                  // hidden, though turned
             {{0, 0, 400, 400}, false, 1, 400 * 400},            // a turned quad is drawn whole or not at all
             {{295, 100, 10, 200}, true, 1, 10 * 200},           // a cut would spare too little
             {{0, 0, 8, 8}, true, 1, 8 * 8},
         }) {
        const std::span<const Rect> parts = occlusion.visibleParts(c.shown, c.upright);
        EXPECT_EQ(parts.size(), c.parts) << c.shown.minX() << ", " << c.shown.minY();
        EXPECT_EQ(area(parts), c.area) << c.shown.minX() << ", " << c.shown.minY();
    }
}

TEST_F(Drawing, IdleTexturesMakeRoomAndComeBackAsTheyWere) {
    const auto show = [&](const std::string& file) {
        // Only one picture is in the scene at a time, so the one before becomes idle.
        stage.scene().removeAllChildren();
        stage.add(Sprite::create(file));
        return at(30, 30);
    };
    const Color3 before = show("loading_01.png");
    std::int64_t drawn = 0;
    for (const char* sheet : {"Background", "Menus", "GameTutorial", "Shops", "GamePopup", "Pet", "Events", "Hero04",
                              "Hero05", "StoryTelling", "Plates", "NewMainUi"}) {
        const std::string file = std::string(sheet) + ".png";
        show(file);
        // Four bytes to a pixel, as the device's budget counts them.
        const Size size = textureCache().addImage(file)->getSize();
        drawn += static_cast<std::int64_t>(size.width * size.height) * 4;
        EXPECT_LE(Texture::deviceBytes(), Texture::kDeviceBudget);
        for (int frame = 0; frame < 10; ++frame)
            at(0, 0);
    }
    // Had all the sheets fitted together, nothing would have been dropped and the last check would
    // prove nothing.
    ASSERT_GT(drawn, Texture::kDeviceBudget);
    // Black would also be read where nothing was drawn, and would then match a picture that never
    // came back.
    EXPECT_NE(before, kBlack);
    EXPECT_EQ(show("loading_01.png"), before);
}

TEST_F(Drawing, APreparedTextureArrivesInStepsAndTakesNoRoomFromWhatIsInUse) {
    // Red above, blue below, in more bands than one step uploads.
    const auto row = [](std::string_view pixel) {
        std::string line;
        for (int i = 0; i < 100; ++i)
            line += pixel;
        return line;
    };
    std::string picture = "P6 100 1024 255\n";
    for (int y = 0; y < 1024; ++y)
        picture += row(y < 512 ? std::string_view("\xff\0\0", 3) : std::string_view("\0\0\xff", 3));
    const Ref<Texture> tall = Texture::decode(picture);
    const std::int64_t before = Texture::deviceBytes();
    EXPECT_FALSE(tall->prepare());
    // Room for the whole picture is taken at the first step, though its rows are still arriving.
    EXPECT_EQ(Texture::deviceBytes(), before + 100 * 1024 * 4);
    EXPECT_FALSE(tall->prepare());

    // Drawn half way, it is whole.
    Sprite* sprite = stage.add(Sprite::create());
    sprite->initWithTexture(tall);
    sprite->setPosition({50, 50});
    // Makes the picture about 92 points high, from 4 to 96, with the change from red to blue at
    // 50.
    sprite->setScale(0.09f);
    EXPECT_EQ(at(50, 80), kRed);
    EXPECT_EQ(at(50, 20), kBlue);
    EXPECT_TRUE(tall->prepare());

    std::vector<std::string> shown;
    float x = 5;
    for (const char* sheet :
         {"Background", "Menus", "GameTutorial", "Shops", "StoryTelling", "Pet", "Events", "Hero04"}) {
        shown.push_back(std::string(sheet) + ".png");
        // All eight stay in the scene, side by side from x = 15 to 85, so none of them is idle and
        // may make room.
        Sprite* part = stage.add(Sprite::create(shown.back()));
        part->setScale(0.02f);
        part->setPosition({x += 10, 50});
    }
    at(0, 0);
    const std::int64_t inUse = Texture::deviceBytes();
    Texture* waiting = textureCache().addImage("Hero05.png");
    // The next picture must not fit beside those in use, or its refusal below would show nothing.
    ASSERT_GT(inUse + waiting->getSize().width * waiting->getSize().height * 4, Texture::kDeviceBudget);
    EXPECT_FALSE(waiting->prepare());
    // The waiting picture has taken no room.
    EXPECT_LE(Texture::deviceBytes(), inUse);
}

TEST(EngineScreens, Sampler) {
    rig::Stage stage;
    stage.loadSheets({"Title", "FX_Common"});
    stage.add(LayerColor::create(Color4{0x43, 0x30, 0x7f, kOpaque}));
    Node* panel =
        stage.add(Scale9Sprite::createWithSpriteFrameName("title_hud_box_01.png", {520, 360}, {36, 36, 36, 36}));
    panel->setPosition(320, 400);
    panel->addChildAt(
        Label::create("连续正确十回时发动，跳得更高更远。\n자랑하기 Hopping 1,234", kFont, 30, Size{440, 0}),
        {260, 260});

    Node* clipped = panel->addChildAt(Label::create("剪裁剪裁剪裁", kFont, 90), {260, 110});
    // The clip is given in the label's own coordinates and cuts into its letters.
    clipped->setLocalClipRect(Rect(45, 30, 450, 100));
    clipped->setColor({0xff, 0xc9, 0x3c});

    for (int i = 1; i <= 4; ++i) {
        ProgressBar* bar = stage.add(ProgressBar::create(Sprite::create("loading_flower.png")));
        bar->setPosition(100.0f * static_cast<float>(i), 130);
        bar->setPercentage(25.0f * static_cast<float>(i));
    }
    ParticleSystem* sparks = stage.add(ParticleSystem::create("Images/particle_big_jump.plist"));
    // The emitter moves for the half second that the stage runs, so the particles are spread along
    // its path.
    sparks->runAction(act::sequence({act::place({650, 150}), act::moveBy(0.5f, {200, 350})}));
    stage.run(0.5f);
    EXPECT_GT(sparks->getParticleCount(), 0);
    stage.capture("engine-sampler");
}

} // namespace
} // namespace engine
