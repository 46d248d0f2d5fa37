// The game in the lobby with a local store that another program holds, or that is damaged, and a server that is gone.
#include "engine/files.h"
#include "state/item_codes.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "tests/support/game.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace jolvak {
namespace {

constexpr int kFirstPackGold = 20;

/// Another program's connection, in an exclusive transaction until `release`.
class FileHolder {
public:
    explicit FileHolder(const std::filesystem::path& file) {
        std::promise<void> isHeld;
        std::future<void> held = isHeld.get_future();
        holder = std::thread([file, isHeld = std::move(isHeld), released = std::move(released)]() mutable {
            Database database = Database::open(file).value();
            database.execute("BEGIN EXCLUSIVE;");
            isHeld.set_value();
            released.wait();
            database.execute("COMMIT;");
        });
        held.wait();
    }
    ~FileHolder() { release(); }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    void release() {
        if (!holder.joinable())
            return;
        letGo.set_value();
        holder.join();
    }

private:
    std::promise<void> letGo;
    std::future<void> released = letGo.get_future();
    std::thread holder;
};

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
        FileHolder holder(file());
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
