/*
 * Checks how textures, frames, labels and sounds are looked up, cached and measured, using the
 * real files of the game. The stage supplies the running scene and the frames, and it collects
 * reports of missing resources, which a test takes from it with takeMissing().
 */
#include "engine/nodes/particle_system.h"
#include "engine/nodes/progress_bar.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/platform/audio.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

constexpr const char* kFont = "fonts/Dorun_SemiBold.ttf";

class Resources : public testing::Test {
protected:
    rig::Stage stage;
};

TEST_F(Resources, BothNamesOfAPictureAreOneTextureWhichASpriteKeepsThroughAPurge) {
    const Sprite* sprite = stage.add(Sprite::create("loading_flower.png"));
    // The bare name and the name with its folder have to lead to the same cached object, not to
    // two copies.
    EXPECT_EQ(textureCache().addImage("Images/loading_flower.png"), sprite->getTexture());

    // Removing names that were not loaded must do nothing.
    frameCache().removeSpriteFramesFromFile("unknown.plist");
    frameCache().removeSpriteFrameByName("unknown.png");
    textureCache().removeAllTextures();
    // The cache has let go of the texture, so it is the sprite's hold on it that keeps this
    // pointer valid.
    EXPECT_EQ(sprite->getTexture()->getSize(), sprite->getContentSize());
}

TEST_F(Resources, WhatIsMissingIsReportedOnceAndDoesNoHarm) {
    // Each round misses five things: a picture, a frame, a particle file, a character in the font
    // and a sound. Ten misses must give five reports; "no.png" counts twice, as a file and as a
    // frame.
    for (int round = 0; round < 2; ++round) {
        stage.add(Sprite::create("no.png"));
        stage.add(Sprite::createWithSpriteFrameName("no.png"));
        stage.add(ParticleSystem::create("no.plist"));
        stage.add(Label::create("\U0001F9DB", kFont, 20));
        audio::playEffect("no.wav");
        stage.step();
    }
    EXPECT_THAT(stage.takeMissing(), testing::SizeIs(5));
}

TEST_F(Resources, AnAsynchronousLoadCallsBackOnceAndLaterWhetherNewCachedOrMissing) {
    std::vector<bool> found;
    for (const char* file : {"loading_flower.png", "loading_flower.png", "no.png"})
        textureCache().addImageAsync(file, nullptr, [&](Texture* texture) { found.push_back(texture != nullptr); });
    // Even a picture that is already cached may not call back from inside the request.
    EXPECT_THAT(found, testing::IsEmpty());
    stage.run(1);
    EXPECT_THAT(found, testing::ElementsAre(true, true, false));
    // The missing picture is intended here, so its report is taken off the stage.
    stage.takeMissing();
}

TEST_F(Resources, ANewFrameResizesASpriteButNotANineSlice) {
    stage.loadSheets({"FontRankingNumber"});
    SpriteFrame* digit = frameCache().spriteFrameByName("main_ui_rank_num_1.png");
    Sprite* sprite = Sprite::create("loading_flower.png");
    Scale9Sprite* nineSlice = Scale9Sprite::create("loading_flower.png");
    // An explicit size that differs from the frame's, so that a resize by setSpriteFrame() would
    // show.
    nineSlice->setPreferredSize({300, 200});

    sprite->setDisplayFrame(digit);
    nineSlice->setSpriteFrame(digit);
    EXPECT_EQ(sprite->getContentSize(), digit->getOriginalSize());
    EXPECT_EQ(nineSlice->getContentSize(), Size(300, 200));
}

TEST_F(Resources, LabelsAreAsHighAsTheirLines) {
    // Characters are 20 wide at this size, so a width of 45 holds two and five characters need
    // three lines, 72 high. A final line feed opens another line, and an empty text still has one.
    // "一二三。" would need 80, yet stays on one line of 65 because a full stop may not start the
    // next.
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {{"", 0, 1},          {"一\n二\n", 0, 3},          {"一二三四五", 45, 3},
                 {"一二三。", 65, 1}, {"hopping vampire", 100, 2}, {"자랑하기", 0, 1}};
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(Label::create(text, kFont, 20, Size{width, 0})->getHeight(), 24 * lines) << text;
    EXPECT_EQ(Label::create("一二三", kFont, 20)->getWidth(), 60);
}

TEST_F(Resources, AProgressBarStaysWithinItsRange) {
    ProgressBar* bar = ProgressBar::create(Sprite::create("loading_flower.png"));
    // Below, inside and above the range of 0 to 100: the outer values are moved to the nearest
    // end.
    for (const auto& [given, kept] : {std::pair(-5.0f, 0.0f), {42.5f, 42.5f}, {250.0f, 100.0f}}) {
        bar->setPercentage(given);
        EXPECT_EQ(bar->getPercentage(), kept);
    }
}

} // namespace
} // namespace engine
