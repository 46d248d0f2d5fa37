/*
 * Checks what the lobby shows next when a run or a notice ends, and which offers fall due after
 * how many runs. Item counts and DAO flags are set by hand, a notice or the pet draw is closed,
 * and the value of the following notice tells which step of the chain came up. The offers are
 * tested on loaded state alone, without a game.
 */
#include "lobby/main_ui_layer.h"
#include "lobby/rewards/offers.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/support/game.h"
#include "tests/support/loaded_state.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

class LobbyReturnChain : public testing::Test {
protected:
    /// The value of the notice that follows, if one does.
    static std::optional<int> closeNotice(Notice kind) {
        // Closing is what moves the chain on. The tests call this without having opened a notice
        // of that kind.
        mainUi().destoryAlarmPopUp(kind);
        return mainUi().noticeValue();
    }

    rig::Game game;
};

TEST_F(LobbyReturnChain, ThePlayCountEventComesBeforeAPendingBox) {
    game.login();
    DAO::getInstance()->setTheBoxType(BoxType::Silver);
    DAO::getInstance()->setThePlayCount(3);
    mainUi().checkPopUp();
    EXPECT_TRUE(mainUi().popUp(Slot::PlayCountEvent));
    EXPECT_FALSE(mainUi().popUp(Slot::TreasureBox));

    // While this flag stands the event keeps its place before the box. Once it is cleared, the
    // same check gets as far as the silver box.
    DAO::getInstance()->history.isPlayCountReward = false;
    mainUi().checkPopUp();
    EXPECT_TRUE(game.findText("拥有 银箱子"));
}

TEST_F(LobbyReturnChain, OnlyTheTwentiethInvitationIsAnnounced) {
    game.login();
    for (const int invitations : {10, 19, 20, 30, 40}) {
        setItemCount(item::TotalInviteCount, invitations);
        EXPECT_EQ(closeNotice(Notice::FriendInvited), invitations == 20 ? std::optional(20) : std::nullopt);
    }
}

TEST_F(LobbyReturnChain, APetAchievementIsAnnouncedOnceAndOnlyWithCoinsAndNoHeroDue) {
    game.login({{item::Coins, 999}});
    setItemCount(item::PetsOwned, 10);
    const auto closeDraw = [] {
        // The notice from the round before is closed first; left open, its value could be read
        // again as if it were new.
        closeNotice(Notice::AllPetsOwned);
        mainUi().destoryPetBottle();
        return mainUi().noticeValue();
    };
    // 999 coins are one too few, although ten pets are owned.
    EXPECT_EQ(closeDraw(), std::nullopt);

    setItemCount(item::Coins, 1000);
    // 49 * 5000 = 245000 makes a hero due, which holds the pet achievement back. One point less,
    // 244999, lets it through.
    setItemCount(item::FriendshipExp, 49 * 5000);
    EXPECT_EQ(closeDraw(), std::nullopt);

    addItemCount(item::FriendshipExp, -1);
    EXPECT_EQ(closeDraw(), 3014);
    // Ten pets earn two achievements. Each close announces one of them, and the third finds
    // nothing left.
    EXPECT_EQ(closeDraw(), 3015);
    EXPECT_EQ(closeDraw(), std::nullopt);
}

TEST_F(LobbyReturnChain, TheEndGameFlagStaysWhileARunAchievementIsDue) {
    game.login();
    DAO::getInstance()->setIsCheckEndGame(true);
    // Enough perfects to make an achievement due, so the flag must outlast the closed notice. With
    // the count back at 0 the same close clears it.
    setItemCount(item::TotalPerfectCount, 1'000'000);
    closeNotice(Notice::MissionDone);
    EXPECT_TRUE(DAO::getInstance()->getIsCheckEndGame());

    setItemCount(item::TotalPerfectCount, 0);
    closeNotice(Notice::MissionDone);
    EXPECT_FALSE(DAO::getInstance()->getIsCheckEndGame());
}

TEST_F(LobbyReturnChain, ABeatenRivalPaysOnce) {
    game.login();
    mainUi().checkGMMatchSingleEvent();
    mainUi().checkGMMatchCoupleEvent();
    EXPECT_FALSE(mainUi().noticeValue());
    EXPECT_FALSE(mainUi().getIsGMMatchSingleComplete());

    // Equalling the score of the last rival in the list is enough to win. The single match pays a
    // shield and the couple match a start fever.
    setItemCount(item::MaxSingleScore, DAO::getInstance()->getGMSingleArray().back()->nScore);
    setItemCount(item::MaxCoupleScore, DAO::getInstance()->getGMCoupleArray().back()->nScore);
    mainUi().checkGMMatchSingleEvent();
    EXPECT_EQ(mainUi().noticeValue(), item::Shield);
    mainUi().checkGMMatchCoupleEvent();
    EXPECT_EQ(mainUi().noticeValue(), item::StartFever);

    closeNotice(Notice::CoupleMatchReward);
    // The scores still beat both rivals, so it is the completed state that keeps the prizes from
    // being paid twice.
    mainUi().checkGMMatchSingleEvent();
    mainUi().checkGMMatchCoupleEvent();
    EXPECT_FALSE(mainUi().noticeValue());
    EXPECT_TRUE(mainUi().getIsGMMatchSingleComplete() && mainUi().getIsGMMatchCoupleComplete());
}

TEST(LobbyOffers, EachFallsDueAtItsOwnMultipleOfRuns) {
    const rig::LoadedState state;
    DAO::getInstance()->setIsReViewPopUp(true);
    const auto dueAt = [](int runs) {
        setItemCount(item::TotalPlayCount, runs);
        return std::tuple{offer::isNewbiePackageDue(), offer::isTimeSaleDue(), offer::isReviewDue(),
                          offer::drawPlayPrize().has_value()};
    };
    // Zero is a multiple of any number, yet no offer may fall due before the first run.
    EXPECT_EQ(dueAt(0), std::tuple(false, false, false, false));
    EXPECT_EQ(dueAt(10), std::tuple(true, false, false, false));
    EXPECT_EQ(dueAt(21), std::tuple(false, true, true, true));

    DAO::getInstance()->setIsReViewPopUp(false);
    // Marks the prize for run 21 as given, so the same count brings none. The time sale does not
    // depend on either change and stays due.
    setItemCount(item::PlayReward369, 21);
    EXPECT_EQ(dueAt(21), std::tuple(false, true, false, false));
}

} // namespace
} // namespace jolvak
