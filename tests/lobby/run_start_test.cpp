/*
 * Checks how a run starts from the lobby and what it costs: charms, run items and the strengthened
 * item slot. A single run goes through the server, while a couple run takes its items on the
 * device and sends no start request; the last test holds both ways to the same result. Other tests
 * move due times and the clock to see charms grow back and the play bonus run out. Setters change
 * the saved state first, and the lobby or the set-up then has to read it again.
 */
#include "engine/base/clock.h"
#include "engine/platform/settings.h"
#include "lobby/main_ui_layer.h"
#include "lobby/set_up/couple_race_pop_up_layer.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/item_changes.h"
#include "tests/support/run_game.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

constexpr const char* kStartPath = "Game/GameStart2";
constexpr std::string_view kStartButton = "shop_ui_map_btn_start_01.png";

class LobbyRunStart : public testing::Test {
protected:
    void openSetUp() { game.pressPicture("main_ui_btn_ready_01.png"); }
    void awaitRun() {
        game.await("the run", [&] { return game.isInRun(); });
    }
    static coupleRacePopUpLayer& setUp() { return *mainUi().popUp<coupleRacePopUpLayer>(Slot::RunSetUp); }
    static void setNextCharmIn(int seconds) {
        // The setting holds the moment the next charm is due, in seconds of the engine clock, and
        // a negative argument puts it in the past. The lobby is then told to refresh so that it
        // counts towards the new time.
        setting::saveInteger(setting::kAmulCount, static_cast<int>(engine::clock::now()) + seconds);
        mainUi().UpdateUserData();
    }
    static void setPlayBonus(int level, int secondsAgo) {
        changeItem(item::BonusLevel, [=](VeltraItemDTO& row) {
            row.nItemCount = level;
            // The age of the bonus is measured from this time, kept as text, so setting it back
            // stands in for waiting.
            row.strUpdateTime = std::to_string(engine::clock::now() - secondsAgo);
        });
    }

    rig::RunGame game;
};

TEST_F(LobbyRunStart, TwoQuickTapsStartOneRunWithTheParty) {
    game.login({{item::SingleCharms, 5}, {1003, 1}, {item::PlayHero, 1003}, {2009, 1}, {item::PlayPet, 2009}});
    openSetUp();
    game.tap(game.findPicture(kStartButton));
    // tap() does not wait for the game to settle, so the second tap can land while the first start
    // is still under way. One request and one charm less, 5 to 4, show that it was ignored.
    game.tap(game.findPicture(kStartButton));
    awaitRun();

    const auto requests = game.backend.requests(kStartPath);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].body["chaCode"], 1003);
    EXPECT_EQ(requests[0].body["petCode"], 2009);
    EXPECT_EQ(game.count(item::SingleCharms), 4);
    EXPECT_EQ(game.account().count(item::SingleCharms), 4);
}

TEST_F(LobbyRunStart, AFailedStartCostsNothingAndCanBeTriedAgain) {
    // A new player still has the first game ahead. A failed start must leave that flag set along
    // with the charm and the shield, and the start that succeeds clears it.
    game.login({{item::SingleCharms, 5}, {item::Shield, 1}}, rig::Game::Player::New);
    openSetUp();
    game.backend.stop();
    game.pressPicture(kStartButton);
    EXPECT_EQ(game.count(item::SingleCharms), 5);
    EXPECT_EQ(game.count(item::Shield), 1);
    EXPECT_TRUE(engine::settings().getBool(setting::kFirstGame));

    game.backend.start();
    game.tap(game.findPicture(kStartButton));
    game.await("the loading scene", [&] { return !game.isInLobby(); });
    EXPECT_FALSE(engine::settings().getBool(setting::kFirstGame));
}

TEST_F(LobbyRunStart, WithNoCharmNothingIsSentButATrialIsUsedUp) {
    game.login({{item::SingleCharms, 0}});
    mainUi().checkGameStart(1003, StartType::Trial, FriendType::None, nullptr);
    EXPECT_TRUE(game.findText("符咒不足"));
    // The trial of hero 1003 is marked as used even though the missing charm kept the run from
    // starting.
    EXPECT_TRUE(engine::settings().getBool(setting::testHero(1003)));
    game.pressText("取 消");

    openSetUp();
    // The second round shows that a refused start leaves the button working.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.pressPicture(kStartButton);
        EXPECT_TRUE(game.findText("符咒不足"));
        game.pressText("取 消");
    }
    EXPECT_TRUE(game.backend.requests(kStartPath).empty());
}

TEST_F(LobbyRunStart, ACoupleRunTakesItsItemsOnTheDevice) {
    game.login({{item::StartFever, 2}, {item::Shield, 2}});
    // The strengthened start fever takes the place of the plain one: both plain ones are kept,
    // while the shield goes from 2 to 1 and the slot is emptied.
    setItemCount(item::StrongItemSlot, item::StrongStartFever);
    setItemCount(item::CoupleCharms, 0);
    mainUi().changeRanking(false);
    game.pressPicture("main_ui_btn_ready_02.png");
    const Ref<VeltraUserDTO> partner = VeltraUserDTO::create();
    partner->strAuthSeq = "77";

    setUp().coupleRaceStart(FriendType::Game, partner.get());
    // With no couple charm a notice comes up instead of the run, and the items must still be
    // untouched.
    EXPECT_EQ(mainUi().noticeValue(), 2);
    EXPECT_EQ(game.count(item::Shield), 2);

    setItemCount(item::CoupleCharms, 1);
    setUp().coupleRaceStart(FriendType::Game, partner.get());
    awaitRun();
    EXPECT_EQ(game.count(item::StartFever), 2);
    EXPECT_EQ(game.count(item::Shield), 1);
    EXPECT_EQ(game.count(item::StrongItemSlot), 0);
    EXPECT_EQ(DAO::getInstance()->getGameData()->raceMessage->strAuthSeq, "77");
    EXPECT_TRUE(game.backend.requests(kStartPath).empty());
}

TEST_F(LobbyRunStart, AnAcceptedRaceNeedsNoCharm) {
    game.login();
    // An invited player pays no charm, so the run must start from 0. The D=40 in the message text
    // has to arrive in the run as bodyD.
    setItemCount(item::CoupleCharms, 0);
    VeltraMessageDTO* request = VeltraMessageDTO::create();
    request->strMsgText = "{T=5,F=77,FN=Mei,S=900,D=40,M=2}";
    mainUi().callCoupleRacePopUp(StartType::CoupleFromPartner, FriendType::Game, request);
    game.tap(game.findPicture("main_UI_btn_start_04.png"));
    awaitRun();
    EXPECT_EQ(DAO::getInstance()->getGameData()->raceMessage->bodyD, 40);
}

TEST_F(LobbyRunStart, ACharmGrowsBackOnceBehindTheSetUpAndTheCountdownEndsAtFive) {
    game.login({{item::SingleCharms, 3}});
    openSetUp();
    setNextCharmIn(62);
    game.run(0.5f);
    EXPECT_TRUE(game.findText("01:01"));

    setNextCharmIn(1);
    // Three seconds go well past the due time, yet one charm is added, not one for each second.
    game.run(3);
    EXPECT_EQ(game.count(item::SingleCharms), 4);

    setNextCharmIn(1);
    game.run(3);
    // A charm is overdue here, but at five the count must not rise any further.
    setNextCharmIn(-1);
    game.run(1);
    EXPECT_EQ(game.count(item::SingleCharms), 5);
}

TEST_F(LobbyRunStart, ALongAbsenceGivesOneCharmAndAFullPeriod) {
    game.login({{item::SingleCharms, 1}});
    setNextCharmIn(-100'000);
    game.run(0.5f);
    // However long ago the charm fell due, one is given: 1 becomes 2. The next due time starts
    // from now with a whole period, not from the old time, which would hand out another at once.
    EXPECT_EQ(game.count(item::SingleCharms), 2);
    EXPECT_NEAR(engine::settings().getInteger(setting::kAmulCount) - engine::clock::now(),
                Brisk::_Get_AmulDefaultTime(), 1);
}

TEST_F(LobbyRunStart, ACoupleCharmFallsDueOnTheHalfHour) {
    game.login();
    setItemCount(item::CoupleCharms, 1);
    // Moves to two seconds before a half hour. At 500 s into one, for example, it advances by 1298
    // s to 1798. After one more second nothing may have come; four more cross 1800 and bring the
    // charm.
    game.advanceClock(static_cast<double>(1798 - engine::clock::now() % 1800));
    // The clock has jumped, so the countdown is worked out afresh.
    mainUi().UpdateUserData();
    game.run(1);
    EXPECT_EQ(game.count(item::CoupleCharms), 1);
    game.run(4);
    EXPECT_EQ(game.count(item::CoupleCharms), 2);
}

TEST_F(LobbyRunStart, ThePlayBonusIsExplainedAndRunsOut) {
    game.login();
    // The bonus lasts 900 s. At 895 s it is still there to be explained, and the five seconds run
    // below use it up while the set-up is open.
    setPlayBonus(7, 895);
    openSetUp();
    game.pressPicture("shop_ui_bonus_btn_05.png");
    EXPECT_TRUE(game.findText("完美计数铜钱+1"));
    game.pressPicture("shop_ui_bonus_btn_01.png");
    EXPECT_FALSE(game.findText("完美计数铜钱+1"));
    EXPECT_EQ(game.count(item::BonusLevel), 7);

    game.run(5);
    EXPECT_EQ(game.count(item::BonusLevel), 0);
    EXPECT_FALSE(game.findPicture("shop_ui_bonus_btn_01.png"));
    EXPECT_FALSE(game.findText("距离增加 5%"));

    game.pressPicture("main_ui_btn_back_2.png");
    // Already 300 s too old, so opening the set-up has to clear it without any waiting.
    setPlayBonus(2, 1200);
    openSetUp();
    EXPECT_EQ(game.count(item::BonusLevel), 0);
}

TEST_F(LobbyRunStart, OnlyAStrengthenedItemFillsItsSlot) {
    game.login();
    // A code that is no strengthened item must leave the slot empty, so pressing the box opens no
    // explanation.
    setItemCount(item::StrongItemSlot, item::StrongItemSlot);
    openSetUp();
    game.pressPicture("shop_ui_randomitem_box.png");
    EXPECT_FALSE(game.findPicture("ui_guide_messagebox_02.png"));

    setItemCount(item::StrongItemSlot, item::ScoreBonus);
    // The set-up is already open and has to be told of the new slot content.
    mainUi().updateStrongItem();
    game.pressPicture("shop_ui_btn_item_706.png");
    EXPECT_TRUE(game.findText(catalogues().itemName(item::ScoreBonus)));
}

// A single run's items are taken by the server, a couple run's by the device: both leave a strengthened item's own
// plain kind, and only that one, for a later run.
TEST(RunItemsSaved, TheDeviceAndTheServerSaveTheSameItems) {
    constexpr int kRunItems[] = {item::StartFever, item::Shield,  item::TimingShoes, item::LastFever,
                                 item::DistanceUp, item::BigJump, item::LastChance};
    struct Case {
        int strongItem = 0;
        int saved = 0; ///< the run item that the run leaves, or 0
    };
    // The strengthened shield is the exception: it leaves nothing, so the plain shield is used up
    // with the rest.
    for (const auto& [strongItem, saved] :
         {Case{item::StrongTimingShoes, item::TimingShoes}, Case{item::StrongStartFever, item::StartFever},
          Case{item::StrongLastFever, item::LastFever}, Case{item::StrongShield, 0}}) {
        for (const bool isCouple : {false, true}) {
            SCOPED_TRACE(testing::Message() << strongItem << (isCouple ? ", a couple run" : ", a single run"));
            // Five charms of both kinds, so that neither way of starting is refused for want of
            // one.
            std::map<int, int> items{
                {item::SingleCharms, 5}, {item::CoupleCharms, 5}, {item::StrongItemSlot, strongItem}};
            for (const int code : kRunItems)
                items[code] = 1;
            // Built anew for each pairing, since a run uses up the items and leaves the lobby.
            rig::RunGame game;
            game.login(items);
            if (isCouple) {
                mainUi().changeRanking(false);
                game.pressPicture("main_ui_btn_ready_02.png");
                const Ref<VeltraUserDTO> partner = VeltraUserDTO::create();
                partner->strAuthSeq = "77";
                mainUi().popUp<coupleRacePopUpLayer>(Slot::RunSetUp)->coupleRaceStart(FriendType::Game, partner.get());
            } else {
                game.pressPicture("main_ui_btn_ready_01.png");
                game.pressPicture(kStartButton);
            }
            game.await("the run", [&] { return game.isInRun(); });
            for (const int code : kRunItems)
                EXPECT_EQ(game.count(code), code == saved ? 1 : 0) << code;
            EXPECT_EQ(game.count(item::StrongItemSlot), 0);
        }
    }
}

} // namespace
} // namespace jolvak
