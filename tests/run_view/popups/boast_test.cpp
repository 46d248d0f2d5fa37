/*
 * Checks the list where a player boasts to friends: its popup, its scrolling, its buttons and a
 * layer that shows many friends in few rows. fling() scrolls the list and lets it coast to rest,
 * and heightOf() then finds a row by its rank and measures it from the window's centre.
 */
#include "run_view/popups/boast/proud_clipping.h"
#include "run_view/popups/boast/proud_popup.h"
#include "run_view/popups/game_popup_layer.h"
#include "tests/run_view/hud/hud_stage.h"

namespace jolvak {
namespace {

class BoastList : public HudStage {
protected:
    ProudClipping* addList(int friends) {
        List<ProudUser> entries;
        for (int rank = 1; rank <= friends; ++rank)
            entries.emplace_back(ProudUser::create(rank, "1", fmt::format("第{}位", rank), 1000));
        auto* list = stage.add(ProudClipping::create());
        list->setUserList(entries);
        return list;
    }

    void fling(ProudClipping* list, float speed) {
        list->scrollVirtical(speed);
        list->autoScrollVirtical();
        // Three seconds leave the list time to coast to its end and settle.
        stage.run(3);
    }

    /// Of the row's centre, from the window's.
    float heightOf(int rank) const {
        const Node* row = stage.find([rank](Node& node) {
            const auto* bar = dynamic_cast<ProudBar*>(&node);
            return bar && bar->getRank() == rank;
        });
        // NAN is near to nothing, so a missing row fails the check instead of passing by chance.
        return row ? row->getPositionY() - engine::winCentre().y : NAN;
    }
};

TEST_F(BoastList, PopupIsMadeOnceAndHidesWithTheLayer) {
    auto* popups = stage.add(GamePopupLayer::create());
    EXPECT_FALSE(popups->proudVisibleCheck());
    popups->createProudPopup();
    const Pop_ProudSprite* first = popups->proudPopup;
    popups->hide();
    EXPECT_FALSE(popups->proudVisibleCheck());
    // After the layer was hidden, the second call must show the same popup again and not build
    // another.
    popups->createProudPopup();
    EXPECT_TRUE(popups->proudVisibleCheck());
    EXPECT_EQ(popups->proudPopup, first);
}

TEST_F(BoastList, CoastsToEitherEndWithItsRowsInOrder) {
    ProudClipping* list = addList(25);
    fling(list, 120);
    EXPECT_NEAR(heightOf(25), -188, 0.1);
    // Rows are 84 apart. With rank 25 resting at -188, rank 21 stands four rows higher, at -188 +
    // 336 = 148.
    EXPECT_NEAR(heightOf(21), -188 + 4 * 84, 0.1);
    fling(list, -120);
    EXPECT_NEAR(heightOf(1), 170, 0.1);
    EXPECT_NEAR(heightOf(10), 170 - 9 * 84, 0.1);
}

TEST_F(BoastList, ShortListRestsAtTheTopAndTakesOneBoast) {
    ProudClipping* list = addList(2);
    // Two rows do not fill the view, so even a fling towards the end lets them settle at the top.
    fling(list, 60);
    EXPECT_NEAR(heightOf(1), 170, 0.1);

    const Vec2 button = stage.findPicture("game_ui_pop_proud_btn_01.png")->worldBoundingBox().centre();
    // 300 to the left of the button is a miss, though it is at the same height.
    EXPECT_EQ(list->isTouchProud(button - Vec2{300, 0}), ProudBar::kNoRank);
    EXPECT_EQ(list->isTouchProud(button), 2);
    stage.run(0.3f);
    // Once rank 2 has been boasted to, the same spot gives no rank any more.
    EXPECT_EQ(list->isTouchProud(button), ProudBar::kNoRank);
}

TEST_F(BoastList, SevenRowsShowTenFriendsAsTheyAreDragged) {
    struct TenFriends : ProudClippingScroll {
        void addArray(int /*count*/) override {
            // Goes on from the entries already there and stops at ten, whatever count is asked
            // for, so a repeated call adds nothing.
            for (int rank = static_cast<int>(data.size()) + 1; rank <= 10; ++rank)
                data.emplace_back(ProudUser::create(rank, "1", fmt::format("第{}位", rank), 1000));
        }
    };
    TenFriends* list = stage.add(engine::makeRef<TenFriends>().get());
    list->setScrollLayer(Rect(15, 78, 930, 460), 10, {907, 90}, 7);
    list->setTouchEnabled(true);
    EXPECT_TRUE(reads("第1位"));
    EXPECT_FALSE(reads("第10位"));

    stage.drag({480, 90}, {480, 530});
    stage.run(1);
    // There are still seven rows, so the tenth friend appears in a row that showed another before.
    EXPECT_EQ(list->getRows().size(), 7u);
    EXPECT_FALSE(reads("第1位"));
    EXPECT_TRUE(reads("第10位"));
}

} // namespace
} // namespace jolvak
