/*
 * Tests choosing a profile picture: which pictures an owned hero opens, which touches count as a
 * choice, and whether the choice is kept. The choice is read back as the count of the ProfileImage
 * item, so the tests see the stored value and not just the grid's marking.
 */
#include "state/items/item_codes.h"
#include "tests/support/game.h"
#include "ui/layout.h"
#include "ui/lists/clipped_grid.h"
#include "ui/text/frame_names.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

class PictureChooser : public testing::Test {
protected:
    void open() {
        game.pressPicture("main_ui_btn_01.png");
        game.pressText("简 介");
        // The chooser opens from the current picture, so the frame to press depends on the choice
        // so far.
        game.pressPicture(profileFrame(chosen()));
    }
    ClippedGrid& grid() const { return *game.find<ClippedGrid>(); }
    // Pictures count from 1 and cells from 0, which is why choosing picture 10 later gives
    // selection 9.
    const Node* picture(int number) const { return grid().getCell(number - 1); }
    int chosen() const { return game.count(item::ProfileImage); }
    void scrollToEnd() { game.drag(picture(9)->worldBoundingBox().centre(), picture(1)->worldBoundingBox().centre()); }

    rig::Game game;
};

TEST_F(PictureChooser, OnlyOwnedHeroesRowsAreOpenAndTheChoiceSurvivesARestart) {
    game.login({{item::heroCode(3), 1}});
    open();
    // Owning hero 3 opens picture 10 but not 7, which fits rows of four: 7 lies in the second row
    // and 10 in the third.
    EXPECT_EQ(picture(7)->getColor(), kGreyedOut);
    game.press(picture(7));
    EXPECT_EQ(chosen(), 1);
    game.press(picture(10));
    EXPECT_EQ(chosen(), 10);

    game.restart();
    EXPECT_EQ(chosen(), 10);
    open();
    EXPECT_EQ(grid().getSelection(), 9);
}

TEST_F(PictureChooser, NeitherADragNorATapOnAClippedPartChooses) {
    // Pictures 9 and 13 belong to owned heroes, so neither touch is refused for a locked picture;
    // the drag and the clipping must do it.
    game.login({{item::heroCode(3), 1}, {item::heroCode(4), 1}, {item::heroCode(5), 1}});
    open();
    const Rect halfHidden = picture(13)->worldBoundingBox();
    game.tap(Vec2(halfHidden.centre().x, halfHidden.minY() + 5));
    game.settle();
    scrollToEnd();
    game.settle();
    EXPECT_EQ(chosen(), 1);

    game.press(picture(20));
    EXPECT_EQ(chosen(), 20);
}

class PictureChooserScreens : public PictureChooser {};

TEST_F(PictureChooserScreens, ScrolledToItsEnd) {
    game.login({{item::heroCode(3), 1}, {item::heroCode(5), 1}});
    open();
    scrollToEnd();
    game.press(picture(18));
    game.capture("picture-chooser-end");
}

} // namespace
} // namespace jolvak
