/*
 * Drives the pet shop, the draw and the pet book through a running game, then compares the screen,
 * the device's item counts, the account and the requests sent. PetShop logs in with chosen items
 * and opens the shop; PetCollection goes on from there to the book and measures how its list
 * scrolls. The grade of a draw follows the clock, so startDraw() lines up the second before it
 * taps. Some tests call the lobby or the draw layer directly to reach cases that the shop's
 * buttons do not.
 */
#include "engine/base/clock.h"
#include "lobby/main_ui_layer.h"
#include "lobby/pets/new_pet_bottle_layer.h"
#include "lobby/pets/pet_book.h"
#include "lobby/pets/pet_info_box.h"
#include "lobby/pets/pet_poto_sprite.h"
#include "state/items/catalogues.h"
#include "state/items/item_codes.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

constexpr const char* kDraw = "Pet/PurchasePet";
constexpr const char* kDrawButton = "petshop_ui_btn_02.png";

/// Adds the first `count` pets to `items`, at level 1 unless they are there already.
std::map<int, int> withPets(int count, std::map<int, int> items = {}) {
    // emplace leaves an existing entry alone, so a level that the caller put into `items` is kept.
    for (int number = 1; number <= count; ++number)
        items.emplace(item::petCode(number), 1);
    return items;
}

class PetShop : public testing::Test {
protected:
    void open(const std::map<int, int>& items = {}) {
        game.login(items);
        game.pressPicture("main_ui_btn_05.png");
    }
    Node* figure(int code) const {
        return game.find([code](Node& node) {
            const auto* shown = dynamic_cast<PetPotoSprite*>(&node);
            return shown && shown->getPetNum() == code;
        });
    }
    void upgrade() { game.press(game.find<PetInfoBox>()->getUpgradeButton()); }

    /// The roll depends on the second alone, so this waits for one that gives the grade. Returns the pet.
    int startDraw(PetGrade grade) {
        const Node* button = game.findPicture(kDrawButton);
        // Steps to the start of a fresh second, which leaves nearly all of it for the tap below.
        // Starting late in a second, the roll could change between the check and the draw.
        for (const auto second = engine::clock::now(); engine::clock::now() == second;)
            game.step();
        // A pool holds pets of one grade, so its first pet tells the grade. Moving on by whole
        // seconds keeps the place within the second.
        while (gradeOf(*drawPool(catalogues().petObjList, rollPetGrade()).front()) != grade)
            game.advanceClock(1);
        game.tap(button);
        game.await("the bottle", [this] { return game.find<NewPetBottleLayer>() != nullptr; });
        // The device picks the pet and names it in the request, so the result is known before the
        // reveal. The last request is the one just made, as earlier draws stay in the log.
        return game.backend.requests(kDraw).back().body["petCode"].asInt();
    }
    void awaitReveal() {
        game.await("the pet", [this] { return game.findText("宠物召唤完毕") != nullptr; });
    }

    rig::Game game;
};

TEST_F(PetShop, DrawnPetIsEquippedUpgradedAndSurvivesARestart) {
    // 2000 pays for the draw and 300 + 750 for the two upgrades, so the balance must end at
    // exactly 0.
    open({{item::Coins, 2000 + 300 + 750}});
    EXPECT_TRUE(game.findPicture("petshop_ui_invitation.png"));
    EXPECT_FALSE(game.findText("宠物名称")) << "the card of no pet";
    const int pet = startDraw(PetGrade::Common);
    // Going back during the draw must not cancel it: the reveal still has to follow.
    game.pressBack();
    awaitReveal();
    EXPECT_TRUE(game.findText("召唤了宠物 " + catalogues().itemName(pet)));
    EXPECT_EQ(game.count(item::PetsOwned), 1);
    game.pressText("确 认");
    EXPECT_FALSE(game.findPicture("petshop_ui_invitation.png"));
    EXPECT_TRUE(game.findText("lv. 1")) << "the card of the first pet";

    game.press(figure(pet));
    upgrade();
    EXPECT_TRUE(game.findText("lv. 2"));
    upgrade();
    EXPECT_TRUE(game.findText("1,200"));
    game.pressText("选择");
    EXPECT_FALSE(game.find<PetInfoBox>());
    EXPECT_TRUE(game.find<PetMarker>());

    game.restart();
    EXPECT_EQ(game.count(item::PlayPet), pet);
    // The count of a pet is its level: 1 from the draw and two upgrades make 3. Device and account
    // are both checked, since a change saved in one place alone would pass half of this.
    for (const auto& [code, count] : {std::pair{pet, 3}, {item::Coins, 0}}) {
        EXPECT_EQ(game.count(code), count) << code;
        EXPECT_EQ(game.account().count(code), count) << code;
    }
}

TEST_F(PetShop, ExactPriceBuysADrawAndARepeatStopsAtTheHighestLevel) {
    std::map<int, int> items{{item::Coins, 2000}};
    // Whichever of these pets the draw picks is already at the highest level. The repeat is still
    // paid for, but the level must not go past kMaxPetLevel.
    for (int code = 2017; code <= 2024; ++code)
        items[code] = kMaxPetLevel;
    open(items);
    const int pet = startDraw(PetGrade::Unique);
    awaitReveal();
    EXPECT_TRUE(game.findText("升级完整"));
    EXPECT_TRUE(game.findText("独特 等级"));
    // A unique reveal plays the rare sound as well as its own.
    EXPECT_TRUE(game.heard("sound/pet_summon_unique_01.mp3"));
    EXPECT_TRUE(game.heard("sound/pet_summon_rare_01.mp3"));
    EXPECT_EQ(game.count(pet), kMaxPetLevel);
    EXPECT_EQ(game.count(item::Coins), 0);
}

TEST_F(PetShop, NothingIsSentWithoutTheCoinsOrAtTheHighestLevel) {
    // 1999 is one coin short of a draw. Pet 2001 is stopped by its level, before any word about
    // coins; pet 2017 can still rise and is stopped by the price.
    open({{item::Coins, 1999}, {2001, 5}, {2017, 2}});
    // Drops what was recorded while logging in and opening the shop, so that the empty log at the
    // end speaks for the presses below.
    game.backend.forgetRequests();
    game.press(figure(2001));
    upgrade();
    EXPECT_TRUE(game.findPicture("petshop_ui_btn_04.png"));
    EXPECT_FALSE(game.findText("铜币不足"));
    game.pressText("选择");

    game.press(figure(2017));
    upgrade();
    EXPECT_TRUE(game.findText("铜币不足"));
    game.pressBack();
    // The first notice has to be gone before the same text is looked for again, or the next check
    // could pass on the old one.
    game.settle();
    game.pressPicture(kDrawButton);
    EXPECT_TRUE(game.findText("铜币不足"));
    EXPECT_TRUE(game.backend.paths().empty());
}

TEST_F(PetShop, NothingChangesWhileTheServerIsDown) {
    open({{item::Coins, 2000}, {2001, 1}});
    game.backend.stop();
    game.press(figure(2001));
    upgrade();
    game.pressPicture(kDrawButton);
    EXPECT_EQ(game.count(2001), 1);
    EXPECT_EQ(game.count(item::Coins), 2000);

    game.backend.start();
    // The same shop must work again once the server is back, so the failed upgrade and draw may
    // not leave it locked.
    startDraw(PetGrade::Common);
    EXPECT_EQ(game.count(item::Coins), 0);
}

TEST_F(PetShop, DrawThatCannotBePaidForClosesItself) {
    open({{item::Coins, 999}});
    // `false` asks for a paid draw. The call goes past the shop's button, so the draw has to
    // notice the missing coins and close by itself.
    mainUi().callPetBottle(false);
    EXPECT_TRUE(game.findText("铜币不足"));
    EXPECT_FALSE(mainUi().isPetBottleOpen());
}

TEST_F(PetShop, FreeDrawCostsNothingAndIsShown) {
    open({{item::Coins, 0}});
    mainUi().callPetBottle(true);
    awaitReveal();
    game.pressText("确 认");
    EXPECT_EQ(game.count(item::PetsOwned), 1);
    EXPECT_TRUE(game.find<PetPotoSprite>());
    // A free draw is settled without the purchase request, yet the pet still counts as owned.
    EXPECT_TRUE(game.backend.requests(kDraw).empty());
}

TEST_F(PetShop, WatchOnADrawGivesUpAfterTenSeconds) {
    open({{item::Coins, 2000}});
    mainUi().callPetBottle(false);
    auto* draw = mainUi().popUp<NewPetBottleLayer>(Slot::PetDraw);
    // The elapsed time is handed in directly instead of running frames: 9.9 s leaves the draw
    // open, and 0.2 s more makes 10.1 s and closes it. The layer stays hidden while no reply has
    // come.
    draw->scheduleAddPets(9.9f);
    EXPECT_TRUE(mainUi().isPetBottleOpen());
    EXPECT_FALSE(draw->isVisible());
    draw->scheduleAddPets(0.2f);
    EXPECT_FALSE(mainUi().isPetBottleOpen());

    game.settle();
    EXPECT_EQ(game.count(item::PetsOwned), 1) << "a late reply still delivers the pet";
}

TEST_F(PetShop, OpensOnThePlayPetAndPagesNoFurtherThanThePets) {
    // Pet 2009 is on the last page, so pressing right must change nothing. Of the two presses to
    // the left, the second has nowhere to go.
    open(withPets(9, {{item::PlayPet, 2009}}));
    game.pressPicture("petbook_btn_right.png");
    EXPECT_TRUE(figure(2009));
    EXPECT_FALSE(figure(2002));
    EXPECT_TRUE(game.findText("稀有"));

    game.pressPicture("petbook_btn_left.png");
    game.pressPicture("petbook_btn_left.png");
    EXPECT_FALSE(game.find<PetMarker>());
    game.press(figure(2007));
    EXPECT_TRUE(game.findText("-2.0%")) << "what the play pet would no longer give";

    // The selected slot is empty on the second page.
    game.pressPicture("petbook_btn_right.png");
    // A refresh with an empty selected slot must neither turn the page nor open the info box for a
    // pet that is not there.
    mainUi().UpdateUserData();
    EXPECT_TRUE(figure(2009));
    EXPECT_FALSE(game.find<PetInfoBox>());
}

class PetCollection : public PetShop {
protected:
    void openBook(const std::map<int, int>& items = {}) {
        open(items);
        game.pressPicture("petshop_ui_btn_05.png");
        // Taken once the book is open, because scrolled() measures from this height. rowY() needs
        // pet 2001 in the list and would follow a null pointer without it.
        firstRowY = rowY();
    }
    float rowY() const { return figure(2001)->worldBoundingBox().centre().y; }
    float scrolled() const { return rowY() - firstRowY; }
    /// Upwards from the middle of the list, one step a frame.
    void swipe(float step, int frames, float holdSeconds) {
        Vec2 finger = engine::winCentre() - Vec2(120, 60);
        game.touchDown(finger);
        for (int frame = 0; frame < frames; ++frame)
            game.touchMove(finger += Vec2(0, step));
        // Holding the finger still takes the speed out of the list, so it stays where it was
        // dragged. With 0 it is let go while moving and coasts. The run after the release gives
        // coasting and springing back time to end.
        game.run(holdSeconds);
        game.touchUp(finger);
        game.run(3);
    }

    float firstRowY = 0;
};

TEST_F(PetCollection, DescribesTheTappedPetButKeepsLegendsSecret) {
    openBook({{2017, 2}, {2026, 1}});
    game.press(figure(2017));
    EXPECT_TRUE(game.findText("Lv.2"));

    // Pet 2025 is not owned, so its name stays hidden behind the hint. Pet 2026 is owned and shows
    // its abilities instead.
    game.press(figure(2025));
    EXPECT_TRUE(game.findText("将能获赠神级宠物"));
    EXPECT_FALSE(game.findText("传说小幽灵"));

    game.press(figure(2026));
    EXPECT_FALSE(game.findText("将能获赠神级宠物"));
    EXPECT_TRUE(game.findText("4.0%"));

    game.pressText("关 闭");
    EXPECT_FALSE(game.find<PetBook>());
}

TEST_F(PetCollection, ListDragsCoastsAndSpringsBack) {
    openBook();
    // Twenty steps of 5 add up to 100 and still move nothing: the size of a step decides, not the
    // distance covered.
    swipe(5, 20, 0);
    EXPECT_FLOAT_EQ(scrolled(), 0) << "steps this small do not drag";
    // Pulls the list beyond its start, from where it must return to 0.
    swipe(-20, 5, 0.3f);
    EXPECT_NEAR(scrolled(), 0, 0.01);

    game.sounds.clear();
    swipe(10, 6, 0.3f);
    EXPECT_NEAR(scrolled(), 60, 0.01);
    EXPECT_FALSE(game.heard("sound/jump_05.wav")) << "a drag selects nothing";
    swipe(10, 3, 0);
    // 60 is left from the drag before and 30 is dragged now. Coasting adds 30 + 29 + ... + 1 =
    // 465, times 10 / 60, which is 77.5, so the list rests at 167.5.
    EXPECT_NEAR(scrolled(), 60 + 30 + (30 * 31 / 2) * 10 / 60.0, 0.01);

    swipe(40, 6, 0);
    // The fast swipe has to come to rest at 8 + 1264.2 + 178 - 474 = 976.2.
    EXPECT_NEAR(scrolled(), 8 + 7 * 1.05 * 172 + 178 - 474, 0.01);
}

using PetScreens = PetCollection;

// The alias gives the screen captures a suite name of their own, to be run or left out by filter,
// on the same fixture. They check no values beyond reaching each screen.
TEST_F(PetScreens, ShopAndBook) {
    open({{2001, 3},
          {2006, 5},
          {2010, 1},
          {2013, 2},
          {2014, 1},
          {2017, 1},
          {2021, 5},
          {2024, 4},
          {item::PlayPet, 2024}});
    game.capture("pet-shop");
    game.press(figure(2021));
    game.capture("pet-shop-highest-level");
    game.press(figure(2001));
    game.capture("pet-shop-selected");

    game.pressPicture("petshop_ui_btn_05.png");
    game.press(figure(2025));
    game.capture("pet-book-legend");
    swipe(40, 6, 0);
    game.press(figure(2024));
    game.capture("pet-book");
}

TEST_F(PetScreens, Draws) {
    // Enough for exactly the three draws below, at 2000 each.
    open({{item::Coins, 6000}});
    game.capture("pet-shop-empty");
    startDraw(PetGrade::Common);
    game.run(0.9f);
    game.capture("pet-draw-bottle");
    awaitReveal();
    game.capture("pet-draw-common");
    game.pressText("确 认");
    startDraw(PetGrade::Unique);
    // The glow is at its height from 1.5 s after the bottle shows until the reveal.
    game.await("the bottle", [this] { return game.find<NewPetBottleLayer>()->isVisible(); });
    game.run(1.8f);
    game.capture("pet-draw-glow");
    awaitReveal();
    game.run(2.3f);
    game.capture("pet-draw-unique");
    game.pressText("确 认");
    startDraw(PetGrade::Rare);
    awaitReveal();
    game.capture("pet-draw-rare");
}

} // namespace
} // namespace jolvak
