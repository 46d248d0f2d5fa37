#include "lobby/main_ui_layer.h"
#include "state/dao.h"
#include "tests/soak/rounds.h"
#include "tests/support/game.h"
#include "ui/buttons.h"

#include <gtest/gtest.h>

#include <random>

namespace jolvak {
namespace {

/// A player who taps, drags and presses the back key at random, and often faster than the lobby acts.
class LobbySoak : public testing::TestWithParam<int> {
protected:
    static constexpr int kMoves = 150;

    int below(int limit) { return static_cast<int>(dice() % static_cast<unsigned>(limit)); }
    Vec2 anywhere() { return {below(static_cast<int>(engine::winSize().width)), below(640)}; }

    /// Most often one of those drawn last, which belong to what is on top.
    Vec2 anyButton() {
        std::vector<Vec2> places;
        game.find([&](Node& node) {
            if (dynamic_cast<Button*>(&node))
                places.push_back(node.worldBoundingBox().centre());
            return false;
        });
        const int count = static_cast<int>(places.size());
        return count == 0 ? anywhere() : places[count - 1 - below(std::min(count, 2 << below(5)))];
    }

    void move() {
        const int kind = below(20);
        if (kind == 0)
            game.pressBack();
        else if (kind == 1)
            game.drag(anywhere(), anywhere());
        else
            game.tap(kind < 5 ? anywhere() : anyButton());
        game.run(std::array{0.0f, 0.15f, 0.35f, 0.35f}[below(4)]);
    }

    /// The back key closes all but a few pop-ups, and those have a button that does.
    bool findsTheWayHome() {
        for (int attempt = 0; attempt < 30 && game.isInLobby(); ++attempt) {
            game.run(1);
            if (game.findText("游戏结束?"))
                return true;
            if (mainUi().popUp(Slot::PetDraw))
                game.tap(anyButton());
            else
                game.pressBack();
        }
        return !game.isInLobby();
    }

    std::mt19937 dice{static_cast<unsigned>(GetParam())};
    rig::Game game{{.window = {GetParam() % 2 ? 1137 : 960, 640}}};
};

TEST_P(LobbySoak, NeverGetsStuckAndAgreesWithTheServer) {
    game.backend.seedRanking(below(15));
    game.login({{item::Gold, below(600)}, {item::Coins, below(12'000)}, {item::SingleCharms, below(3)}},
               below(2) ? rig::Game::Player::New : rig::Game::Player::Seasoned);
    DAO::getInstance()->setTheBoxType(static_cast<BoxType>(below(4)));
    DAO::getInstance()->setThePlayCount(below(10));
    mainUi().checkPopUp();

    for (int moves = 0; moves < kMoves && game.isInLobby() && !engine::director().isEnding(); ++moves)
        move();

    EXPECT_TRUE(findsTheWayHome());
    for (const int currency : {item::Gold, item::Coins})
        EXPECT_EQ(game.count(currency), game.account().count(currency)) << currency;
}

INSTANTIATE_TEST_SUITE_P(Round, LobbySoak, rig::soakRounds(4));

} // namespace
} // namespace jolvak
