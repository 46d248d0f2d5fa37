/*
 * Plays a random account through 2000 lobby frames on a connection that can fail, then checks that
 * a run can still be started and that client and server hold the same counts. The fixture's dice
 * are seeded with the round number and draw the account, while the monkey and the bad line get
 * dice split off from them, so changing the order of the draws changes what a round number plays.
 * The counts are compared before a restart if no fault occurred, and again after it.
 */
#include "engine/base/clock.h"
#include "lobby/main_ui_layer.h"
#include "state/dao.h"
#include "store/item_changes.h"
#include "tests/soak/bad_line.h"
#include "tests/soak/monkey.h"
#include "tests/soak/rounds.h"

#include <gtest/gtest.h>

namespace jolvak {
namespace {

/// A monkey in the lobby. In three rounds of four, some of its requests go wrong.
class LobbySoak : public testing::TestWithParam<int> {
protected:
    static constexpr int kLobbyFrames = 2000;
    static constexpr Slot kWithoutBackKey[] = {Slot::PetDraw, Slot::TreasureBox, Slot::PlayCountEvent};

    void logIn() {
        game.backend.seedRanking(dice.below(15));
        std::map<int, int> items{{item::Gold, dice.below(900)},
                                 {item::Coins, dice.below(dice.oneOf({3000, 40'000}))},
                                 {item::SingleCharms, dice.below(4)}};
        // Draws 0 to 4 pets. One drawn twice keeps the later count, so there may be fewer pets
        // than draws.
        for (int pets = dice.below(5); pets > 0; --pets)
            items[dice.between(item::Pets.first, item::Pets.last)] = dice.between(1, 5);
        game.login(items, dice.oneOf({rig::Game::Player::New, rig::Game::Player::Seasoned}));
        if (dice.chance(50)) {
            const ItemBatch batch;
            for (int code = item::TotalCounters.first; code <= item::TotalCounters.last; ++code)
                setItemCount(code, dice.below(1000));
        }
        DAO::getInstance()->setTheBoxType(static_cast<BoxType>(dice.below(4)));
        DAO::getInstance()->setThePlayCount(dice.below(10));
        mainUi().checkPopUp();
    }

    void play(rig::BadLine& line) {
        // The hook stays set after play returns and holds the line by reference, so the line must
        // outlive the frames that are run. The test body keeps it to its end.
        game.beforeFrame = [&] {
            ++(game.isInLobby() ? lobbyFrames : otherFrames);
            line.betweenFrames();
        };
        while (lobbyFrames < kLobbyFrames) {
            monkey.reachLobby();
            monkey.move();
        }
        // tools/soak adds these up.
        fmt::print("soaked: {} frames in the lobby, {} around it, {} faults\n", lobbyFrames, otherFrames,
                   line.faults());
    }

    /// The back key closes all but a few pop-ups, and those have a button that does.
    bool stillStartsARun() {
        for (int attempt = 0; attempt < 60; ++attempt) {
            monkey.reachLobby();
            game.backend.seed(game.host.deviceId, {{item::SingleCharms, 2}});
            setItemCount(item::SingleCharms, 2);
            // Earlier requests are dropped so that the check below sees a start sent by this
            // attempt.
            game.backend.forgetRequests();
            for (const char* picture : {"main_ui_btn_ready_01.png", "shop_ui_map_btn_start_01.png"}) {
                // The second button may appear only after the first is pressed, so the screen
                // settles before each search. A button that is not there is passed over.
                game.settle();
                if (const Node* button = game.findPicture(picture))
                    game.press(button);
            }
            if (!game.backend.requests("Game/GameStart2").empty())
                return game.runUntil([&] { return game.isInRun(); }, 60);
            // The presses may have led out of the lobby, and the next attempt finds the way back
            // first.
            if (!game.isInLobby())
                continue;
            if (std::ranges::any_of(kWithoutBackKey, [](Slot slot) { return mainUi().popUp(slot); }))
                monkey.tapAnyButton();
            else
                game.pressBack();
        }
        return false;
    }

    void expectAgreement(std::initializer_list<item::Range> ranges) {
        // This is a copy, so bringing its charms up to the present leaves the server's own account
        // as it was.
        server::Account account = game.account();
        account.regenerateCharms(engine::clock::now());
        for (const item::Range range : ranges) {
            for (int code = range.first; code <= range.last; ++code) {
                const VeltraItemDTO* row = inventory().find(code);
                EXPECT_EQ(item::Achievements.contains(code) ? row->nItemExtra : game.count(code), account.count(code))
                    << "item " << code;
            }
        }
    }

    static constexpr item::Range only(int code) { return {code, code}; }

    rig::Dice dice{static_cast<unsigned>(GetParam())};
    // Rounds 0 to 3 use the narrow window and 4 to 7 the wide one. With the fault setting taken
    // from the round modulo 4, eight rounds meet each pairing once.
    rig::RunGame game{{.window = {GetParam() / 4 % 2 ? 1137 : 960, 640}}};
    rig::Monkey monkey{game, dice.another()};
    int lobbyFrames = 0;
    int otherFrames = 0;
};

TEST_P(LobbySoak, NeverGetsStuckAndAgreesWithTheServer) {
    logIn();
    rig::BadLine line(game, dice.another(), std::array{0, 10, 25, 40}[GetParam() % 4]);
    play(line);

    line.mend();
    for (int seconds = 0; seconds < 30 && line.purchasesOwed() > 0; ++seconds) {
        monkey.reachLobby();
        game.run(1);
    }
    EXPECT_EQ(line.purchasesOwed(), 0);
    ASSERT_TRUE(stillStartsARun());
    // After a fault the two sides may differ until the client loads again, so this comparison is
    // left to faultless rounds.
    if (line.faults() == 0)
        expectAgreement({only(item::Gold), only(item::Coins), item::RunItems, item::Heroes, item::Pets});

    game.restart();
    expectAgreement({only(item::Gold), only(item::Coins), only(item::SingleCharms), only(item::StrongItemSlot),
                     item::RunItems, item::Heroes, item::Pets, item::Achievements});
    EXPECT_EQ(DAO::getInstance()->mailbox.giftMessageList.size(), game.account().posts.size());
}

INSTANTIATE_TEST_SUITE_P(Round, LobbySoak, rig::soakRounds(8));

} // namespace
} // namespace jolvak
