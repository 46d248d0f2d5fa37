/*
 * Plays the game's start from the splash over the title and its name pop-up to the lobby, with a
 * scripted host and a test server that can be told to fail. Most tests submit names and tell by
 * the message and by the number of name checks on the server whether the game refused a name
 * itself or had to ask. A test opens the pop-up once and closes each answer before it submits the
 * next name. Others cover the back key, failed requests and a second login, and the last ones
 * capture the screens.
 */
#include "app/loading_scene.h"
#include "app/title/login.h"
#include "engine/platform/settings.h"
#include "engine/text/edit_box.h"
#include "state/items/item_codes.h"
#include "state/setting_keys.h"
#include "tests/support/game.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

using testing::ElementsAre;

class Launch : public testing::Test {
protected:
    void openNickNamePopUp() {
        game.reachTitle();
        game.pressText("开 始");
    }

    // Needs the name pop-up to be open, as it looks up the box and uses it at once. The box is
    // emptied first, so that a name refused before does not run into the next one.
    void submitName(const std::string& name) {
        auto* box = game.find<engine::EditBox>();
        box->setText("");
        game.tap(box);
        game.type(name);
        game.pressText("生 成");
    }

    rig::Game game;
};

TEST_F(Launch, ANewPlayerChoosesANameAndIsNotAskedAgain) {
    openNickNamePopUp();
    // The quotation mark is there to be carried through the request and the settings: text put
    // together without escaping would end at it.
    submitName("小\"僵尸");
    game.pressText("确 认");
    game.await("the lobby", [&] { return game.isInLobby(); });

    // Other requests may come between these, and their order is not checked.
    EXPECT_THAT(game.backend.paths(),
                testing::IsSupersetOf({"Account/CheckUUID", "Account/CheckName", "Account/Auth"}));
    EXPECT_EQ(game.count(item::Coins), 500);
    EXPECT_TRUE(game.heard("sound/title_voice.mp3"));

    game.restart();
    EXPECT_EQ(engine::settings().getString(setting::kUserNickName), "小\"僵尸");
}

TEST_F(Launch, ABadNameIsExplainedAndThePopUpStays) {
    game.backend.seed("another-device", {}, "Taken");
    openNickNamePopUp();
    // Length is no plain count of characters: three Latin letters are too few and so is one
    // Chinese character, yet a later test gets a name of two Chinese characters as far as the
    // server.
    const std::pair<std::string, std::string> cases[] = {{"", "请输入昵称."},
                                                         {"    ", "请输入昵称."},
                                                         {"\u3000\u3000", "请输入昵称."},
                                                         {"\u00a0 \u3000\u00a0", "请输入昵称."},
                                                         {"abc", "昵称太短."},
                                                         {"僵", "昵称太短."},
                                                         {"Taken", "重复的ID"}};
    for (const auto& [name, message] : cases) {
        submitName(name);
        EXPECT_TRUE(game.findText(message)) << name;
        game.pressText("确 认");
        EXPECT_FALSE(game.find<LoginAlarmBox>());
    }
    // Six of the seven names are refused without a request. Only the server can know that the last
    // one is taken.
    EXPECT_EQ(game.backend.requests("Account/CheckName").size(), 1U);
}

TEST_F(Launch, ANameThatShowsNothingOrPassesForAnothersIsRefused) {
    game.backend.seed("another-device", {}, "keyer");
    openNickNamePopUp();
    struct Case {
        std::string name;
        std::string_view message;
        bool isAsked = false; ///< only the server knows the other players' names
    };
    std::vector<Case> cases;
    // Some of these are letters or symbols to Unicode, such as the Hangul fillers and the empty
    // Braille pattern, so a test for white space alone would let them through. A single one gets
    // the message for an empty name and not the one for a short name, so blankness is judged
    // before length.
    for (const char* blank : {"\u3164", "\u115f", "\u2800", "\u180e", "\u200e", "\u202e", "\u00ad", "\u034f", "\ufe0f",
                              "\U000e0020", "\u3164\u3164\u3164\u3164", "\u2060", "\u061c", "\uffa0", "\u0378\u0378"})
        cases.push_back({blank, "请输入昵称."});
    // The first is "keyer" written backwards after a mark that turns the direction of the text,
    // the second has a space of no width at its end. Both would show as the seeded name, and the
    // hidden character alone is enough to refuse them without a request.
    for (const char* hidden : {"\u202ereyek", "keyer\u200b"})
        cases.push_back({hidden, "重复的ID"});
    // Full-width letters, and a Cyrillic letter in place of the Latin e. Each character shows, so
    // the game has no ground to refuse the name and the server has to compare it with the others.
    for (const char* lookalike : {"\uff4b\uff45\uff59\uff45\uff52", "k\u0435yer"})
        cases.push_back({lookalike, "重复的ID", true});

    std::size_t asked = 0;
    for (const Case& c : cases) {
        submitName(c.name);
        EXPECT_TRUE(game.findText(c.message)) << c.name;
        // The expected total grows within the comparison, by one for a name that is asked about:
        // it stays 0 through the first 17 names, then becomes 1 and 2 for the two lookalikes.
        EXPECT_EQ(game.backend.requests("Account/CheckName").size(), asked += c.isAsked) << c.name;
        game.pressText("确 认");
        EXPECT_FALSE(game.find<LoginAlarmBox>());
    }
    // Names beside it that a player tells apart are taken, in any script; the back key leaves each offer to enter.
    for (const char* name : {"吸血鬼", "흡혈귀", "吸血鬼흡혈귀", "keyer2"}) {
        submitName(name);
        // This text comes with the offer to enter that follows an accepted name, so finding it
        // means that the name passed both the game's check and the server's.
        EXPECT_TRUE(game.findText("需要连接网络")) << name;
        game.pressBack();
        EXPECT_FALSE(game.find<LoginAlarmBox>()) << name;
    }
    // The box draws nothing for a character that its font does not have.
    for (const std::string& report : game.takeMissing())
        EXPECT_THAT(report, testing::StartsWith("Missing glyph: U+"));
}

TEST_F(Launch, ANameIsJudgedByWhatTheGamesFontDrawsBeforeItIsSent) {
    game.backend.seed("alice-device", {}, "alice");
    game.backend.seed("li-device", {}, "\u674e\u660e");
    openNickNamePopUp();
    // The font draws nothing for Thai, Devanagari, Arabic, hieroglyphs, private use, a musical symbol, the object
    // mark and two of the marks: beside something that shows the name passes for another's, alone it is none.
    const std::pair<std::string, std::string_view> refused[] = {{"alice\u0e01", "重复的ID"},
                                                                {"alice\u0915", "重复的ID"},
                                                                {"alice\U00013000", "重复的ID"},
                                                                {"alice\ue000", "重复的ID"},
                                                                {"alice\u0333", "重复的ID"},
                                                                {"alice\u1ab0", "重复的ID"},
                                                                {"alice\U0001d159", "重复的ID"},
                                                                {"alice\ufffc", "重复的ID"},
                                                                {"ali\u0628ce", "重复的ID"},
                                                                {"\u674e\u660e\u0e01", "重复的ID"},
                                                                {"\U00013000\U00013001", "请输入昵称."},
                                                                {"\u0e01\u0e02", "请输入昵称."},
                                                                {"\ue000", "请输入昵称."},
                                                                {"\u0301\u0301\u0301", "请输入昵称."}};
    for (const auto& [name, message] : refused) {
        submitName(name);
        EXPECT_TRUE(game.findText(message)) << name;
        game.pressText("确 认");
    }
    // All fourteen were refused by the game alone, though it cannot know that "alice" is taken: a
    // character that draws nothing is reason enough.
    EXPECT_TRUE(game.backend.requests("Account/CheckName").empty());
    // A capital letter makes another name than the seeded "alice". The accented "keyer" comes in
    // two spellings, as one character and as a letter with a mark, and the second is still free
    // because the back key declined the first.
    for (const char* name : {"alice2", "Alice", "\u674e\u660e\u660e", "\ud64d\uae38\ub3d9", "k\u00e9yer", "ke\u0301yer",
                             "Dvo\u0159\u00e1k"}) {
        submitName(name);
        EXPECT_TRUE(game.findText("需要连接网络")) << name;
        game.pressBack();
    }
    // One request for each of the seven accepted names, on top of none for the refused ones.
    EXPECT_EQ(game.backend.requests("Account/CheckName").size(), 7U);
    for (const std::string& report : game.takeMissing())
        EXPECT_THAT(report, testing::StartsWith("Missing glyph: U+"));
}

TEST_F(Launch, ANameTypedInPartsIsSentComposedAndOneThatTheFontDrawsAsAnothersIsRefused) {
    game.backend.seed("li-device", {}, "\u674e\u89d2");
    openNickNamePopUp();
    // A radical drawn as the character beside it: only the server knows the other name.
    submitName("\u674e\u2ec6");
    EXPECT_TRUE(game.findText("重复的ID"));
    game.pressText("确 认");
    // A second dot over the i's: refused before it is sent.
    submitName("ali\u0307ce");
    EXPECT_TRUE(game.findText("重复的ID"));
    game.pressText("确 认");
    // The count is the radical's request alone, so the name with the added dot never left the
    // game.
    EXPECT_EQ(game.backend.requests("Account/CheckName").size(), 1U);

    // Eight characters as typed, six as they show: the box takes them all.
    submitName("Nguye\u0302\u0303n");
    EXPECT_TRUE(game.findText("需要连接网络"));
    // The e and its two marks are sent as the single character U+1EC5, so the server compares
    // names in one spelling.
    EXPECT_EQ(game.backend.requests("Account/CheckName").back().body["userName"].asString(), "Nguy\u1ec5n");
    game.pressBack();

    submitName("Pen\u0303a");
    EXPECT_TRUE(game.findText("需要连接网络"));
    EXPECT_EQ(game.backend.requests("Account/CheckName").back().body["userName"].asString(), "Pe\u00f1a");
    // The composed name is in the settings as soon as the check has passed, before the player
    // confirms the offer.
    EXPECT_EQ(engine::settings().getString(setting::kUserNickName), "Pe\u00f1a");
    game.pressText("确 认");
    game.await("the lobby", [&] { return game.isInLobby(); });
    EXPECT_EQ(game.account().name, "Pe\u00f1a");
}

TEST_F(Launch, AFailedNameCheckCanBeTriedAgainAndTwoQuickTapsAskOnce) {
    openNickNamePopUp();
    // Only the first check fails, so the same name can pass when it is submitted again.
    game.backend.fail("Account/CheckName", rig::Fault::Http500, 1);
    submitName("Hopper");
    // A failed check opens no message box over the pop-up, which leaves the button free for the
    // next try.
    EXPECT_FALSE(game.find<LoginAlarmBox>());

    game.tap(game.findText("生 成"));
    game.pressText("生 成");
    EXPECT_TRUE(game.findText("需要连接网络"));
    // The failed request and one for the two taps. A request for each tap would make it 3.
    EXPECT_EQ(game.backend.requests("Account/CheckName").size(), 2U);
}

TEST_F(Launch, AnAcceptedNameDoesNotVouchForTheNextOne) {
    game.backend.seed("another-device", {}, "Taken");
    openNickNamePopUp();
    submitName("Hopper");
    // Declines the offer for the first name. The next one must then be checked afresh, or "Taken"
    // would pass on the strength of "Hopper".
    game.pressBack();
    submitName("Taken");
    EXPECT_TRUE(game.findText("重复的ID"));
}

TEST_F(Launch, ALoginThatAnEarlierProcessLeftUnfinishedIsNotOfferedOnTheTitle) {
    // Set before the game is launched, as a process that ended in the middle of a login would
    // leave it.
    setting::saveBool(setting::kLoginCheck, true);
    game.backend.fail("Account/CheckUUID", rig::Fault::Http500, 1);
    game.backend.fail("Account/CheckName", rig::Fault::Http500, 1);
    openNickNamePopUp();
    submitName("Hopper");
    // Dialog 2 is the one that a failed device check brings and dialog 1 that of a broken login. A
    // single 2 therefore means that the old flag brought up no login retry, and that the failed
    // name check added no dialog of its own.
    EXPECT_THAT(game.host.dialogs(), ElementsAre(2));
}

TEST_F(Launch, TheBackKeyQuitsAtOnceDuringTheSplash) {
    game.launch();
    game.run(1);
    game.pressBack();
    // One press is enough here, whereas on the title the same key only opens a question.
    EXPECT_TRUE(engine::director().isEnding());
}

TEST_F(Launch, OnTheTitleTheBackKeyClosesAPopUpOrAsksBeforeQuitting) {
    openNickNamePopUp();
    game.pressBack();
    EXPECT_FALSE(game.find<engine::EditBox>());

    game.pressBack();
    game.pressText("取 消");
    // The question was cancelled, so this press only asks again, and nothing ends until it is
    // confirmed.
    game.pressBack();
    EXPECT_FALSE(engine::director().isEnding());
    game.pressText("确 认");
    EXPECT_TRUE(engine::director().isEnding());
}

TEST_F(Launch, AFailedDeviceCheckIsReportedAndTriedAgain) {
    game.backend.fail("Account/CheckUUID", rig::Fault::Http500, 2);
    game.reachTitle();
    // Two failures give two dialogs, and the third try gets through.
    EXPECT_THAT(game.host.dialogs(), ElementsAre(2, 2));
}

TEST_F(Launch, ABrokenLoginChainWaitsForTheHostsRetry) {
    // The device already has an account, so the title's start button leads to a confirmation and
    // not to the name pop-up.
    game.backend.seed(game.host.deviceId);
    game.backend.fail("Account/Auth", rig::Fault::Garbage, 1);
    game.reachTitle();
    game.pressText("开 始");
    game.pressText("确 认");
    // Long enough to show that the game does not retry by itself: there is still one dialog, and
    // the loading scene stays.
    game.run(10);
    EXPECT_THAT(game.host.dialogs(), ElementsAre(1));
    EXPECT_TRUE(game.find<LoadingScene>());

    // The garbled answer was set for one request only, so the chain that the host starts again
    // reaches the lobby.
    game.host.callAuth();
    EXPECT_TRUE(game.runUntil([&] { return game.isInLobby(); }));
}

TEST_F(Launch, ASecondLoginInOneProcessAsksTheServerAgain) {
    game.login();
    // Changes the account on the server behind the running game's back. The 777 coins can only
    // show up if the second login loads the account again and does not go by what the first one
    // left in memory.
    game.backend.seed(game.host.deviceId, {{item::Coins, 777}});
    router().toTitle();
    game.step();
    game.enterLobby();
    EXPECT_EQ(game.count(item::Coins), 777);
}

TEST(MaskedSprite, ShowsThePictureOnlyInsideTheMask) {
    rig::Stage stage({.pixels = true});
    stage.loadSheets({"Title"});
    constexpr Color3 kGround{0, 255, 0};
    stage.add(LayerColor::create(Color4{0, 255, 0, 255}));
    Sprite* picture = Sprite::create("loading_01.png");
    picture->setColor(engine::kBlack);
    Sprite* disc = Sprite::createWithSpriteFrameName("Brenvale_Logo.png");
    // A point this far from the middle both ways lies inside the sprite's square but outside its
    // disc. With a disc 100 wide it is 45 to the left and 45 down: less than the 50 to each edge,
    // but about 64 from the middle, beyond the radius of 50.
    const int nearCorner = static_cast<int>(0.45f * disc->getWidth());
    stage.add(LoadingScene::maskedSpriteWithSprite(picture, disc))->setPosition(480, 320);
    stage.step();
    EXPECT_EQ(stage.pixelAt(480, 320), engine::kBlack);
    EXPECT_EQ(stage.pixelAt(480 - nearCorner, 320 - nearCorner), kGround);
}

using LaunchScreens = Launch;

// The alias gives the captures a suite name of their own on the same fixture, so that a test
// filter can pick them or leave them out.
TEST_F(LaunchScreens, TitleAndItsPopUps) {
    game.launch();
    game.capture("splash");
    game.reachTitle();
    game.capture("title");
    game.pressBack();
    game.capture("title-quit");
    // Closes the question about quitting, which would otherwise stand over the start button.
    game.pressBack();
    game.pressText("开 始");
    game.capture("nickname");
    // The box draws nothing for the Thai letter, which is why the name is refused.
    submitName("alice\u0e01");
    game.capture("nickname-refused");
    // Takes away the report of the Thai letter's missing glyph, which is expected here.
    game.takeMissing();
    game.pressText("确 认");
    submitName("小僵尸");
    game.capture("nickname-accepted");
}

TEST_F(LaunchScreens, Loading) {
    game.launch();
    router().toLoading(LoadingMode::Lobby);
    game.run(1.2f);
    game.capture("loading");

    // An empty scene, so that the tip is captured by itself without the loading scene behind it.
    game.show(Scene::create());
    LoadingSprite* tip = game.add(LoadingSprite::create());
    tip->setPosition(engine::winCentre());
    tip->showLoading();
    game.run(0.5f);
    game.capture("loading-tip");
}

} // namespace
} // namespace jolvak
