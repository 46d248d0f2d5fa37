/*
 * Exercises the More menu: its switches, the ways out of the account, the profile with its picture
 * chooser, and the rolling credits. The fixture opens each page through the menu button and finds
 * unnamed switches by their place on the panel. Results are read from the page, from the stored
 * settings, from the audio engine or from the calls the scripted host has recorded. Restarts in
 * the middle of a test separate what was stored from what was only held in memory.
 */
#include "app/title/title_layer.h"
#include "engine/platform/audio.h"
#include "engine/platform/settings.h"
#include "lobby/heroes/character_shop_layer.h"
#include "lobby/main_ui_layer.h"
#include "lobby/more/credit_lines.h"
#include "lobby/more/credits_layer.h"
#include "lobby/more/more_pop_up_layer.h"
#include "lobby/more/profile_layer.h"
#include "lobby/more/set_up_layer.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "tests/support/game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

// From the centre of the settings' panel.
constexpr Vec2 kMusic{-89, 229};
// The switches stand in two columns, at x = -89 and x = 376, with rows 55 apart: 229, 174 and 119.
constexpr Vec2 kEffects{-89, 174};
constexpr Vec2 kTutorial{376, 229};
constexpr Vec2 kGuide{376, 174};
constexpr Vec2 kMessages{376, 119};
constexpr Vec2 kLogOut{0, -150};

class MoreMenu : public testing::Test {
protected:
    void openMenu() { game.pressPicture("main_ui_btn_01.png"); }
    void openProfile() {
        openMenu();
        game.pressText("简 介");
    }
    void openCredits() {
        openMenu();
        menu()->callCreditsLayer();
    }
    morePopUpLayer* menu() const { return game.find<morePopUpLayer>(); }

    // Turns a place on the panel into one in the window. The panel's centre lies at the middle of
    // the window's width and at y = 277, so kMusic becomes 89 left of the middle at y = 506.
    static Vec2 onPanel(Vec2 place) { return Vec2(engine::winCentre().x, 277) + place; }
    void pressAt(Vec2 place) {
        game.tap(onPanel(place));
        game.settle();
    }
    // Finds the toggle by its exact position, then tells its state by the picture it shows. A
    // place with no toggle also gives false.
    bool isShownOn(Vec2 place) const {
        const auto* toggle = dynamic_cast<Toggle*>(game.find(
            [&](Node& node) { return dynamic_cast<Toggle*>(&node) && node.getPosition() == onPanel(place); }));
        return toggle && toggle->getFrameName() == "pop_ui_more_on.png";
    }
    // Makes every child of the settings page visible, so the menu has to be open on its settings.
    // It lets a test press controls that the page normally hides.
    void revealHiddenControls() const {
        for (Node* control : game.find<SetUpLayer>()->getChildren())
            control->setVisible(true);
    }
    void pressBack() {
        game.pressBack();
        game.settle();
    }
    // Reads the settings store itself and not the page, so it shows what a restart would find.
    static bool stored(std::string_view key) { return engine::settings().getBool(key); }

    rig::Game game;
};

TEST_F(MoreMenu, SwitchesActAtOnceAndSurviveARestart) {
    game.login();
    openMenu();
    EXPECT_TRUE(isShownOn(kMusic) && isShownOn(kEffects));
    EXPECT_FALSE(isShownOn(kTutorial) || isShownOn(kGuide));

    pressAt(kMusic);
    EXPECT_EQ(engine::audio::getMusicVolume(), 0);
    // Music and effects have separate switches: turning off the first must leave the second at
    // full volume.
    EXPECT_EQ(engine::audio::getEffectsVolume(), 1);
    for (const Vec2 place : {kEffects, kTutorial, kGuide})
        pressAt(place);
    EXPECT_EQ(engine::audio::getEffectsVolume(), 0);

    game.restart();
    EXPECT_EQ(engine::audio::getMusicVolume(), 0);
    EXPECT_TRUE(stored(setting::kCheckTuto) && stored(setting::kShowUiGuide));
    // Turning the tutorial on again clears the marks of all ten steps; a mark left behind would
    // have that step counted as done.
    for (int step = 1; step <= 10; ++step)
        EXPECT_FALSE(stored(setting::tutorialStep(step))) << step;
    openMenu();
    EXPECT_FALSE(isShownOn(kMusic) || isShownOn(kEffects));
    EXPECT_TRUE(isShownOn(kTutorial) && isShownOn(kGuide));

    pressAt(kMusic);
    // Music comes back at 0.4 and not at full volume, unlike the effects, which play at 1.
    EXPECT_FLOAT_EQ(engine::audio::getMusicVolume(), 0.4f);
}

TEST_F(MoreMenu, HiddenControlsTakeNoTouches) {
    game.login();
    openMenu();
    const bool receivesMessages = stored(setting::kReceiveMessage);
    // The last place is that of the control that unregisters the account. The menu still being
    // open afterwards shows that neither it nor the log-out control has acted.
    for (const Vec2 place : {kMessages, kLogOut, Vec2(220, -100)})
        pressAt(place);
    EXPECT_EQ(stored(setting::kReceiveMessage), receivesMessages);
    ASSERT_TRUE(menu());

    // Pressing the same place once the controls are visible shows that the presses above missed
    // because of the hiding, not because of a wrong position.
    revealHiddenControls();
    pressAt(kMessages);
    EXPECT_NE(stored(setting::kReceiveMessage), receivesMessages);
}

TEST_F(MoreMenu, OpensTheWebPageAndClosesToThePageBefore) {
    game.login();
    game.pressPicture("main_ui_btn_04.png");
    openMenu();
    game.pressText("网站访问");
    EXPECT_EQ(game.host.callsOf("displayWebView"), (std::vector<rig::ScriptedHost::Arguments>{{"7", "uid", "kid"}}));

    game.pressText("确 认");
    EXPECT_FALSE(menu());
    EXPECT_TRUE(mainUi().page<CharacterShopLayer>());
}

TEST_F(MoreMenu, LeavingTheAccountGoesToTheTitleAndLosesNothing) {
    game.login({{item::Gold, 77}, {item::MaxCombo, 31}});
    // Compared after each return to the lobby, so that a row lost or doubled by leaving the
    // account is noticed even if the two counts are right.
    const std::size_t rows = inventory().rows().size();

    for (const std::string_view hostMethod : {"Kakao_Logout", "Kakao_UnRegister"}) {
        SCOPED_TRACE(hostMethod);
        // Both flags are set anew in each round, because leaving the account clears them and the
        // check would otherwise prove nothing the second time.
        setting::saveBool(setting::kCacaoLogin, true);
        setting::saveBool(setting::kAgreement, true);
        openMenu();
        revealHiddenControls();
        game.tap(hostMethod == "Kakao_Logout" ? onPanel(kLogOut) : onPanel({220, -100}));
        // The title comes only after the host has answered, so the test waits for it instead of
        // running a fixed time.
        game.await("the title", [&] { return game.find<TitleLayer>(); });
        EXPECT_EQ(game.host.callsOf(hostMethod).size(), 1);
        EXPECT_FALSE(stored(setting::kCacaoLogin) || stored(setting::kAgreement));

        game.enterLobby();
        EXPECT_EQ(game.count(item::Gold), 77);
        EXPECT_EQ(game.count(item::MaxCombo), 31);
        EXPECT_EQ(inventory().rows().size(), rows);
    }
}

TEST_F(MoreMenu, ProfileShowsTheRecordsInTheOrderOfTheirCaptions) {
    // Each record has a value of its own, so a number under the wrong caption cannot pass for the
    // right one.
    game.login({{item::MaxDistance, 1101},
                {item::MaxHeight, 1202},
                {item::MaxCombo, 1303},
                {item::TotalPlayCount, 1404},
                {item::MaxCoupleScore, 1606},
                {item::ProfileImage, 0}});
    // Written into the row directly; the row must already exist after the login, as find() is
    // dereferenced unchecked.
    inventory().find(item::MaxSingleScore)->nItemCount = 1505;
    // The address may hold the word "null" as text. It has to count as no picture: the first
    // built-in one is shown and the word appears nowhere.
    DAO::getInstance()->account.veltraUserInfo->strImgUrl = "null";
    openProfile();
    EXPECT_EQ(mainUi().getUiType(), UiType::Profile);

    // The records run downwards 35 apart: 471, 436, 401, 366, 331 and 296, with the centre of each
    // number about 2 higher.
    float y = 471;
    for (const std::string_view record : {"1,101", "1,202", "1,303", "1,404", "1,505", "1,606"}) {
        ASSERT_TRUE(game.findText(record)) << record;
        EXPECT_NEAR(game.findText(record)->worldBoundingBox().centre().y, y + 2, 1) << record;
        y -= 35;
    }
    EXPECT_TRUE(game.findText("Player"));
    EXPECT_FALSE(game.findText("null"));
    EXPECT_TRUE(game.findPicture("pop_profile_01.png"));
    // Showing the default picture must not store it as the player's choice.
    EXPECT_EQ(game.count(item::ProfileImage), 0);

    game.pressText("设 置");
    EXPECT_EQ(mainUi().getUiType(), UiType::Settings);
    EXPECT_FALSE(game.find<ProfileLayer>());
}

TEST_F(MoreMenu, ChosenPictureShowsAtOnceAndTheChooserClosesBeforeTheMenu) {
    game.login();
    for (const bool byBackKey : {true, false}) {
        const auto leave = [&] { byBackKey ? pressBack() : game.pressText("确 认"); };
        openProfile();
        // The first round starts from the default picture and chooses the third. The second round
        // finds the third already in the profile, which shows that the choice outlived the menu.
        game.pressPicture(byBackKey ? "pop_profile_01.png" : "pop_profile_03.png");
        ASSERT_TRUE(game.find<ProfileLayer>()->isImageLayerVisible());
        game.pressPicture("pop_profile_03.png");

        // The same way out is used twice: first it closes only the chooser, then the whole menu.
        leave();
        ASSERT_TRUE(menu());
        EXPECT_FALSE(game.find<ProfileLayer>()->isImageLayerVisible());
        EXPECT_TRUE(game.findPicture("pop_profile_03.png"));
        leave();
        EXPECT_FALSE(menu());
    }
}

TEST_F(MoreMenu, CreditsHurryUnderAFingerAndStopInTheMiddle) {
    game.login();
    setting::saveString(setting::kUserNickName, "Mei");
    openCredits();
    const Node* lastLine = game.findText("AND YOU, \"Mei\"");
    ASSERT_TRUE(lastLine);
    // Measured in world coordinates, because the line rests within its parent and it is the parent
    // that moves.
    const auto risesInASecond = [&] {
        const float before = lastLine->worldBoundingBox().minY();
        game.run(1);
        return lastLine->worldBoundingBox().minY() - before;
    };

    const float usual = risesInASecond();
    // The whole block passes in about 20 s, so one second moves it by a twentieth of its height.
    EXPECT_NEAR(usual, lastLine->getParent()->getHeight() / 20, 3);
    // The finger lies where the music switch is on the page below. It must double the speed
    // without reaching that switch, which the stored music setting confirms afterwards.
    game.touchDown(onPanel(kMusic));
    EXPECT_NEAR(risesInASecond(), 2 * usual, 1);
    game.touchUp(onPanel(kMusic));
    EXPECT_NEAR(risesInASecond(), usual, 1);
    EXPECT_TRUE(stored(setting::kBgmSound));

    // Goes far beyond the end of the roll: the last line must stop with its lower edge at the
    // window's centre and not run past it.
    game.step(30);
    EXPECT_NEAR(lastLine->worldBoundingBox().minY(), engine::winCentre().y, 0.01);

    game.pressPicture("credit_pop_02.png");
    EXPECT_FALSE(game.find<CreditsLayer>());
    menu()->callCreditsLayer();
    pressBack();
    EXPECT_FALSE(game.find<CreditsLayer>());
    EXPECT_TRUE(menu());
}

TEST_F(MoreMenu, SteppedCreditsKeepRising) {
    game.login();
    openCredits();
    const Node* lines = game.findText("<STAFF>")->getParent();
    // With the update by frames switched off, moveCredits() has to keep the lines rising by
    // itself, to about y = 300 after 3 s.
    game.find<CreditsLayer>()->unscheduleUpdate();
    game.find<CreditsLayer>()->moveCredits();
    game.run(3);
    EXPECT_NEAR(lines->getPositionY(), 300, 10);
}

TEST_F(MoreMenu, LongNicknameStaysOnItsBar) {
    game.login();
    // Thirty of the widest letters make a name far too long for the bar at its usual size. It must
    // still end before the bar does and begin after its caption.
    const std::string name(30, 'W');
    Brisk::_Set_NickName(name);
    openProfile();
    const Rect text = game.findText(name)->worldBoundingBox();
    EXPECT_GT(text.minX(), game.findText("昵称:")->worldBoundingBox().maxX());
    EXPECT_LT(text.maxX(), game.findPicture("pop_ui_more_namebar_01.png")->worldBoundingBox().maxX());
}

TEST(CreditLines, EndWithThePlayerEvenWithNoName) {
    const std::vector<CreditLine> lines = creditLines("");
    ASSERT_EQ(lines.size(), 102);
    // The heading at index 83 leaves 18 lines, 84 to 101, for those thanked; the last is the
    // player's, whose quotation marks stay even around an empty name.
    EXPECT_EQ(lines[83].text, "SPECIAL THANKS TO");
    EXPECT_EQ(lines.back().text, "AND YOU, \"\"");
}

using MoreMenuScreens = MoreMenu;

// The alias gives the captures a suite name of their own on the same fixture, so that a test
// filter can pick them or leave them out.
TEST_F(MoreMenuScreens, EveryPage) {
    game.login({{item::MaxDistance, 12840},
                {item::MaxHeight, 3260},
                {item::MaxCombo, 187},
                {item::TotalPlayCount, 64},
                {1003, 1}});
    setting::saveString(setting::kUserNickName, "Player");
    openMenu();
    game.capture("more-settings");
    game.pressText("简 介");
    game.capture("more-profile");
    game.pressPicture("pop_profile_01.png");
    game.capture("more-profile-chooser");

    // Opened straight from the menu object while the profile's chooser is still up, so no page has
    // to be closed first.
    menu()->callCreditsLayer();
    game.run(4);
    game.capture("credits");
    game.step(30);
    game.capture("credits-end");
}

} // namespace
} // namespace jolvak
