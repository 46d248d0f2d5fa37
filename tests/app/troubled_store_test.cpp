// The game in the lobby with a local store that another program holds, or that is damaged, and a server that is gone.
#include "engine/platform/files.h"
#include "state/items/item_codes.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "store/pending_purchases.h"
#include "store/purchase_journal.h"
#include "tests/support/files/damage.h"
#include "tests/support/files/data_folder.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/files/store_holder.h"
#include "tests/support/game.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

namespace jolvak {
namespace {

constexpr int kFirstPackGold = 20;

class TroubledStore : public testing::Test {
protected:
    TroubledStore() { game.login({{item::Gold, 250}}); }

    /// Paid for in the host's store while the server is gone, and then the game is killed.
    void buyAndDie(const std::vector<std::string>& purchaseIds = {"paid while the server was gone"}) {
        game.backend.fail("Shop/PurchaseGold", rig::Fault::Http500);
        for (const std::string& purchaseId : purchaseIds)
            game.host.purchaseComplete("1", purchaseId);
        game.run(8);
        game.quit();
        game.backend.mend();
    }

    /// A start that finds the disk full, whose report fails too, and that is closed before there is room.
    void startOnAFullDiskAndClose(rig::SmallDisk& disk) {
        game.backend.fail("Shop/PurchaseGold", rig::Fault::Http500);
        disk.fill();
        game.enterLobby();
        game.run(3);
        EXPECT_EQ(game.account().count(item::Gold), 250);
        game.quit();
    }

    /// Once that much is credited, nothing more is.
    void expectCredited(int gold) {
        game.await("the credit", [&] { return game.count(item::Gold) == gold; });
        game.run(5);
        EXPECT_EQ(game.account().count(item::Gold), gold);
        EXPECT_EQ(game.count(item::Gold), gold);
        game.restart();
        game.run(5);
        EXPECT_EQ(game.account().count(item::Gold), gold) << "a later start reports nothing more";
    }
    void expectCreditedOnce() { expectCredited(250 + kFirstPackGold); }

    const std::filesystem::path file() const { return game.dataFolder() / JolvakSQL::kFileName; }

    /// Two packs that only the journal holds, as a held store leaves them, with the line break after the first entry
    /// made a blank.
    void twoPacksInADamagedJournal(const std::filesystem::path& folder) {
        game.quit();
        {
            const rig::StoreHolder holder(folder / JolvakSQL::kFileName);
            game.enterLobby();
            buyAndDie({"first pack", "second pack"});
        }
        const std::filesystem::path journal = folder / purchase_journal::kFileName;
        std::string text = engine::files::read(journal).value();
        text[text.find('\n', text.find('\n') + 1)] = ' ';
        ASSERT_TRUE(engine::files::writeAtomically(journal, text));
    }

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
    engine::files::writeAtomically(file(), rig::noise(4096));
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

TEST_F(TroubledStore, APurchaseWaitingInAStoreThatIsThenDamagedIsCreditedOnce) {
    const std::pair<long, std::size_t> damages[] = {{0, 4096}, {100, 64}, {4096, 64}, {8192, 64}, {12288, 64}};
    int gold = 250;
    for (const auto& [offset, size] : damages) {
        SCOPED_TRACE(offset);
        game.quit();
        game.enterLobby();
        buyAndDie({fmt::format("paid before a damage at {}", offset)});
        rig::overwrite(file(), offset, rig::noise(size));
        game.enterLobby();
        gold += kFirstPackGold;
        game.await("the credit", [&] { return game.count(item::Gold) == gold; });
        game.run(5);
        EXPECT_EQ(game.account().count(item::Gold), gold);
    }
    game.restart();
    game.run(5);
    EXPECT_EQ(game.account().count(item::Gold), gold) << "each once";
}

// Bytes that belong to no entry cost none.
TEST_F(TroubledStore, TwoPacksInAJournalDamagedBetweenItsEntriesAreBothCredited) {
    struct Damage {
        const char* name;
        std::function<void(std::string&)> make;
    };
    const Damage damages[] = {
        {"the line break after the first entry made a blank",
         [](std::string& text) { text[text.find('\n', text.find('\n') + 1)] = ' '; }},
        {"the first line's 2 made 1", [](std::string& text) { text[text.find('\n') - 1] = '1'; }},
    };
    int gold = 250;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        game.quit();
        {
            const rig::StoreHolder holder(file());
            game.enterLobby();
            buyAndDie(
                {fmt::format("first pack before {}", damage.name), fmt::format("second pack before {}", damage.name)});
        }
        const std::filesystem::path journal = game.dataFolder() / purchase_journal::kFileName;
        std::string text = engine::files::read(journal).value();
        damage.make(text);
        engine::files::writeAtomically(journal, text);
        game.enterLobby();
        gold += 2 * kFirstPackGold;
        game.await("the credit", [&] { return game.count(item::Gold) == gold; });
        game.run(5);
        EXPECT_EQ(game.account().count(item::Gold), gold);
    }
}

// The pack's one copy is in the damaged file, and the start that salvages it has no room to keep it elsewhere.
TEST_F(TroubledStore, APackSalvagedOntoAFullDiskIsCreditedOnceThereIsRoom) {
    std::optional<rig::SmallDisk> disk(std::in_place, game.dataFolder());
    if (!disk->isMounted())
        GTEST_SKIP() << disk->whyNot;
    game.restart();
    buyAndDie();
    const std::filesystem::path store = disk->path() / JolvakSQL::kFileName;
    std::filesystem::remove(disk->path() / purchase_journal::kFileName);
    // The head of the inventory's table alone, so that the purchases' table still reads.
    int page = 0;
    Database::open(store).value().query("SELECT rootpage FROM sqlite_master WHERE name = 'MyHeroTable';",
                                        [&](Database::Row row) { page = row.integer(0); });
    ASSERT_GT(page, 1);
    rig::overwrite(store, (page - 1) * 4096L, rig::noise(64));

    startOnAFullDiskAndClose(*disk);
    EXPECT_TRUE(std::filesystem::exists(store)) << "it holds the pack's only copy";

    disk->makeRoom();
    game.backend.mend();
    game.enterLobby();
    game.await("the credit", [&] { return game.count(item::Gold) == 250 + kFirstPackGold; });
    game.run(5);
    EXPECT_EQ(game.account().count(item::Gold), 250 + kFirstPackGold);
    game.quit();
    disk.reset();
}

TEST_F(TroubledStore, OfTwoPacksInTheJournalTheOneWhoseEntryIsWholeIsCredited) {
    game.quit();
    {
        const rig::StoreHolder holder(file());
        game.enterLobby();
        buyAndDie({"first pack", "second pack"});
    }
    // The first digit of the second entry's length.
    const std::filesystem::path journal = game.dataFolder() / purchase_journal::kFileName;
    std::string text = engine::files::read(journal).value();
    const std::size_t second = text.find('\n', text.find('\n') + 1) + 1;
    text[second] = text[second] == '9' ? '1' : static_cast<char>(text[second] + 1);
    engine::files::writeAtomically(journal, text);
    game.enterLobby();
    game.await("the credit", [&] { return game.count(item::Gold) == 250 + kFirstPackGold; });
    game.run(5);
    EXPECT_EQ(game.account().count(item::Gold), 250 + kFirstPackGold);
}

TEST_F(TroubledStore, TwoPacksInADamagedJournalOutliveTheNextStartKilledAtItsFirstWrite) {
    twoPacksInADamagedJournal(game.dataFolder());
    // The start's first steps, in a copy of the game that the system kills at its first write: the entries' first.
    EXPECT_TRUE(rig::isKilledWritingPast(0, [] {
        rig::forgetState();
        PendingPurchases::getInstance();
        JolvakSQL::getInstance()->selectMyInfoArray();
        rig::finishFileWork();
    }));
    game.enterLobby();
    expectCredited(250 + 2 * kFirstPackGold);
}

TEST_F(TroubledStore, TwoPacksInADamagedJournalOutliveTheNextStartOnAFullDisk) {
    std::optional<rig::SmallDisk> disk(std::in_place, game.dataFolder());
    if (!disk->isMounted())
        GTEST_SKIP() << disk->whyNot;
    game.restart();
    twoPacksInADamagedJournal(disk->path());
    startOnAFullDiskAndClose(*disk);

    game.backend.mend();
    disk->makeRoom();
    game.enterLobby();
    expectCredited(250 + 2 * kFirstPackGold);
    game.quit();
    disk.reset();
}

// The rows of the purchases' table check themselves, as the journal's entries do.
TEST_F(TroubledStore, APackWhoseTableRowHasAChangedByteIsCreditedAsPaidAndNeverMore) {
    // A digit of the id, with the journal kept: the journal's copy is taken.
    const std::string paid = "GPA.3301-7201";
    buyAndDie({paid});
    rig::overwrite(file(), rig::offsetInTable(file(), "PendingPurchase", paid) + 5, "4");
    game.enterLobby();
    expectCredited(250 + kFirstPackGold);

    // The item code 301 made 305, with the journal lost: the row is dropped, and only the whole one beside it paid.
    game.quit();
    game.enterLobby();
    const std::string changed = "GPA.3302-7202";
    buyAndDie({"GPA.3303-7203", changed});
    std::filesystem::remove(game.dataFolder() / purchase_journal::kFileName);
    const long code = rig::offsetInTable(file(), "PendingPurchase", changed) + static_cast<long>(changed.size()) + 1;
    ASSERT_EQ(engine::files::read(file()).value()[code], '\x2d') << "the low byte of 301";
    rig::overwrite(file(), code, "\x31");
    game.enterLobby();
    expectCredited(250 + 2 * kFirstPackGold);
}

} // namespace
} // namespace jolvak
