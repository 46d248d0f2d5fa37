// The game in the lobby with a local store that another program holds, or that is damaged, and a server that is gone.
#include "engine/files.h"
#include "state/item_codes.h"
#include "store/jolvak_sql.h"
#include "tests/support/game.h"
#include "tests/support/store_holder.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

constexpr int kFirstPackGold = 20;

class TroubledStore : public testing::Test {
protected:
    TroubledStore() { game.login({{item::Gold, 250}}); }

    /// Paid for in the host's store while the server is gone, and then the game is killed.
    void buyAndDie() {
        game.backend.fail("Shop/PurchaseGold", rig::Fault::Http500);
        game.host.purchaseComplete("1", "paid while the server was gone");
        game.run(8);
        game.quit();
        game.backend.mend();
    }

    void expectCreditedOnce() {
        game.await("the credit", [&] { return game.count(item::Gold) == 250 + kFirstPackGold; });
        game.run(5);
        EXPECT_EQ(game.account().count(item::Gold), 250 + kFirstPackGold);
        EXPECT_EQ(game.count(item::Gold), 250 + kFirstPackGold);
        game.restart();
        game.run(5);
        EXPECT_EQ(game.account().count(item::Gold), 250 + kFirstPackGold) << "a later start reports nothing more";
    }

    const std::filesystem::path file() const { return game.dataFolder() / JolvakSQL::kFileName; }

    rig::Game game;
};

TEST_F(TroubledStore, APurchasePaidWhileAnotherProgramHoldsTheStoreIsCreditedOnceAfterAKill) {
    game.quit();
    {
        const rig::StoreHolder holder(file());
        game.enterLobby();
        buyAndDie();
    }
    game.enterLobby();
    expectCreditedOnce();
}

TEST_F(TroubledStore, ADamagedStoreIsMadeAfreshFromTheServerAndThePlayerIsToldOnce) {
    game.quit();
    std::string noise(4096, 0);
    std::ranges::generate(noise, [] { return static_cast<char>(lrand48()); });
    engine::files::writeAtomically(file(), noise);
    game.enterLobby();
    game.await("the notice", [&] { return game.findText("本机数据已损坏") != nullptr; });
    EXPECT_EQ(game.count(item::Gold), 250) << "from the server";
    game.pressText("确 认");
    game.run(3);
    EXPECT_EQ(game.findText("本机数据已损坏"), nullptr) << "once";

    // The new store is the one that keeps what was paid.
    buyAndDie();
    game.enterLobby();
    EXPECT_EQ(game.findText("本机数据已损坏"), nullptr);
    expectCreditedOnce();
}

} // namespace
} // namespace jolvak
