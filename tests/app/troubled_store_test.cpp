// The game in the lobby with a local store that another program holds, or that is damaged, and a server that is gone.
#include "engine/platform/files.h"
#include "lobby/cash/cash_shop_lists.h"
#include "lobby/cash/pop_up_cash_shop.h"
#include "lobby/main_ui_layer.h"
#include "net/purchase_reporter.h"
#include "net/scene_router.h"
#include "net/screens.h"
#include "state/items/item_codes.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "store/pending_purchases.h"
#include "store/purchase_journal.h"
#include "store/store_notices.h"
#include "tests/support/files/damage.h"
#include "tests/support/files/data_folder.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/files/store_holder.h"
#include "tests/support/game.h"
#include "tests/support/loaded_state.h"
#include "ui/dialogs/alarm_dialog_box.h"
#include "ui/dialogs/confirm_dialog_box.h"
#include "ui/lobby.h"
#include "ui/panels/top_bar.h"

#include <gmock/gmock.h>

#include <map>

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

    /// A damage, which no write of the store ends.
    bool isDamageShown() const { return game.findText("本机数据已损坏") != nullptr; }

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

/// Each notice that the lobby opens, as the player meets it, and which of them came over the shop or its question.
class NoticeWatch {
public:
    explicit NoticeWatch(rig::Game& watched) : game(watched) {
        game.beforeFrame = [this] { look(); };
    }
    ~NoticeWatch() { game.beforeFrame = nullptr; }
    NoticeWatch(const NoticeWatch&) = delete;
    NoticeWatch& operator=(const NoticeWatch&) = delete;

    /// The player closes each notice as soon as it is shown.
    void runClosingNotices(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.5f) {
            game.run(0.5f);
            if (game.find<alarmDialogBox>() && !game.find<confirmDialogBox>())
                game.pressText("确 认");
        }
    }

    std::map<Notice, int> shown;
    int overADialog = 0;

private:
    void look() {
        const alarmDialogBox* notice = game.find<alarmDialogBox>();
        if (notice && notice != last) {
            ++shown[notice->getKind()];
            overADialog += game.find<confirmDialogBox>() || game.find<PopUpCashShop>();
        }
        last = notice;
    }

    rig::Game& game;
    const alarmDialogBox* last = nullptr;
};

// The server fails the reports, so that every retry of theirs meets the full folder again: the player is told once,
// when he leaves the shop, and never over a dialog.
TEST_F(TroubledStore, OnAFullFolderAPurchaseNotSavedIsToldOnceAndNeverOverTheShopsDialog) {
    std::optional<rig::SmallDisk> disk(std::in_place, game.dataFolder());
    if (!disk->isMounted())
        GTEST_SKIP() << disk->whyNot;
    game.backend.fail("Shop/PurchaseGold", rig::Fault::Http500);
    game.restart();
    disk->fill();
    NoticeWatch watch(game);
    const auto ordered = [&] { return game.host.callsOf("callPurchase").size(); };
    const auto askForPack = [&] {
        if (!game.find<CashShopList>())
            game.press(game.find<TopBar>()->getPlusButton(item::Gold));
        game.press(game.find<CashShopList>()->getCell(0));
        game.pressText("购 买");
    };

    askForPack();
    game.pressText("确 认");
    game.host.completePurchases();
    // The reports' retries come 3, 6, 12, 24 and 48 s after each failure.
    constexpr float kFiveRetries = 100;
    watch.runClosingNotices(kFiveRetries);

    // The question of the second stays open while the first's retries fail, and takes its own tap.
    askForPack();
    game.run(PurchaseReporter::kLongestPause);
    EXPECT_EQ(game.find<alarmDialogBox>(), nullptr);
    ASSERT_NE(game.find<confirmDialogBox>(), nullptr);
    game.pressText("确 认");
    EXPECT_EQ(ordered(), 2U) << "the tap reached its own dialog";
    game.host.completePurchases();
    watch.runClosingNotices(PurchaseReporter::kLongestPause);
    EXPECT_EQ(watch.shown[Notice::PurchaseNotSaved], 0) << "not while the player is in the shop";
    game.pressText("关 闭");
    watch.runClosingNotices(PurchaseReporter::kLongestPause);
    EXPECT_EQ(watch.shown[Notice::PurchaseNotSaved], 1) << "once for the full folder";
    EXPECT_EQ(watch.shown[Notice::StorageNotWritable], 0) << "the purchase's notice tells of the folder";
    EXPECT_EQ(watch.overADialog, 0);

    game.backend.mend();
    game.await(
        "both credited", [&] { return game.account().count(item::Gold) == 250 + 2 * kFirstPackGold; },
        3 * PurchaseReporter::kLongestPause);

    // Once the store has written with room, a purchase that meets the folder full again is told of again.
    disk->makeRoom();
    watch.runClosingNotices(JolvakSQL::kRefusedRetryPause + 2);
    disk->fill();
    game.backend.fail("Shop/PurchaseGold", rig::Fault::Http500);
    askForPack();
    game.pressText("确 认");
    game.host.completePurchases();
    watch.runClosingNotices(PurchaseReporter::kLongestPause);
    game.pressText("关 闭");
    watch.runClosingNotices(PurchaseReporter::kLongestPause);
    EXPECT_EQ(watch.shown[Notice::PurchaseNotSaved], 2);
    EXPECT_EQ(watch.shown[Notice::StorageNotWritable], 0);
    EXPECT_EQ(watch.overADialog, 0);
    game.quit();
    disk.reset();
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

// The player is in a pop-up: a notice of the disk waits for it. One that a pop-up opens over, as a button's action
// does 0.2 s after a tap that came before the notice, goes back to wait for it too.
TEST_F(TroubledStore, ANoticeOfTheDiskWaitsForEveryPopUpThatThePlayerIsIn) {
    struct PopUp {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const PopUp popUps[] = {
        {"a question", [] { lobby().callConfirmPopUp(Confirm::ReloadRanking, 0); }, [&] { game.pressText("取 消"); }},
        {"another notice", [] { lobby().callAlarmPopUp(Notice::GiftSent); }, [&] { game.pressText("确 认"); }},
        {"the cash shop", [] { lobby().callPopUpCashShop(CashGroup::Gold, false); },
         [] { lobby().destoryCashShopPopUp(); }},
        {"the run's set-up", [] { mainUi().runReadyBtn(); }, [] { mainUi().destoryCoupleRacePopUp(); }},
        {"the pet draw", [] { mainUi().callPetBottle(true); }, [] { mainUi().destoryPetBottle(); }},
    };
    for (const PopUp& popUp : popUps) {
        SCOPED_TRACE(popUp.name);
        for (const bool isNoticeFirst : {true, false}) {
            SCOPED_TRACE(isNoticeFirst ? "opened over the notice" : "open before it");
            store_notices::raise(StoreNotice::Renewed);
            if (isNoticeFirst)
                game.await("the notice", [&] { return isDamageShown(); });
            popUp.open();
            game.run(3);
            EXPECT_FALSE(isDamageShown());
            popUp.close();
            game.await(
                "the notice after it", [&] { return isDamageShown(); }, 3);
            game.pressText("确 认");
            game.run(3);
            EXPECT_FALSE(isDamageShown()) << "once";
            store_notices::reset();
        }
    }
}

// It is told once the player has closed it: one that went with its lobby, as a run's start takes the lobby away, is
// shown again in the next.
TEST_F(TroubledStore, ANoticeOfTheDiskThatTheLobbyTookAwayIsShownInTheNext) {
    const auto leaveAndComeBack = [&] {
        router().toLoading(LoadingMode::Lobby);
        game.await("the loading scene", [&] { return !game.isInLobby(); });
        EXPECT_FALSE(isDamageShown());
        game.await("the lobby again", [&] { return game.isInLobby(); });
    };
    store_notices::raise(StoreNotice::Renewed);
    game.await("the notice", [&] { return isDamageShown(); });
    leaveAndComeBack();
    game.await(
        "the notice again", [&] { return isDamageShown(); }, 5);
    game.pressText("确 认");
    leaveAndComeBack();
    game.run(3);
    EXPECT_FALSE(isDamageShown()) << "once it has been closed";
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
