/*
 * Runs the device's store of items and pending purchases through restarts, damaged or blocked
 * files, full disks and kills, and checks what survives. The usual path is to change a row or buy
 * through the game's own functions, let the file worker finish, start the state again and compare
 * the inventory, the file, the log and the notices. The worker writes beside the main thread, so a
 * check of the file or of a logged failure has to come after the file work is finished. The store,
 * the pending purchases, the notices and the clock are shared by the whole process, which is why
 * tests reset or restart them between steps. The first two fixtures work without frames; the last
 * two add frames, on which the timed retries depend.
 */
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/file_worker.h"
#include "engine/platform/files.h"
#include "state/items/catalogues.h"
#include "state/network/brisk.h"
#include "state/setting_keys.h"
#include "store/database.h"
#include "store/item_changes.h"
#include "store/jolvak_sql.h"
#include "store/legacy_records.h"
#include "store/pending_purchases.h"
#include "store/purchase_journal.h"
#include "store/store_notices.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/files/store_holder.h"
#include "tests/support/loaded_state.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <future>
#include <thread>

namespace jolvak {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Gives a test a loaded state with a store file in its own folder, and gathers the error lines
// logged from then on. Many tests end by expecting that list to be empty, so a change that logs an
// error on a normal path fails them.
class LocalStore : public testing::Test {
protected:
    // The sink is set in the constructor's body, after the members are built, so errors logged
    // while the state first loads are not gathered.
    LocalStore() {
        engine::log::setSink([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error)
                errors.emplace_back(line);
        });
    }
    // Takes the sink away before the members go: it holds a pointer to this fixture and writes
    // into its list.
    ~LocalStore() override { engine::log::setSink({}); }

    static JolvakSQL& store() { return *JolvakSQL::getInstance(); }

    /// The first column of the last row, through a connection of the test's own, once the game's own writes are done:
    /// it stands for another program, which the game's worker would otherwise meet on the file's lock.
    std::string ask(const char* sql) {
        rig::finishFileWork();
        // Stays empty when the statement yields no row, which lets the tests also send DELETE,
        // CREATE TABLE and CREATE TRIGGER through here.
        std::string answer;
        EXPECT_TRUE(Database::open(file).value().query(sql, [&](Database::Row row) { answer = row.text(0); }));
        return answer;
    }

    /// Has the system kill this process in the first write that passes that offset of any file.
    static void dieWhenWritingPast(rlim_t offset) {
        // The limits hold for the whole process and are not lifted again, so the tests call this
        // inside EXPECT_EXIT, whose child process takes the kill. A core size of 0 keeps that
        // death from leaving a core file.
        const rlimit noCore{0, 0};
        const rlimit size{offset, offset};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &size);
        // With the signal ignored, the write would merely fail with an error and the process would
        // live on; the default action ends it in the middle of the write.
        std::signal(SIGXFSZ, SIG_DFL);
    }

    /// The one file that the store has set aside.
    static std::filesystem::path asideOf(const std::filesystem::path& file) {
        // Gathers every match instead of stopping at the first, so that a second file set aside
        // fails the test. With no match the caller gets an empty path and goes on to fail its own
        // checks.
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged"))
                found.push_back(entry.path());
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? std::filesystem::path() : found[0];
    }

    // Must stay above the path below it, which is initialised from this state's folder.
    rig::LoadedState state;
    const std::filesystem::path file = state.folder.path() / "jolvak.sql";
    std::vector<std::string> errors;
};

TEST_F(LocalStore, FirstStartSeedsTheDefaultRows) {
    EXPECT_EQ(Brisk::_Get_AuthID(), "9274");
    // The uIds run from 0 to 184 without a gap in number: 185 distinct item codes, lowest uId 0,
    // highest 184.
    EXPECT_EQ(ask("SELECT count(DISTINCT nItemID) || ' ' || min(uId) || ' ' || max(uId) FROM MyHeroTable "
                  "WHERE strAuthSeq = '9274' AND strUpdateTime = '0'"),
              "185 0 184");
    // An entry reads uId:nItemID=nItemAttr/nItemCount, so 10:200=0/500 is the row of coins with a
    // count of 500. The filter passes ten rows, which shows that the other 175 start with neither
    // attribute nor count.
    EXPECT_EQ(ask("SELECT group_concat(uId || ':' || nItemID || '=' || nItemAttr || '/' || nItemCount, ' ') "
                  "FROM MyHeroTable WHERE nItemAttr OR nItemCount"),
              "10:200=0/500 11:300=0/10 12:400=0/4 13:500=0/4 23:1001=1/1 139:5026=0/100 176:10001=0/1001 "
              "179:10004=0/1 180:10005=0/1 181:10006=0/1");
    EXPECT_EQ(inventory().rows().size(), 185u);
    EXPECT_EQ(inventory().rows()[9]->nItemID, item::StrongItemSlot);
}

TEST_F(LocalStore, AuthIdOfTheFirstRowsIsASetting) {
    // Has to be saved before the restart, since the rows take the id at the moment they are made;
    // removing the file is what causes them to be made again.
    setting::saveString(setting::kDefaultAuthID, "1234");
    std::filesystem::remove(file);
    state.restart();
    EXPECT_EQ(inventory().find(item::Coins)->strAuthSeq, "1234");
}

TEST_F(LocalStore, ChangesSurviveARestart) {
    // Pasted into the text of a statement, this value would close the string and start a statement
    // of its own. Coming back unchanged shows that it travels as data.
    const std::string awkward = "2013-05-01 12:30 '); DROP TABLE \"MyHeroTable\"; --";
    EXPECT_TRUE(addItemCount(item::Coins, -120));
    // Added to the 10 that the row starts with, this would overflow an int; the sum is expected to
    // stop at INT_MAX.
    EXPECT_TRUE(addItemCount(item::Gold, INT_MAX));
    // Both integers are set to 1, but nItemExtra is expected back as 0: it lives in memory and
    // does not outlast a restart.
    changeItem(3002, [&](VeltraItemDTO& row) {
        row.nItemAttr = row.nItemExtra = 1;
        row.strUpdateTime = awkward;
        row.strAuthSeq.clear();
    });
    state.restart();

    EXPECT_EQ(inventory().rows().size(), 185u);
    EXPECT_EQ(inventory().count(item::Coins), 380);
    EXPECT_EQ(inventory().count(item::Gold), INT_MAX);
    const VeltraItemDTO* row = inventory().find(3002);
    EXPECT_EQ(std::tie(row->nItemAttr, row->nItemExtra, row->strUpdateTime, row->strAuthSeq),
              std::tuple(1, 0, awkward, ""));
    // A start that finds its rows in the table leaves the id empty. The starts that seed the whole
    // table are the ones that set it.
    EXPECT_EQ(Brisk::_Get_AuthID(), "");
}

TEST_F(LocalStore, ACodeWithoutARowStaysWithoutOne) {
    EXPECT_FALSE(setItemCount(item::GoldBox, 3));
    EXPECT_EQ(inventory().count(item::GoldBox), 0);
    VeltraItemDTO* box = VeltraItemDTO::create();
    box->nItemID = item::GoldBox;
    // An update that matches no row still counts as a success, so the result alone says nothing
    // about the row. The count of 185 shows that none was inserted.
    EXPECT_TRUE(store().updateMyInfo(box));
    EXPECT_EQ(ask("SELECT count(*) FROM MyHeroTable"), "185");
}

TEST_F(LocalStore, GrantedPetsGrowToTheirHighestLevelAndCountOnce) {
    // Seven draws go past the highest level, 5, so the last ones meet the cap, and the number of
    // pets owned still rises by just one.
    for (int draw = 0; draw < 7; ++draw)
        grantPet(2017);
    // The code comes from a reply, and may be that of any other row.
    for (const int code : {0, item::PetsOwned, item::Shield}) {
        // Code 0, the counter of owned pets and the shield are not pets. Without a check, granting
        // the counter's own code would raise the very count tested below.
        grantPet(code);
        raisePet(code);
    }
    state.restart();
    EXPECT_EQ(inventory().count(2017), 5);
    EXPECT_EQ(inventory().count(item::PetsOwned), 1);
    EXPECT_EQ(inventory().count(item::Shield), 0);
}

TEST_F(LocalStore, ATableThatLacksRowsGetsThemAsOnAFirstStart) {
    setItemCount(item::Gold, 77);
    // Takes all the rows but leaves the table, so the next start finds a sound file with nothing
    // in it. The 77 stored above goes with the rows, and gold comes back at its starting 10.
    ask("DELETE FROM MyHeroTable");
    state.restart();
    EXPECT_EQ(Brisk::_Get_AuthID(), "9274");
    EXPECT_EQ(ask("SELECT count(*) || ' ' || max(uId) FROM MyHeroTable"), "185 184");
    EXPECT_EQ(inventory().count(item::Gold), 10);
    EXPECT_TRUE(setItemCount(item::Gold, 55));

    // The rows that are there stay as they are; the missing ones follow them.
    ask("DELETE FROM MyHeroTable WHERE nItemID NOT IN (300, 1001)");
    // Puts coins back with a count of 2, so that three rows stand and 182 are missing at the next
    // start. A starting row of 500 coins must not replace it.
    store().insertMyInfo("a", 200, 200, 0, 2, "");
    state.restart();
    EXPECT_EQ(Brisk::_Get_AuthID(), "") << "a later start leaves it alone";
    EXPECT_EQ(inventory().rows().size(), 185u);
    EXPECT_EQ(inventory().count(item::Gold), 55);
    EXPECT_EQ(inventory().count(item::Coins), 2);
    // The rows added late need uIds that differ from those of the three kept rows; a clash would
    // bring this below 185.
    EXPECT_EQ(ask("SELECT count(DISTINCT uId) FROM MyHeroTable"), "185");
    EXPECT_EQ(catalogues().heroObjList.size(), 5u);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LocalStore, ABatchIsWrittenWholeOrNotAtAll) {
    const auto buy = [](int coins) {
        {
            // The braces matter: the batch ends with its scope, and its write has to be handed
            // over before the wait for the file work below.
            const ItemBatch batch;
            {
                // The inner batch must not write when it ends. If it did, the second buy would
                // leave 2500 coins in the file although its gold was refused.
                const ItemBatch nested;
                setItemCount(item::Coins, coins);
            }
            setItemCount(item::Gold, 0);
        }
        // Written beside the main thread, and heard of in a later frame.
        rig::finishFileWork();
    };
    buy(1500);
    // Refuses the update of gold, code 300, and lets that of coins through, so the second buy
    // fails with one half acceptable. Gold is already 0 by then, and its update is still sent, or
    // the trigger would not fire.
    ask("CREATE TRIGGER refuse BEFORE UPDATE ON MyHeroTable WHEN new.nItemID = 300 "
        "BEGIN SELECT raise(ABORT, 'disk on strike'); END");
    buy(2500);
    EXPECT_THAT(errors, Contains(HasSubstr("disk on strike")));
    // Writes the row again with the value it already has in memory. A store that took the refused
    // write as done could skip this one, and the message would be logged once instead of twice.
    store().updateMyInfo(inventory().find(item::Gold));
    rig::finishFileWork();
    EXPECT_THAT(errors, Contains(HasSubstr("disk on strike")).Times(2))
        << "the next write of the row is refused too, and not taken as done";
    state.restart();
    // From the first buy. The 2500 of the second was undone together with the refused gold.
    EXPECT_EQ(inventory().count(item::Coins), 1500);
    EXPECT_EQ(inventory().count(item::Gold), 0);
}

TEST_F(LocalStore, ADamagedFileIsSetAsideWithItsDateAndTheStoreStartsAfresh) {
    // In milliseconds: 1,800,000,000 seconds after the start of 1970 is 15 January 2027, 08:00
    // UTC, which gives the 20270115 expected in the name of the file set aside.
    engine::clock::set(1'800'000'000'000);
    setItemCount(item::Coins, 4000);
    const std::string sound = engine::files::read(file).value();
    std::string noise(4096, 0);
    std::ranges::generate(noise, [] { return static_cast<char>(lrand48()); });
    // Three kinds of damage: a file that is no database at all, one that has lost its last 4096
    // bytes, and one of the right length whose last 4096 bytes are overwritten. The last two still
    // begin with a valid header, so a look at the start of the file would not find them out.
    const std::string damaged[] = {
        noise,
        sound.substr(0, sound.size() - 4096),
        sound.substr(0, sound.size() - 4096) + std::string(4096, '\xff'),
    };
    for (const std::string& content : damaged) {
        // Notices outlive a restart of the state, so each pass clears them and counts just its
        // own.
        store_notices::reset();
        // Files set aside by an earlier pass have to go, because the search below expects exactly
        // one.
        for (const auto& entry : std::filesystem::directory_iterator(state.folder.path()))
            if (entry.path().filename().string().starts_with("jolvak.sql.damaged"))
                std::filesystem::remove(entry.path());
        engine::files::writeAtomically(file, content);
        // A value that no start would produce, so that finding the default id afterwards proves it
        // was set anew.
        Brisk::_Set_AuthID("from the server");
        state.restart();

        const std::filesystem::path aside = asideOf(file);
        EXPECT_THAT(aside.filename().string(), testing::StartsWith("jolvak.sql.damaged-20270115-"));
        EXPECT_TRUE(engine::files::read(aside) == content) << "kept as it was";
        EXPECT_EQ(Brisk::_Get_AuthID(), "9274") << "as on a first start";
        EXPECT_EQ(inventory().count(item::Coins), 500);
        EXPECT_EQ(ask("SELECT count(*) FROM MyHeroTable"), "185");
        // The new file has to take writes as well as hold the starting rows, so one change is
        // followed all the way to the disk.
        EXPECT_TRUE(setItemCount(item::Coins, 700));
        rig::finishFileWork();
        EXPECT_EQ(ask("SELECT nItemCount FROM MyHeroTable WHERE nItemID = 200"), "700");
        EXPECT_EQ(store_notices::take(), StoreNotice::Renewed);
        EXPECT_EQ(store_notices::take(), std::nullopt) << "one notice";
    }
    state.restart();
    EXPECT_EQ(store_notices::take(), std::nullopt) << "the new file is sound";
    // The fixed time belongs to the process and would otherwise reach the tests that run after
    // this one.
    engine::clock::set(std::nullopt);
}

TEST_F(LocalStore, AnUnopenableFileStillGivesAnInventory) {
    std::filesystem::remove(file);
    // A directory under the file's name cannot be opened as a database, whatever the rights of the
    // user who runs the test. Other tests here use the same trick to put the table out of reach.
    std::filesystem::create_directory(file);
    state.restart();
    EXPECT_THAT(errors, Contains(HasSubstr("Can't open database: ")));
    EXPECT_EQ(inventory().count(item::PlayHero), 1001);
    EXPECT_EQ(catalogues().heroObjList.size(), 5u);
}

TEST_F(LocalStore, AFirstStartThatIsKilledIsMadeAgain) {
    // With 4096-byte pages these offsets fall in the first, second and third page, so the start is
    // cut off at different depths. The limit counts for any file, a journal beside the database
    // included.
    for (const rlim_t offset : {100, 5000, 9000}) {
        std::filesystem::remove(file);
        // Only the child dies, but it works on the same folder, so the restart below meets the
        // files just as the kill left them.
        EXPECT_EXIT((dieWhenWritingPast(offset), state.restart()), testing::KilledBySignal(SIGXFSZ), "");
        state.restart();
        EXPECT_EQ(ask("SELECT count(*) FROM MyHeroTable"), "185") << offset;
    }
    // A start that was cut short is no damage: nothing may be set aside or reported when it is
    // made again.
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LocalStore, AWriteThatIsKilledLeavesTheOldRow) {
    // The old value has to be in the file before the first kill, hence the wait that follows;
    // otherwise there would be no old row to fall back to.
    setItemCount(item::MaxSingleScore, 1);
    rig::finishFileWork();
    // The last offset lets the journal through and tears the file itself. The write is the worker's, which the copy
    // waits for.
    for (const rlim_t offset : {100, 5000, 13000}) {
        EXPECT_EXIT((dieWhenWritingPast(offset), setItemCount(item::MaxSingleScore, 777777), rig::finishFileWork()),
                    testing::KilledBySignal(SIGXFSZ), "");
        // After the last offset the file is partly overwritten with its journal beside it, and
        // SQLite puts the old pages back when the file is next opened.
        state.restart();
        EXPECT_EQ(inventory().count(item::MaxSingleScore), 1) << offset;
    }
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LocalStore, PendingPurchasesSurviveARestartUntilSettled) {
    const auto pending = [] { return PendingPurchases::getInstance().all(); };
    EXPECT_TRUE(rig::buy({301, "first"}));
    EXPECT_TRUE(rig::buy({305, "second"}));
    // The purchase's id decides: a second one with the same id is refused, which keeps a repeated
    // report from being credited twice.
    EXPECT_FALSE(rig::buy({301, "first"}));
    state.restart();
    EXPECT_THAT(pending(), testing::ElementsAre(StorePurchase{301, "first"}, StorePurchase{305, "second"}));

    rig::settle("first");
    // Settling an id that was never pending has to leave the others alone and log no error.
    rig::settle("never added");
    state.restart();
    EXPECT_THAT(pending(), testing::ElementsAre(StorePurchase{305, "second"}));
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LocalStore, APurchaseThatTheFileCannotTakeGoesToTheJournalUntilTheFileTakesIt) {
    const auto pending = [] { return PendingPurchases::getInstance().all(); };
    ASSERT_TRUE(rig::buy({301, "in the table"}));
    // Moves the sound file away, to be brought back later, and blocks its name with a directory so
    // that no new database can be made in its place.
    std::filesystem::rename(file, state.folder.path() / "kept");
    std::filesystem::create_directory(file);
    state.restart();
    // A line break and a byte that is not valid UTF-8: the journal has to keep an id exactly, and
    // cannot take the end of a line as the end of a record.
    ASSERT_TRUE(rig::buy({305, "line\nbreak and \xff"}));
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Journal);
    EXPECT_TRUE(std::filesystem::exists(purchase_journal::file()));
    state.restart();
    // The table has been out of reach since before the previous restart, so 301 can come only from
    // the journal, which therefore has to be kept even while the table takes purchases.
    EXPECT_THAT(pending(),
                testing::ElementsAre(StorePurchase{301, "in the table"}, StorePurchase{305, "line\nbreak and \xff"}))
        << "the journal holds what the lost table held";

    // The file is back: the journal goes into its table.
    std::filesystem::remove(file);
    std::filesystem::rename(state.folder.path() / "kept", file);
    state.restart();
    // Asking for the instance is what reads the journal and hands its purchases to the worker, so
    // this has to come before the wait.
    PendingPurchases::getInstance();
    rig::finishFileWork();
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Table);
    EXPECT_EQ(ask("SELECT group_concat(itemCode) FROM PendingPurchase"), "301,305");
    state.restart();
    EXPECT_THAT(pending(),
                testing::ElementsAre(StorePurchase{301, "in the table"}, StorePurchase{305, "line\nbreak and \xff"}));
    EXPECT_THAT(errors, Contains(HasSubstr("kept in " + purchase_journal::file().string())));
    EXPECT_EQ(store_notices::take(), std::nullopt);
}

TEST_F(LocalStore, AJournalLeftBesideTheTableThatHoldsItIsTakenOnce) {
    // As a kill between the table's commit and the journal's removal leaves them.
    ASSERT_TRUE(rig::buy({301, "both"}));
    // One purchase stands in both places and one in the journal alone. The two have to be merged
    // by id: 301 appears once, and 302 is not lost.
    ASSERT_TRUE(purchase_journal::write({{301, "both"}, {302, "journal only"}}));
    state.restart();
    EXPECT_THAT(PendingPurchases::getInstance().all(),
                testing::ElementsAre(StorePurchase{301, "both"}, StorePurchase{302, "journal only"}));
    rig::finishFileWork();
    EXPECT_EQ(ask("SELECT group_concat(itemCode) FROM PendingPurchase"), "301,302");
}

TEST_F(LocalStore, ADamagedJournalIsKeptAsideOnceAWholeOneHoldsWhatItGave) {
    const std::string damaged = "jolvak pending purchases 1\n301 99 short\n";
    engine::files::writeAtomically(purchase_journal::file(), damaged);
    state.restart();
    EXPECT_TRUE(PendingPurchases::getInstance().all().empty());
    // The damaged file stays under its own name until the worker has dealt with it, so a kill in
    // between loses nothing of it.
    EXPECT_EQ(engine::files::read(purchase_journal::file()), damaged) << "until the worker's write";
    rig::finishFileWork();
    EXPECT_FALSE(std::filesystem::exists(purchase_journal::file())) << "it gave nothing";
    const std::filesystem::path kept = asideOf(purchase_journal::file());
    // The suffix follows the rest of the name, so the search by the start of the name finds the
    // file all the same.
    EXPECT_TRUE(kept.string().ends_with(purchase_journal::kReadSuffix));
    EXPECT_EQ(engine::files::read(kept), damaged);
    EXPECT_THAT(errors, Contains(HasSubstr("purchases.journal is damaged; it is kept as")));
}

TEST_F(LocalStore, APurchaseThatNeitherTheFileNorTheJournalTakesIsHeldInMemoryAndThePlayerIsTold) {
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    // The journal is first written under this name and then put in place, so a directory here
    // blocks it as the one above blocks the table.
    std::filesystem::create_directory(purchase_journal::file().string() + ".new");
    state.restart();
    EXPECT_TRUE(rig::buy({301, "receipt"}));
    // A second purchase meets the same obstacle, which is what gives the check for a single notice
    // its meaning.
    EXPECT_TRUE(rig::buy({302, "second"}));
    EXPECT_TRUE(PendingPurchases::getInstance().contains("receipt"));
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Memory);
    EXPECT_THAT(errors, Contains(HasSubstr("held in memory only")));
    EXPECT_EQ(store_notices::take(), StoreNotice::PurchaseInMemory);
    EXPECT_EQ(store_notices::take(), std::nullopt) << "one notice";
}

TEST_F(LocalStore, AKillWhileTheJournalIsWrittenLeavesTheOldOneWhole) {
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    state.restart();
    ASSERT_TRUE(rig::buy({301, "first"}));
    const std::string before = engine::files::read(purchase_journal::file()).value();
    // The last limit lies 5 bytes past the old journal's length, so the kill comes inside the
    // record being added. A journal rewritten in place would by then have been overwritten; with
    // the new one written elsewhere, the old bytes stay as they were.
    for (const rlim_t offset : {rlim_t{1}, rlim_t{30}, rlim_t{before.size() + 5}}) {
        EXPECT_EXIT((dieWhenWritingPast(offset), rig::buy({302, "second"})), testing::KilledBySignal(SIGXFSZ), "");
        EXPECT_TRUE(engine::files::read(purchase_journal::file()) == before) << offset;
        state.restart();
        EXPECT_THAT(PendingPurchases::getInstance().all(), testing::ElementsAre(StorePurchase{301, "first"}));
    }
}

/// A file system of 2 MB of its own, which a test can fill or make read-only.
class FullDisk : public LocalStore {
protected:
    void SetUp() override {
        // The second argument is the size in megabytes.
        disk.emplace(std::filesystem::path(), 2);
        // Mounting a file system may not be possible where the tests run; the test is then skipped
        // with the reason instead of failing.
        if (!disk->isMounted())
            GTEST_SKIP() << disk->whyNot;
        // Puts the store that the base fixture made onto the disk. The tests begin with a restart,
        // so that the state reads this copy.
        std::filesystem::copy_file(file, disk->path() / "jolvak.sql");
    }
    void TearDown() override {
        // The state has to go first, since files it holds open would keep the file system busy
        // when the disk is taken away.
        rig::forgetState();
        disk.reset();
    }

    void fill(std::size_t spare) { disk->fill(spare); }
    void makeRoom() { disk->makeRoom(); }

    // Optional, so that SetUp can make it and TearDown can end it at a chosen moment, before the
    // members of the base fixture are destroyed.
    std::optional<rig::SmallDisk> disk;
};

TEST_F(FullDisk, APurchaseGoesToTheJournalAndThenToTheTable) {
    state.restart();
    // The 4096 bytes left are enough for the small journal but not for what the database needs to
    // write a row.
    fill(4096);
    ASSERT_TRUE(rig::buy({301, "on a full disk"}));
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Journal);
    EXPECT_THAT(errors, Contains(HasSubstr("full")));
    makeRoom();
    state.restart();
    EXPECT_THAT(PendingPurchases::getInstance().all(), testing::ElementsAre(StorePurchase{301, "on a full disk"}));
    rig::finishFileWork();
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Table);
    // The journal is not removed once the table has the purchase; both hold it until it is
    // settled.
    EXPECT_THAT(purchase_journal::read().value(), testing::ElementsAre(StorePurchase{301, "on a full disk"}));
}

TEST_F(FullDisk, WithNoRoomAtAllThePurchaseIsHeldInMemory) {
    state.restart();
    fill(0);
    ASSERT_TRUE(rig::buy({301, "nowhere"}));
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Memory);
    EXPECT_EQ(store_notices::take(), StoreNotice::PurchaseInMemory);
    makeRoom();
    // This call does more than read: it notices that there is room again and hands the purchase to
    // the worker. Hence the wait before the place of keeping is checked.
    EXPECT_THAT(PendingPurchases::getInstance().all(), testing::ElementsAre(StorePurchase{301, "nowhere"}));
    rig::finishFileWork();
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Table)
        << "at the next look, written beside the main thread";
}

TEST_F(FullDisk, AReadOnlyDiskGivesWhatItHoldsAndTakesTheRestOnceWritable) {
    state.restart();
    ASSERT_TRUE(rig::buy({301, "before"}));
    // Reading still works from here on, so the purchase made before comes back, while neither the
    // table nor the journal can take a new one.
    disk->setReadOnly(true);
    state.restart();
    EXPECT_THAT(PendingPurchases::getInstance().all(), testing::ElementsAre(StorePurchase{301, "before"}));
    EXPECT_EQ(store_notices::take(), std::nullopt) << "both are whole, and nothing is lost";

    ASSERT_TRUE(rig::buy({302, "while read-only"}));
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Memory);
    EXPECT_EQ(store_notices::take(), StoreNotice::PurchaseInMemory);
    disk->setReadOnly(false);
    const std::vector<StorePurchase> both = {{301, "before"}, {302, "while read-only"}};
    // Has to give the purchase from the disk and the one held in memory together, in the order
    // bought, and also starts the write that the next line waits for.
    EXPECT_EQ(PendingPurchases::getInstance().all(), both);
    rig::finishFileWork();
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Table);
    EXPECT_EQ(purchase_journal::read(), both);
    state.restart();
    EXPECT_EQ(PendingPurchases::getInstance().all(), both);
}

TEST_F(LocalStore, AccountTableKeepsEveryColumn) {
    // No table of accounts exists yet, and the answer to that is null, not an empty account.
    EXPECT_EQ(store().selectAccount(), nullptr);
    ASSERT_TRUE(store().createAccountTable());
    // The integers differ from one another, so two columns that were swapped would show; the quote
    // in the name would break a statement built by pasting text.
    AccountRow account{7, "token", "guest", "o'name", true, false, true, "made", "changed", 1, 2, 3, 4, 5, 6, 8};
    // An empty account goes in first, so that the comparison below shows that the account inserted
    // last is the one selected.
    EXPECT_TRUE(store().insertAccount({}));
    EXPECT_TRUE(store().insertAccount(account));
    EXPECT_EQ(store().selectAccount()->values, account);

    account.AccountName = "other";
    EXPECT_TRUE(store().updateAccount(account));
    // Assigns in the argument, so that the expected account changes with the stored one and the
    // comparison below covers both calls.
    EXPECT_TRUE(store().updateAccount_FreeAmulet(account.FreeAmulet = 50));
    EXPECT_TRUE(store().updateAccount_FreeDAmulet(account.FreeDAmulet = 60));
    EXPECT_EQ(store().selectAccount()->values, account);
    // Two rows: the update is not limited to one account but changes all that are in the table.
    EXPECT_EQ(ask("SELECT count(*) FROM AccountTable WHERE AccountName = 'other'"), "2");
}

TEST_F(LocalStore, DropsOnlyItsOwnTables) {
    store().createAccountTable();
    ask("CREATE TABLE Other (a)");
    // A table's name cannot be bound as a parameter, so dropTable has to compare it with the names
    // it knows. The refusal covers a real table of another owner and a known name with more text
    // behind it.
    EXPECT_FALSE(store().dropTable("Other"));
    EXPECT_FALSE(store().dropTable("MyHeroTable; --"));
    EXPECT_TRUE(store().dropTable("AccountTable"));
    EXPECT_EQ(ask("SELECT group_concat(name) FROM sqlite_master"), "MyHeroTable,Other");
}

/// With frames, which the store's later attempts need.
class BusyStore : public testing::Test, public rig::Stage {
protected:
    BusyStore() { restart(); }
    // Forgets the state while the stage, a base class, still stands; it is torn down only after
    // this body has run.
    ~BusyStore() override { rig::forgetState(); }

    // Stands for a new launch: all state in memory is dropped, and the rows are read again through
    // a new store.
    static void restart() {
        rig::forgetState();
        JolvakSQL::getInstance()->selectMyInfoArray();
    }
    // Reads the count from the file by way of a restart. Whatever waited in memory alone is gone
    // by then, so this shows what was truly stored.
    static int stored(int code) {
        restart();
        return inventory().count(code);
    }
    long reports(std::string_view text) const {
        return std::ranges::count_if(logLines,
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    const std::filesystem::path file = dataFolder() / "jolvak.sql";
};

TEST_F(BusyStore, AFileHeldLongerIsUsedInMemoryAndGetsEveryChangeOnceItIsFree) {
    setItemCount(item::MaxSingleScore, 900);
    for (const bool isHeldAtTheStart : {true, false}) {
        SCOPED_TRACE(isHeldAtTheStart ? "held at the start" : "held during a write");
        logLines.clear();
        {
            // Holds the file's lock until the end of this scope. The checks after it therefore
            // start from a free file that the store has not yet tried again.
            const rig::StoreHolder holder(file);
            if (isHeldAtTheStart) {
                restart();
                EXPECT_EQ(inventory().count(item::MaxSingleScore), 0) << "the starting rows, in memory";
            }
            {
                const ItemBatch purchase;
                setItemCount(item::Coins, 777);
                setItemCount(item::Gold, 3);
            }
            setItemCount(item::SingleCharms, 9);
            // The worker's write that meets the lock is heard of in a later frame.
            rig::finishFileWork();
        }
        EXPECT_TRUE(JolvakSQL::getInstance()->hasUnstoredRows()) << "the next attempt waits for its pause";
        EXPECT_EQ(reports("jolvak.sql is held by another process"), 1);
        // A little more than the pause, so that the next attempt is sure to fall within these
        // frames.
        run(JolvakSQL::kRetryPause + 0.1f);
        EXPECT_FALSE(JolvakSQL::getInstance()->hasUnstoredRows());

        restart();
        for (const auto& [code, count] : {std::pair{item::Coins, 777}, {item::Gold, 3}, {item::SingleCharms, 9}})
            EXPECT_EQ(inventory().count(code), count) << code;
        // Matters most when the file was held at the start: memory then had 0 for this row and the
        // file 900. Writing back every row, and not just the changed ones, would wipe out the 900.
        EXPECT_EQ(inventory().count(item::MaxSingleScore), 900) << "untouched rows keep what was stored";
        EXPECT_EQ(reports("cannot be used"), 0);
    }
}

TEST_F(BusyStore, PurchasesPendingFromTheLastLaunchOutlastAFileHeldAtTheStart) {
    const auto pending = [] { return PendingPurchases::getInstance().all(); };
    ASSERT_TRUE(rig::buy({301, "paid last launch"}));
    ASSERT_TRUE(rig::buy({302, "credited this launch"}));
    {
        const rig::StoreHolder holder(file);
        restart();
        // Settled while the table is out of reach and still lists it. The store has to remember
        // this, or the purchase would return as soon as the table can be read.
        rig::settle("credited this launch");
        EXPECT_THAT(pending(), testing::ElementsAre(StorePurchase{301, "paid last launch"})) << "from the journal";
    }
    run(JolvakSQL::kRetryPause + 0.1f);
    EXPECT_THAT(pending(), testing::ElementsAre(StorePurchase{301, "paid last launch"})) << "read once it is free";
    EXPECT_TRUE(rig::buy({303, "paid this launch"}));
    restart();
    EXPECT_THAT(pending(),
                testing::ElementsAre(StorePurchase{301, "paid last launch"}, StorePurchase{303, "paid this launch"}));
}

TEST_F(BusyStore, APurchaseThatAHeldFileDidNotTakeIsJournalledAndStoredOnceTheFileIsFree) {
    // Creates the purchases' object while the file is free, so that the lock is met by the
    // purchase itself and not by the first look at the table.
    PendingPurchases::getInstance();
    {
        const rig::StoreHolder holder(file);
        ASSERT_TRUE(rig::buy({301, "paid while the file was held"}));
        EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Journal);
        // Done while the lock is still held, so the table cannot be what gives the purchase back.
        restart();
        EXPECT_THAT(PendingPurchases::getInstance().all(),
                    testing::ElementsAre(StorePurchase{301, "paid while the file was held"}))
            << "a kill now keeps it";
    }
    run(JolvakSQL::kRetryPause + 0.1f);
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Table);
    restart();
    EXPECT_THAT(PendingPurchases::getInstance().all(),
                testing::ElementsAre(StorePurchase{301, "paid while the file was held"}));
}

TEST_F(BusyStore, TheStartOnAHeldFileWaitsForItOnceInItsFrame) {
    setItemCount(item::MaxSingleScore, 900);
    const rig::StoreHolder holder(file);
    rig::forgetState();
    // The first request for the store opens the file and meets the lock here, before the counting
    // starts. The wait counted below is thus a further one.
    ASSERT_TRUE(JolvakSQL::getInstance()->wasHeld());
    // What the loading scene does in one frame once it stops waiting for the file.
    const int waitsBefore = Database::busyFailures();
    JolvakSQL::getInstance()->selectMyInfoArray();
    PendingPurchases::getInstance();
    // Items and purchases lie in two tables of one file. Once the first has waited in vain, the
    // second must not wait again, or the frame would stall for twice as long.
    EXPECT_EQ(Database::busyFailures() - waitsBefore, 1) << "one wait for the lock, and not one for each table";
    EXPECT_EQ(inventory().count(item::MaxSingleScore), 0) << "the starting rows, in memory";
    EXPECT_GT(inventory().count(item::PlayHero), 0);
}

TEST_F(BusyStore, ChangesWhileTheWorkerWritesTheFileFollowItsWriteAndItsLockIsNotTakenForAnotherProcesss) {
    logLines.clear();
    rig::buy({301, "read into the table"});
    PendingPurchases::getInstance().add({302, "written beside"});
    EXPECT_TRUE(JolvakSQL::getInstance()->isWritingBeside()) << "the table of purchases is the worker's write";
    step();

    // The worker's write, held open for as long as a slow sync would.
    std::promise<void> release;
    // Set on the worker's thread and read on this one, hence atomic.
    std::atomic<bool> isLocked = false;
    // Frames must not wait for the file work here: the worker stays blocked until the promise is
    // kept further down, and waiting for it would not end.
    setWaitsForFiles(false);
    // The future is shared because a copy of it is held in the function handed to the worker, and
    // a plain future cannot be copied.
    JolvakSQL::getInstance()->writeBeside(
        [&, released = release.get_future().share()](Database& database) {
            return database.transaction([&] {
                // The update comes before the flag, since it is the write that makes the
                // transaction take the lock. With the flag first, the changes below could be made
                // before there is a lock to meet.
                const bool isWritten = database.execute("UPDATE MyHeroTable SET nItemCount = 1 WHERE nItemID = 9004;");
                isLocked = true;
                released.wait();
                return isWritten;
            });
        },
        [](bool, const Database&) {});
    while (!isLocked)
        std::this_thread::yield();
    const int waitsBefore = Database::busyFailures();
    // Coins are changed twice, alone and then in a batch, so the write that follows has to carry
    // 778 and not the older 777.
    setItemCount(item::Coins, 777);
    {
        const ItemBatch batch;
        setItemCount(item::Gold, 3);
        setItemCount(item::Coins, 778);
    }
    run(JolvakSQL::kRetryPause + 0.1f);
    EXPECT_EQ(Database::busyFailures(), waitsBefore) << "no frame waited for the worker's lock";
    EXPECT_TRUE(JolvakSQL::getInstance()->hasUnstoredRows());

    // The game ends as the worker's write does: what waited for it is stored all the same.
    release.set_value();
    // Frames may wait for the worker again, now that the promise is kept and its transaction can
    // end.
    setWaitsForFiles(true);
    restartEngine();
    EXPECT_FALSE(JolvakSQL::getInstance()->hasUnstoredRows());
    EXPECT_EQ(reports("held by another process"), 0);
    EXPECT_EQ(stored(item::Coins), 778) << "the latest value";
    EXPECT_EQ(inventory().count(item::Gold), 3);
    // The game's late write must not put its own older value of this row over the one the worker
    // wrote.
    EXPECT_EQ(inventory().count(9004), 1) << "the worker's write";
    EXPECT_EQ(PendingPurchases::getInstance().all().size(), 2u);
}

TEST_F(BusyStore, WhatWaitedForAHeldFileIsWrittenBesideTheFrameThatFindsItFree) {
    {
        const rig::StoreHolder holder(file);
        setItemCount(item::Coins, 777);
        setItemCount(item::Gold, 3);
    }
    // Other file work ahead of it keeps the worker's write from ending before it is looked at.
    std::promise<void> release;
    // The comma makes the job return true after its wait. The future is shared for the sake of
    // copying the function.
    engine::fileWorker().run([released = release.get_future().share()] { return released.wait(), true; }, [](bool) {});
    setWaitsForFiles(false);
    // Runs frames until the retry has handed its rows over. Two pauses are the upper bound, so a
    // retry that does not come fails the test instead of hanging it.
    ASSERT_TRUE(runUntil([] { return JolvakSQL::getInstance()->isWritingBeside(); }, 2 * JolvakSQL::kRetryPause));
    EXPECT_TRUE(JolvakSQL::getInstance()->hasUnstoredRows()) << "until the worker's write is heard of";
    // The write under way carries 777. When it is heard of, the row must not be marked as stored,
    // because its value has moved on to 779.
    setItemCount(item::Coins, 779);
    release.set_value();
    setWaitsForFiles(true);
    // Two frames have to be enough to hear of the first write and to get the later change stored
    // as well.
    run(2 * kFrameTime);
    EXPECT_FALSE(JolvakSQL::getInstance()->hasUnstoredRows());
    EXPECT_EQ(stored(item::Coins), 779) << "a change made meanwhile follows the worker's write";
    EXPECT_EQ(inventory().count(item::Gold), 3);
}

TEST_F(BusyStore, AFileHeldFifteenSecondsWaitsOnceAFrameAtMostAndGetsItsRowsSoonAfterItsRelease) {
    PendingPurchases::getInstance();
    // Optional, so that the lock can be given up in the middle of the test.
    std::optional<rig::StoreHolder> holder(std::in_place, file);
    int frame = 0;
    int busiestFrame = 0;
    std::size_t purchases = 0;
    int lastCoins = 0;
    // Each frame with a change to store.
    const auto playFrame = [&] {
        // The counter only grows, so the difference over one frame is the number of times that
        // frame waited in vain for the lock.
        const int waitsBefore = Database::busyFailures();
        if (++frame % 20 == 0)
            setItemCount(item::Coins, lastCoins = frame);
        // 300 is a multiple of 20, so these frames change coins and buy at once, the case most
        // likely to wait twice. The frame's number keeps the ids apart, as a repeated id would be
        // refused and not counted.
        if (frame % 300 == 0)
            purchases += rig::buy({301, fmt::format("purchase {}", frame)});
        step();
        busiestFrame = std::max(busiestFrame, Database::busyFailures() - waitsBefore);
    };
    const int framesHeld = static_cast<int>(15 / kFrameTime);
    while (frame < framesHeld)
        playFrame();
    EXPECT_TRUE(JolvakSQL::getInstance()->hasUnstoredRows()) << "held all along";
    EXPECT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Journal);
    EXPECT_EQ(busiestFrame, 1) << "no frame waits for the file twice";

    holder.reset();
    const int released = frame;
    // Goes on playing, with new changes arriving, until rows and purchases are both in the file.
    // The last condition ends the loop after as many frames as the file was held, should that not
    // happen.
    while ((JolvakSQL::getInstance()->hasUnstoredRows() ||
            PendingPurchases::getInstance().keeping() != PendingPurchases::Keeping::Table) &&
           frame - released < framesHeld)
        playFrame();
    EXPECT_LE((frame - released) * kFrameTime, JolvakSQL::kRetryPause + 2 * kFrameTime) << "stored at the next try";
    // Makes sure that the test did buy more than once; without purchases the comparison at the end
    // would prove little.
    EXPECT_GE(purchases, 2u);
    restart();
    EXPECT_EQ(inventory().count(item::Coins), lastCoins);
    EXPECT_EQ(PendingPurchases::getInstance().all().size(), purchases);
}

/// Frames, on a file system of its own that a test can fill or make read-only.
class RefusingStore : public BusyStore {
protected:
    void SetUp() override {
        disk.emplace(dataFolder());
        if (!disk->isMounted())
            GTEST_SKIP() << disk->whyNot;
        // The base constructor has already started a store before there was a disk; this restart
        // gives the one that works on it.
        restart();
    }
    void TearDown() override {
        // Before the disk goes, as files still open on it would keep it from being released.
        rig::forgetState();
        disk.reset();
    }

    std::optional<rig::SmallDisk> disk;
};

TEST_F(RefusingStore, RowsThatTheFileRefusesWaitInMemoryAndAreStoredOnceItTakesWritesAgain) {
    struct Refusal {
        const char* name;
        std::function<void(rig::SmallDisk&)> refuse;
        std::function<void(rig::SmallDisk&)> allow;
    };
    const Refusal refusals[] = {
        {"full", [](rig::SmallDisk& disk) { disk.fill(); }, [](rig::SmallDisk& disk) { disk.makeRoom(); }},
        {"read-only", [](rig::SmallDisk& disk) { disk.setReadOnly(true); },
         [](rig::SmallDisk& disk) { disk.setReadOnly(false); }},
    };
    // Counts over both passes, since the second continues on the file of the first: 3 plays and
    // then 6, which is 1 and then 2 single plays.
    int plays = 0;
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        restart();
        store_notices::reset();
        refusal.refuse(*disk);
        // Records that only the device keeps: nothing else would give them back.
        addItemCount(item::TotalSinglePlayCount, 1);
        setItemCount(item::BonusLevel, 2);
        // Three changes of one row while nothing can be written. They need not be stored one by
        // one, but the value that is stored has to include all three.
        for (int run = 0; run < 3; ++run)
            addItemCount(item::TotalPlayCount, 1);
        plays += 3;
        // The worker's write that is refused is heard of in a later frame.
        rig::finishFileWork();
        EXPECT_TRUE(JolvakSQL::getInstance()->hasUnstoredRows());
        EXPECT_EQ(store_notices::take(), StoreNotice::NotWritable);
        EXPECT_EQ(store_notices::take(), std::nullopt) << "told once";

        // At least one retry falls in this time and is refused as well; it must neither drop the
        // waiting rows nor tell the player again.
        run(JolvakSQL::kRefusedRetryPause + 0.1f);
        EXPECT_TRUE(JolvakSQL::getInstance()->hasUnstoredRows()) << "still refused";
        refusal.allow(*disk);
        run(JolvakSQL::kRefusedRetryPause + 0.1f);
        EXPECT_FALSE(JolvakSQL::getInstance()->hasUnstoredRows());
        EXPECT_EQ(store_notices::take(), std::nullopt) << "the retries tell nothing more";

        restart();
        EXPECT_EQ(inventory().count(item::TotalSinglePlayCount), plays / 3);
        EXPECT_EQ(inventory().count(item::BonusLevel), 2);
        EXPECT_EQ(inventory().count(item::TotalPlayCount), plays) << "the latest value of each row";
    }
}

// However often the store meets a full folder again, each notice is told once; it is told again only once the store
// has written what it could not on a folder with room, and not for a moment of room in which nothing was written.
TEST_F(RefusingStore, AFullFolderIsToldAgainOnlyOnceTheStoreHasWrittenOnItWithRoom) {
    using Notices = std::vector<StoreNotice>;
    // As the lobby does at each look, with a player who closes each notice.
    const auto tell = [] {
        // Comes before the notices are taken, so that the causes are judged by how things stand at
        // this look.
        store_notices::settle();
        Notices told;
        while (const auto notice = store_notices::take()) {
            told.push_back(*notice);
            store_notices::seen(*notice);
        }
        return told;
    };
    // Returns nothing because ASSERT_TRUE needs that; a failure there leaves this lambda and not
    // the test. It makes both a row and a purchase meet the full disk, then lets one retry be
    // refused.
    const auto meetTheFullFolder = [&](const std::string& purchaseId) {
        disk->fill();
        addItemCount(item::TotalPlayCount, 1);
        ASSERT_TRUE(rig::buy({301, purchaseId}));
        run(JolvakSQL::kRefusedRetryPause + 0.1f);
        rig::finishFileWork();
    };
    store_notices::reset();
    meetTheFullFolder("first");
    // The row and the purchase were both refused, yet one notice is expected: the graver one
    // stands for both.
    EXPECT_EQ(tell(), Notices{StoreNotice::PurchaseInMemory}) << "which tells of the folder too";

    disk->makeRoom();
    EXPECT_EQ(tell(), Notices{}) << "a moment of room";
    meetTheFullFolder("second");
    EXPECT_EQ(tell(), Notices{}) << "the same causes";

    disk->makeRoom();
    // The frames get the waiting rows stored; the purchases are written only when they are next
    // asked for, which is the step after this.
    run(JolvakSQL::kRefusedRetryPause + 0.1f);
    // As the reports' retries look.
    PendingPurchases::getInstance().all();
    rig::finishFileWork();
    ASSERT_FALSE(JolvakSQL::getInstance()->hasUnstoredRows());
    ASSERT_EQ(PendingPurchases::getInstance().keeping(), PendingPurchases::Keeping::Table);
    EXPECT_EQ(tell(), Notices{}) << "written";
    meetTheFullFolder("third");
    EXPECT_EQ(tell(), Notices{StoreNotice::PurchaseInMemory}) << "full again";
}

TEST_F(RefusingStore, AFirstStartOnAFullDiskPlaysOnTheStartingRowsAndStoresThemOnceThereIsRoom) {
    // With the file gone and no room for a new one, not even the empty table can be made.
    std::filesystem::remove(disk->path() / JolvakSQL::kFileName);
    disk->fill();
    restart();
    EXPECT_EQ(inventory().count(item::Coins), 500) << "the starting rows, in memory";
    addItemCount(item::TotalPlayCount, 1);
    EXPECT_EQ(store_notices::take(), StoreNotice::NotWritable);
    disk->makeRoom();
    run(JolvakSQL::kRefusedRetryPause + 0.1f);
    EXPECT_FALSE(JolvakSQL::getInstance()->hasUnstoredRows());
    restart();
    // No file held these rows before, so all 185 have to be written once there is room, and not
    // just the one that was changed.
    EXPECT_EQ(inventory().rows().size(), 185u);
    EXPECT_EQ(inventory().count(item::TotalPlayCount), 1);
}

TEST(LegacyRecords, PetGroupKeepsCopiesOfAsManyPetsAsThereAre) {
    PetDTO* pet = PetDTO::create(PetDTO::Fields{1, 2, "bat", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}});
    PetGroupDTO* group = PetGroupDTO::create(PetGroupDTO::Fields{1, "bats"});
    // The list holds the same pet five times; the group is expected to make copies of its own and
    // not to keep the pointer.
    group->setPetsList(List<PetDTO>(5, pet));
    // A shorter list after a longer one: the slots past its end have to be emptied, or the second
    // slot would still hold a pet from the first call.
    group->setPetsList({pet});
    ASSERT_TRUE(group->pets[0]);
    EXPECT_NE(group->pets[0].get(), pet);
    EXPECT_FALSE(group->pets[1]);
    // Slots count from 1 to 12 and start at the fourth of the fifteen numbers, so slot 1 gives 4
    // and slot 12 gives 15. Slots 0 and 13 lie just outside and give 0.
    for (const auto& [slot, ability] : {std::pair{0, 0}, {1, 4}, {12, 15}, {13, 0}})
        EXPECT_EQ(group->pets[0]->getAbilityID(slot), ability);

    // Copying a group takes over its values but not its pets, unlike setPetsList, which fills the
    // slots.
    const PetGroupDTO* copy = PetGroupDTO::create(group);
    EXPECT_EQ(copy->values, group->values);
    EXPECT_FALSE(copy->pets[0]);
}

TEST(LegacyRecords, SomeStartFromValuesOfTheirOwn) {
    // Made by way of a copy, so the starting values have to be there after copying as well; the
    // second of the eight is the one that starts at 0.
    EXPECT_EQ(std::get<0>(MyHeroDTO::create(MyHeroDTO::create())->values), (Integers<8>{1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(std::get<0>(MyPetDTO::create()->values)[2], 1);
    EXPECT_EQ(MyFriendDTO::create(MyFriendDTO::create())->state, 1);
}

} // namespace
} // namespace jolvak
