/*
 * Drives two prize popups: a belt of icons that must keep its window filled as it scrolls, and a
 * reel pulled by a lever that reports its prize through a callback. The tests compare sprite
 * positions with what the window should show and with the prize delivered.
 */
#include "run_view/popups/couple_box.h"
#include "run_view/popups/last_chance_popup.h"
#include "tests/run_view/hud/hud_stage.h"

#include <set>

namespace jolvak {
namespace {

using LastChanceBelt = HudStage;

TEST_F(LastChanceBelt, NeverShowsAGapAndBringsEveryPrizeToWhereTheRunBrakes) {
    auto* popup = stage.add(Pop_LastChanceSprite::create());
    const float centre = engine::winCentre().x;
    const float width = popup->iconOf(0)->getWidth();
    std::set<int> offered;
    for (int frame = 0; frame < 200; ++frame) {
        popup->scrollClipping(-800.f / 60);
        std::set<float> places;
        for (int prize = 0; prize < LastChanceClipping::kPrizeCount; ++prize) {
            const float x = popup->iconOf(prize)->getPositionX();
            places.insert(x);
            if (x >= centre && x <= centre + 2 * width)
                offered.insert(prize);
        }
        // The set is sorted, so its ends are the outermost icons. Positions are taken as icon
        // centres, hence the half width added on each side before comparing with the window's
        // edges, 339 from the centre.
        ASSERT_NEAR(*places.rbegin() - *places.begin(), 5 * width, 0.1);
        ASSERT_LE(*places.begin() - width / 2, centre - 339);
        ASSERT_GE(*places.rbegin() + width / 2, centre + 339);
    }
    EXPECT_EQ(std::ssize(offered), LastChanceClipping::kPrizeCount);
}

class CoupleBox : public HudStage {
protected:
    CoupleBox() { box->setPopup(); }

    void pullLever(float distance) {
        const Vec2 knob = stage.findPicture("slot_ui_slotbar_01.png")->getPosition();
        stage.drag(knob, knob - Vec2{0, distance});
    }

    std::vector<int> prizes;
    GameCoupleBoxLayer* box = stage.add(GameCoupleBoxLayer::create([this](int prize) { prizes.push_back(prize); }));
};

TEST_F(CoupleBox, ShortPullSpringsBack) {
    const Node* reel = stage.findPicture("slot_ui_item_01.png");
    const float rest = reel->getPositionY();
    pullLever(100);
    // Shows that the drag did move the reel; otherwise the return to rest would also pass for a
    // pull that did nothing.
    EXPECT_GT(reel->getPositionY(), rest);
    stage.run(0.2f);
    EXPECT_NEAR(reel->getPositionY(), rest, 0.01);
    EXPECT_FALSE(stage.heard("sound/slot_scrolling_01.mp3"));
}

TEST_F(CoupleBox, LongPullDeliversThePrizeInTheWindowAndLetsTouchesThrough) {
    struct Below : Layer {
        void ccTouchesBegan(const Touch&) override { ++touches; }
        int touches = 0;
    };
    Below* below = stage.add(engine::makeRef<Below>().get());
    below->setTouchEnabled(true);

    const Node* reelWindow = stage.find<GameCoupleBoxCliping>();
    pullLever(400);
    stage.run(1);
    // Pulls again while the first spin is under way; the single prize below shows that this one is
    // ignored.
    pullLever(400);
    ASSERT_TRUE(stage.runUntil([&] { return box->isEventComplete; }, 8));
    EXPECT_EQ(below->touches, 0);
    ASSERT_EQ(prizes.size(), 1u);

    std::string inWindow;
    for (Node* part : reelWindow->getChildren())
        if (std::abs(part->getPositionY() - 0.49f * reelWindow->getHeight()) < 0.1f)
            inWindow = static_cast<Sprite*>(part)->getFrameName();
    // Prizes count from 0 and frames from 01, so prize 0 is slot_ui_item_01.png. If no part rests
    // at the window's mark, inWindow stays empty and the check fails.
    EXPECT_EQ(inWindow, fmt::format("slot_ui_item_{:02}.png", prizes[0] + 1));

    EXPECT_FALSE(box->isVisible());
    stage.tap(engine::winCentre());
    EXPECT_EQ(below->touches, 1);
}

} // namespace
} // namespace jolvak
