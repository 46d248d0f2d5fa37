// The local store's file while this process's file worker writes it, on a disk whose syncs are slow: what the main
// thread reads of it, and that no frame waits for a sync.
#include "engine/platform/file_worker.h"
#include "state/items/inventory.h"
#include "state/items/item_codes.h"
#include "store/database.h"
#include "store/item_changes.h"
#include "store/jolvak_sql.h"
#include "store/pending_purchases.h"
#include "store/purchase_journal.h"
#include "tests/support/files/slow_syncs.h"
#include "tests/support/files/store_holder.h"
#include "tests/support/game.h"
#include "tests/support/loaded_state.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <optional>

namespace jolvak {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// As the disk on which the faults were found.
constexpr auto kSlowSync = 100ms;
constexpr int kStoredCount = 7;

/// True once the worker has done every job given before it: a mark of the worker's state, not of time.
std::shared_ptr<std::atomic<bool>> markBehindTheWorkersJobs() {
    auto passed = std::make_shared<std::atomic<bool>>(false);
    engine::fileWorker().run([passed] { return *passed = true; }, {});
    return passed;
}

/// With frames, which the store's later attempts need.
class OwnWrites : public testing::Test, public rig::Stage {
protected:
    OwnWrites() { restart(); }
    ~OwnWrites() override { rig::forgetState(); }

    static void restart() {
        rig::forgetState();
        JolvakSQL::getInstance()->selectMyInfoArray();
    }

    /// A counter stored as 7, and a purchase in the journal that the table lacks, as a killed launch leaves them.
    static void leaveAPurchaseThatTheTableLacks(const std::string& purchaseId) {
        restart();
        PendingPurchases::getInstance();
        rig::finishFileWork();
        ASSERT_TRUE(setItemCount(item::TotalPlayCount, kStoredCount));
        ASSERT_TRUE(purchase_journal::write({{301, purchaseId}}));
        rig::forgetState();
    }

    /// The purchases that a connection of the test's own reads from the table.
    std::vector<StorePurchase> inTheTable() const {
        std::vector<StorePurchase> rows;
        Database::open(file).value().query("SELECT purchaseId, itemCode FROM PendingPurchase ORDER BY rowid;",
                                           [&](Database::Row row) {
                                               rows.push_back({row.integer(1), row.text(0)});
                                           });
        return rows;
    }
    int storedCount(int code) const {
        int count = -1;
        Database::open(file).value().query("SELECT nItemCount FROM MyHeroTable WHERE nItemID = ?;", {code},
                                           [&](Database::Row row) { count = row.integer(0); });
        return count;
    }

    const std::filesystem::path file = dataFolder() / JolvakSQL::kFileName;
};

TEST_F(OwnWrites, TheRowsReadWhileTheWorkerWritesTheTableAreTheStoredOnes) {
    for (const bool readsInTheSync : {false, true}) {
        const std::string purchaseId = readsInTheSync ? "read in the sync" : "read as the write is given";
        SCOPED_TRACE(purchaseId);
        leaveAPurchaseThatTheTableLacks(purchaseId);
        {
            const rig::SlowSyncs syncs(kSlowSync);
            // The loading scene's order: the purchases, whose table goes to the worker, and then the rows.
            PendingPurchases::getInstance();
            ASSERT_TRUE(JolvakSQL::getInstance()->isWritingBeside());
            if (readsInTheSync) {
                // Where the worker's lock keeps every other connection out.
                const auto passed = markBehindTheWorkersJobs();
                rig::SlowSyncs::waitForSyncOf(JolvakSQL::kFileName, [&] { return passed->load(); });
            }
            JolvakSQL::getInstance()->selectMyInfoArray();
            EXPECT_EQ(inventory().count(item::TotalPlayCount), kStoredCount) << "the stored row, not the default";
            EXPECT_EQ(syncs.syncsOfThisThread(), 0);
            rig::finishFileWork();
        }
        EXPECT_FALSE(JolvakSQL::getInstance()->wasHeld()) << "its own lock is not taken for another process's";
        addItemCount(item::TotalPlayCount, 1);
        restart();
        EXPECT_EQ(inventory().count(item::TotalPlayCount), kStoredCount + 1);
        EXPECT_THAT(PendingPurchases::getInstance().all(), ElementsAre(StorePurchase{301, purchaseId}));
        EXPECT_THAT(inTheTable(), ElementsAre(StorePurchase{301, purchaseId}));
        rig::settle(purchaseId);
    }
}

// A start that found the file held reads the table by its first write, and then every purchase is in it.
TEST_F(OwnWrites, TheFirstTableWriteOfAStartThatFoundTheFileHeldIsTheWorkersAndKeepsEveryPurchase) {
    ASSERT_TRUE(rig::buy({301, "the table's alone"}));
    std::filesystem::remove(purchase_journal::file());
    std::optional<rig::StoreHolder> holder(std::in_place, file);
    restart();
    ASSERT_TRUE(JolvakSQL::getInstance()->wasHeld());
    const rig::SlowSyncs syncs(kSlowSync);
    setWaitsForFiles(false);
    PendingPurchases::getInstance().add({302, "bought while it was held"});
    // Released while the worker syncs the journal of that purchase, or else once it has.
    const auto journalled = markBehindTheWorkersJobs();
    rig::SlowSyncs::waitForSyncOf(fmt::format("{}.new", purchase_journal::kFileName),
                                  [&] { return journalled->load(); });
    holder.reset();
    ASSERT_TRUE(runUntil([] { return !JolvakSQL::getInstance()->wasHeld(); }, 2 * JolvakSQL::kRetryPause));
    // Two more in the frame that finds it free, in which the table's first write is given.
    PendingPurchases::getInstance().add({303, "bought in that frame"});
    PendingPurchases::getInstance().add({304, "and another"});
    setWaitsForFiles(true);
    ASSERT_TRUE(runUntil([] { return PendingPurchases::getInstance().keeping() == PendingPurchases::Keeping::Table; },
                         2 * JolvakSQL::kRetryPause));
    rig::finishFileWork();
    EXPECT_EQ(syncs.syncsOfThisThread(), 0) << "no frame waited for a sync";

    const std::vector<StorePurchase> all = {{301, "the table's alone"},
                                            {302, "bought while it was held"},
                                            {303, "bought in that frame"},
                                            {304, "and another"}};
    EXPECT_EQ(PendingPurchases::getInstance().all(), all);
    EXPECT_EQ(inTheTable(), all);
    EXPECT_EQ(purchase_journal::read(), all) << "the journal gets what the table alone held";
    restart();
    EXPECT_EQ(PendingPurchases::getInstance().all(), all);
}

TEST_F(OwnWrites, AReadWaitsForEveryWriteQueuedBeforeItNotOnlyTheFirst) {
    ASSERT_TRUE(rig::buy({301, "the table's alone"}));
    std::filesystem::remove(purchase_journal::file());
    std::optional<rig::StoreHolder> holder(std::in_place, file);
    restart();
    rig::buy({302, "bought while it was held"});
    setItemCount(item::TotalPlayCount, kStoredCount);
    const rig::SlowSyncs syncs(kSlowSync);
    setWaitsForFiles(false);
    holder.reset();
    // The waiting rows' write, and the table's first behind it: both timers come due in the same frame.
    ASSERT_TRUE(runUntil([] { return JolvakSQL::getInstance()->isWritingBeside(); }, 2 * JolvakSQL::kRetryPause));
    ASSERT_TRUE(JolvakSQL::getInstance()->openDB());
    EXPECT_EQ(storedCount(item::TotalPlayCount), kStoredCount);
    EXPECT_THAT(inTheTable(),
                ElementsAre(StorePurchase{301, "the table's alone"}, StorePurchase{302, "bought while it was held"}));
    setWaitsForFiles(true);
    rig::finishFileWork();
}

// The faults as they were found, on a disk whose syncs are slow: a change of a row with the file free, and the tables
// that a start finds missing, were written by the main thread, whose frame waited for every sync.
TEST_F(OwnWrites, NoWriteOfTheFileIsTheMainThreadsWhateverItWritesAndInWhateverOrder) {
    const auto dropPurchaseTable = [this] {
        ASSERT_TRUE(Database::open(file).value().execute("DROP TABLE IF EXISTS PendingPurchase;"));
    };
    const auto storedRow = [](int count) {
        VeltraItemDTO* row = VeltraItemDTO::create();
        row->nItemID = item::TotalPlayCount;
        row->nItemCount = count;
        return row;
    };
    struct Case {
        const char* name;
        std::function<void()> leave; ///< what an earlier launch left
        std::function<void()> write; ///< on the main thread, in one frame
        int count;                   ///< of the row, as the next start reads it
    };
    const Case cases[] = {
        {"a change with the file free, and one more during its write", [] {},
         [] {
             setItemCount(item::TotalPlayCount, kStoredCount);
             addItemCount(item::TotalPlayCount, 1);
         },
         kStoredCount + 1},
        {"a batch", [] {},
         [] {
             const ItemBatch batch;
             setItemCount(item::Coins, 1);
             setItemCount(item::TotalPlayCount, kStoredCount);
         },
         kStoredCount},
        {"a start on a file with no table of purchases, and a purchase", dropPurchaseTable,
         [] {
             rig::forgetState();
             PendingPurchases::getInstance().add({301, "the table's first"});
         },
         0},
        {"a first start, and a row given before the table is made", [this] { std::filesystem::remove(file); },
         [&] {
             rig::forgetState();
             PendingPurchases::getInstance();
             JolvakSQL::getInstance()->updateMyInfo(storedRow(kStoredCount));
         },
         kStoredCount},
        {"rows missing from a file that was held, looked at again once it is free",
         [this] { ASSERT_TRUE(Database::open(file).value().execute("DELETE FROM MyHeroTable WHERE nItemID != 200;")); },
         [&] {
             std::optional<rig::StoreHolder> holder(std::in_place, file);
             rig::forgetState();
             ASSERT_TRUE(JolvakSQL::getInstance()->wasHeld());
             holder.reset();
             ASSERT_FALSE(JolvakSQL::getInstance()->isHeld());
             JolvakSQL::getInstance()->updateMyInfo(storedRow(kStoredCount));
         },
         kStoredCount},
    };
    for (const Case& attempt : cases) {
        SCOPED_TRACE(attempt.name);
        restart();
        attempt.leave();
        {
            const rig::SlowSyncs syncs(kSlowSync);
            attempt.write();
            EXPECT_EQ(syncs.syncsOfThisThread(), 0) << "no frame waited for a sync";
            rig::finishFileWork();
        }
        restart();
        EXPECT_EQ(inventory().rows().size(), 185u);
        EXPECT_EQ(inventory().count(item::TotalPlayCount), attempt.count);
        if (PendingPurchases::getInstance().contains("the table's first")) {
            EXPECT_THAT(inTheTable(), ElementsAre(StorePurchase{301, "the table's first"}));
            rig::settle("the table's first");
        }
        setItemCount(item::TotalPlayCount, 0);
    }
}

TEST_F(OwnWrites, AKillWhileRowsWaitForTheWorkersWriteLeavesTheStoredRowsWhole) {
    leaveAPurchaseThatTheTableLacks("paid before the kill");
    EXPECT_EXIT(
        {
            const rig::SlowSyncs syncs(kSlowSync);
            PendingPurchases::getInstance();
            JolvakSQL::getInstance()->selectMyInfoArray();
            rig::finishFileWork();
            PendingPurchases::getInstance().add({302, "paid as it was killed"});
            // Rows that wait for the worker's write of the table.
            setItemCount(item::TotalPlayCount, kStoredCount + 5);
            const auto written = markBehindTheWorkersJobs();
            rig::SlowSyncs::waitForSyncOf(JolvakSQL::kFileName, [&] { return written->load(); });
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    restart();
    EXPECT_EQ(inventory().count(item::TotalPlayCount), kStoredCount) << "the row as last stored, and never the default";
    const std::vector<StorePurchase>& pending = PendingPurchases::getInstance().all();
    EXPECT_THAT(pending, testing::Contains(StorePurchase{301, "paid before the kill"}));
}

// The fault as the player met it: a counter of 7 read as 0 at the start, and 1 after a change and a restart.
TEST(OwnWritesInTheGame, AStartOnASlowDiskWithAPurchaseThatTheTableLacksKeepsTheStoredCounter) {
    rig::Game game;
    game.login({{item::Gold, 250}});
    ASSERT_TRUE(setItemCount(item::TotalPlayCount, kStoredCount));
    game.quit();
    ASSERT_TRUE(purchase_journal::write({{301, "in the journal alone"}}));
    {
        const rig::SlowSyncs syncs(kSlowSync);
        const int waitsBefore = engine::fileWorker().waits();
        game.enterLobby();
        EXPECT_EQ(game.count(item::TotalPlayCount), kStoredCount);
        EXPECT_EQ(engine::fileWorker().waits(), waitsBefore) << "the loading scene waited in frames, not in one";
    }
    addItemCount(item::TotalPlayCount, 1);
    game.run(1);
    game.restart();
    EXPECT_EQ(game.count(item::TotalPlayCount), kStoredCount + 1);
}

} // namespace
} // namespace jolvak
