/*
 * Checks which page or pop-up of the lobby receives a tap, a drag or the back key, and what is on
 * show afterwards. Most tests log a scripted game in, send input through it, and then ask the main
 * UI layer for its UI type, its page and its open pop-ups. Input that comes during a page change,
 * under a pop-up or during a server request must change nothing, so the time run between two steps
 * matters as much as the steps. The last test works on the pop-up slots alone, on a bare stage
 * with no game.
 */
#include "engine/nodes/particle_system.h"
#include "lobby/main_ui_layer.h"
#include "lobby/start/gift_layer.h"
#include "lobby/start/hero_pet_sprite.h"
#include "lobby/start/start_main_layer.h"
#include "lobby/ui_guide_layer.h"
#include "net/server_loading_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

constexpr std::string_view kHeroShopButton = "main_ui_btn_04.png";
constexpr std::string_view kPetShopButton = "main_ui_btn_05.png";
constexpr std::string_view kReadyButton = "main_ui_btn_ready_01.png";

class LobbyRoot : public testing::Test {
protected:
    // Settles after the key, so that the page change it starts has ended before the next step;
    // input sent during a change would be dropped.
    void back() {
        game.pressBack();
        game.settle();
    }
    // page<T>() gives null when the page on show is of another type, which makes it serve as a
    // type test here.
    static bool isOnStartPage() { return mainUi().page<StartMainLayer>() != nullptr; }
    // To be called only while the start page is shown, because the pointer is dereferenced
    // unchecked.
    static StartMainLayer& startPage() { return *mainUi().page<StartMainLayer>(); }

    rig::Game game;
};

TEST_F(LobbyRoot, ShopsSlideInAndTheBackKeyLeadsHomeAndThenOut) {
    game.login();
    game.pressPicture(kHeroShopButton);
    EXPECT_EQ(mainUi().getUiType(), UiType::HeroShop);
    EXPECT_FALSE(game.findPicture("main_ui_top_title_01.png"));
    // The shop's right panel slides in and must have reached x = 0 after 0.2 s.
    game.run(0.2f);
    EXPECT_EQ(mainUi().page<Layer>()->getChildByTag(kRightPanelTag)->getPositionX(), 0);

    game.pressPicture("main_ui_btn_back.png");
    EXPECT_TRUE(isOnStartPage());
    EXPECT_FALSE(game.findPicture("main_ui_btn_back.png"));

    game.pressPicture(kPetShopButton);
    game.run(0.2f);
    back();
    EXPECT_TRUE(isOnStartPage());

    // With no page left to go back to, the key asks whether to end the game. The second press
    // answers no: it closes the question and the director keeps running.
    back();
    ASSERT_TRUE(game.findText("游戏结束?"));
    back();
    EXPECT_FALSE(game.findText("游戏结束?"));
    EXPECT_FALSE(engine::director().isEnding());
}

TEST_F(LobbyRoot, ASecondTapFallsIntoTheLock) {
    game.login();
    // tap() does not wait for the page change to end, unlike a press followed by settling, so the
    // ready button is pressed while the lobby is still locked.
    game.tap(game.findPicture(kHeroShopButton));
    game.pressPicture(kReadyButton);
    EXPECT_EQ(mainUi().getUiType(), UiType::HeroShop);
    EXPECT_FALSE(mainUi().isRunSetUpOpen());
}

TEST_F(LobbyRoot, ASwitchToTheShownPageOnlyClosesTheSetUpAndOneDuringASlideIsIgnored) {
    game.login();
    // Holding a reference keeps the first page alive. Without it a new page could be given the
    // freed address, and the comparison below would pass by accident.
    const Ref<StartMainLayer> first = &startPage();
    game.pressPicture(kReadyButton);
    mainUi().changeLayer(Page::Start);
    EXPECT_FALSE(mainUi().isRunSetUpOpen());
    EXPECT_EQ(&startPage(), first.get());

    mainUi().changeLayer(Page::HeroShop);
    // No frame has run since the switch to the hero shop, so that slide is still under way and
    // this request is dropped, not queued.
    mainUi().changeLayer(Page::PetShop);
    EXPECT_EQ(mainUi().getUiType(), UiType::HeroShop);
}

TEST_F(LobbyRoot, TheMoreMenuReturnsToThePageBeforeItAndTheMissionsToTheStart) {
    game.login();
    // Both pop-ups are opened from the pet shop, and only the way back differs: More returns to
    // the shop, Missions goes to the start page.
    for (const Page popUp : {Page::More, Page::Missions}) {
        game.pressPicture(kPetShopButton);
        game.run(0.2f);
        mainUi().changeLayer(popUp);
        popUp == Page::More ? mainUi().destoryMorePopUp() : mainUi().destoryMissionPopUp();
        EXPECT_EQ(mainUi().getUiType(), popUp == Page::More ? UiType::PetShop : UiType::Start);
        EXPECT_EQ(isOnStartPage(), popUp == Page::Missions);
    }
}

TEST_F(LobbyRoot, OnlyTheTopPopUpTakesInput) {
    game.login();
    mainUi().CallAnnouncementPopUp("活  动");
    // The notice opens over the announcement, which stays in the scene beneath it.
    mainUi().callAlarmPopUp(Notice::NotEnoughCoins);
    EXPECT_TRUE(game.findText("活  动"));

    // This button belongs to the announcement, which is not on top, so pressing it does nothing
    // until the back key has closed the notice. The same press works further down.
    game.pressText("关 闭");
    game.pressPicture(kReadyButton);
    EXPECT_EQ(mainUi().getUiType(), UiType::Announcement);
    EXPECT_FALSE(mainUi().isRunSetUpOpen());

    back();
    EXPECT_FALSE(mainUi().popUp(Slot::Notice));
    game.pressText("关 闭");
    EXPECT_FALSE(mainUi().popUp(Slot::Announcement));
    EXPECT_EQ(mainUi().getUiType(), UiType::Start);
}

TEST_F(LobbyRoot, NothingTakesInputWhileTheServerIsAsked) {
    game.login();
    game.backend.fail("User/GlobalRankingList", rig::Fault::Http500);
    // Set before the request, as in the refresh test below.
    serverLayer().rankRefreshFlag = true;
    serverLayer().sendAndWait(Request::GlobalRankingList, rankingMembers());

    // Tapped without settling first, so that the tap and the key both arrive while the request is
    // still open.
    game.tap(game.findPicture(kReadyButton));
    game.pressBack();
    game.settle();
    EXPECT_TRUE(game.heard("sound/jump_01.wav"));
    EXPECT_FALSE(mainUi().isRunSetUpOpen());
    EXPECT_FALSE(mainUi().popUp(Slot::Notice));
}

TEST_F(LobbyRoot, TheHeroAndThePetLeadToTheirShopsButADragDoesNot) {
    // The player owns pet 2009 and also has it chosen, so there is a pet figure on the page to
    // press.
    game.login({{2009, 1}, {item::PlayPet, 2009}});
    const Vec2 hero = game.findPicture("character_ui_cha_01.png")->worldBoundingBox().centre();
    // One drag begins on the hero and ends elsewhere, the other begins elsewhere and ends on the
    // hero. Neither may count as a tap, which has to begin and end there.
    game.drag(hero, {300, 580});
    game.drag({300, 580}, hero);
    EXPECT_TRUE(isOnStartPage());

    game.tap(hero);
    EXPECT_EQ(mainUi().getUiType(), UiType::HeroShop);
    game.settle();
    back();
    game.press(game.find<HeroPetSprite>());
    EXPECT_EQ(mainUi().getUiType(), UiType::PetShop);
}

TEST_F(LobbyRoot, ARankingRefreshKeepsThePlayHeroInPlace) {
    game.login({{1003, 1}, {item::PlayHero, 1003}});
    serverLayer().rankRefreshFlag = true;
    serverLayer().sendAndWait(Request::GlobalRankingList, rankingMembers());
    // The old layer is kept alive, so that its replacement cannot have the same address and the
    // inequality below means a real exchange.
    const Ref<StartRightLayer> before = startPage().getRightLayer();
    game.settle();

    EXPECT_NE(startPage().getRightLayer(), before.get());
    EXPECT_EQ(startPage().getRightLayer()->getPositionX(), 0);
    EXPECT_TRUE(game.findPicture("character_ui_cha_03.png"));
}

TEST_F(LobbyRoot, ThePetChangesAndComesBackFromItsFright) {
    game.login({{2009, 1}, {item::PlayPet, 2009}});
    setItemCount(item::PlayPet, 2020);
    // The new count alone does not change the figure on show; changePet() reads it and puts up pet
    // 20 for code 2020.
    startPage().getRightLayer()->changePet();
    const Node* figure = game.findPicture("pet_20_01.png");
    ASSERT_TRUE(figure);

    // The fright moves the figure to about x = 100 (70 to 130 is accepted after 0.7 s) and adds
    // particles. It stays there until petMissCompleted() brings it back to 0 and removes them.
    game.find<HeroPetSprite>()->petMiss();
    game.run(0.7f);
    EXPECT_NEAR(figure->getPositionX(), 100, 30);
    EXPECT_TRUE(game.find<ParticleSystem>());
    game.find<HeroPetSprite>()->petMissCompleted();
    game.run(0.3f);
    EXPECT_EQ(figure->getPositionX(), 0);
    EXPECT_FALSE(game.find<ParticleSystem>());
}

TEST_F(LobbyRoot, TheGiftPickerRemembersTheChoiceAndCloses) {
    game.login();
    catalogues().views.cashItem200List = catalogues().cashItemList;
    startPage().getLeftLayer()->callGiftLayerPopUp();
    game.pressPicture("shop_ui_btn_item_cash_01.png");
    // The first picture stands for the last code of the gold packs, so the pictures are numbered
    // against the order of the codes.
    EXPECT_EQ(game.find<GiftLayer>()->getSelectedValue(), item::GoldPacks.last);
    game.pressText("关 闭");
    EXPECT_FALSE(game.find<GiftLayer>());
    EXPECT_TRUE(isOnStartPage()) << "a menu button lies behind the close button";
}

TEST_F(LobbyRoot, EachGuidePageShowsOnceAVisitAndLetsTheTapThrough) {
    game.login({}, rig::Game::Player::New);
    EXPECT_TRUE(game.findText("可以查看目前角色设置"));

    game.pressPicture(kHeroShopButton);
    EXPECT_TRUE(game.heard("sound/jump_05.wav"));
    EXPECT_TRUE(game.findText("指定接力"));
    EXPECT_FALSE(game.findText("可以查看目前角色设置"));

    // The first back key only closes the guide, so the shop is still there; the second one leaves
    // the shop.
    back();
    EXPECT_EQ(mainUi().getUiType(), UiType::HeroShop);
    back();
    game.pressPicture(kHeroShopButton);
    EXPECT_FALSE(mainUi().getGuide()->isVisible());

    // What has been shown is remembered for one visit only, so a restart brings the guide back.
    // The player's wish to see no guides, set below, outlasts the restart.
    game.restart();
    EXPECT_TRUE(mainUi().getGuide()->isVisible());
    DAO::getInstance()->setIsShowUiGuide(false);
    game.restart();
    EXPECT_FALSE(mainUi().getGuide()->isVisible());
}

TEST_F(LobbyRoot, TheRankingsNameFlashesOnlyForAPlayerWhoWantsGuides) {
    game.login();
    // The title is in the scene even while it is invisible, so one node can be watched through
    // both rounds.
    const Node* title = game.findPicture("ui_guide_top_title_01.png");
    ASSERT_TRUE(title);
    for (const bool wantsGuides : {false, true}) {
        DAO::getInstance()->setIsShowUiGuide(wantsGuides);
        startPage().getLeftLayer()->ShowUiGuide();
        // The flash is at full opacity 0.4 s after the call and gone again at 1 s.
        game.run(0.4f);
        EXPECT_EQ(title->getOpacity(), wantsGuides ? engine::kOpaque : 0);
        game.run(0.6f);
        EXPECT_EQ(title->getOpacity(), 0);
    }
}

// An input has three possible outcomes: a slot with a layer takes it, a slot without a layer
// swallows it, or no receiver is returned and the input passes on to the page. The two lambdas
// tell the first two apart; a plain false check on receiverOf() stands for the third.
TEST(LobbyPopUpSlots, SomePopUpsBlockOrPassWhatTheyDoNotTake) {
    rig::Stage stage;
    PopUpSlots slots(stage.scene());
    const auto reaches = [&](LobbyInput input, Slot slot) {
        const auto top = slots.receiverOf(input);
        return top && top->slot == slot && top->layer == slots.get(slot);
    };
    const auto isSwallowed = [&](LobbyInput input) {
        const auto top = slots.receiverOf(input);
        return top && !top->layer;
    };

    slots.open(Slot::TreasureBox, Layer::create());
    EXPECT_TRUE(reaches(LobbyInput::Ended, Slot::TreasureBox));
    // The treasure box takes touches but lets the back key pass, while the pet draw below takes
    // touches and swallows the key.
    EXPECT_FALSE(slots.receiverOf(LobbyInput::BackKey));

    slots.open(Slot::PetDraw, Layer::create());
    EXPECT_TRUE(reaches(LobbyInput::Moved, Slot::PetDraw));
    EXPECT_TRUE(isSwallowed(LobbyInput::BackKey));

    slots.get(Slot::TreasureBox)->setVisible(false);
    EXPECT_TRUE(reaches(LobbyInput::Began, Slot::PetDraw));

    slots.open(Slot::PlayReward, Layer::create());
    // Opening a slot that is already taken replaces its layer. The scene therefore ends with three
    // children, one for each slot used, and not four.
    slots.open(Slot::PlayReward, Layer::create());
    EXPECT_TRUE(isSwallowed(LobbyInput::Ended));
    EXPECT_EQ(stage.scene().getChildren().size(), 3U);
}

} // namespace
} // namespace jolvak
