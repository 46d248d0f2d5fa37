// The gold packs that await the server, against damaged files and a disk that will not sync.
#include "engine/base/clock.h"
#include "engine/platform/files.h"
#include "store/database.h"
#include "store/jolvak_sql.h"
#include "store/pending_purchases.h"
#include "store/purchase_journal.h"
#include "store/store_notices.h"
#include "tests/support/error_lines.h"
#include "tests/support/files/damage.h"
#include "tests/support/files/small_disk.h"
#include "tests/support/files/store_holder.h"
#include "tests/support/loaded_state.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <ctime>

namespace jolvak {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

// One stretch of the store file to overwrite: `size` bytes of noise starting at byte `offset`. The
// name serves only as the trace text that tells which damage a failed check belongs to.
struct Damage {
    const char* name;
    long offset;
    std::size_t size;
};

// SQLite's own file header takes the first 100 bytes, so the entry at 100 starts exactly where the
// page header of page 1 does. With the 4096-byte pages that the tests below count in, 4096, 8192
// and 12288 are the first bytes of pages 2, 3 and 4, where a page keeps its own header. Which of
// these reach the purchases depends on the file's layout, so the tests work that out by reading.
constexpr Damage kDamages[] = {
    {"random bytes over the first 4 KB", 0, 4096},
    {"64 bytes at 100", 100, 64},
    {"64 bytes at 4096", 4096, 64},
    {"64 bytes at 8192", 8192, 64},
    {"64 bytes at 12288", 12288, 64},
};

// The order counts: the lists, the journal and the table are compared with this vector element by
// element, so a test that buys these must buy them in this order.
const std::vector<StorePurchase> kPaid = {{301, "paid first"}, {302, "paid second"}};

// The fixture works on the process's one PendingPurchases and on files in the folder of `state`. A
// test changes the files behind the list's back, starts again, and compares what the list, the
// journal and the table then give.
class PaidPurchases : public testing::Test {
protected:
    // The folder sync hook belongs to engine::files and outlives a test, and one of the hooks set
    // below refers to a local of its test. This body runs before the members are destroyed, so
    // `state` is already torn down with the ordinary sync in place.
    ~PaidPurchases() override { engine::files::setFolderSync({}); }

    static PendingPurchases& pending() { return PendingPurchases::getInstance(); }

    /// A first start on an empty data folder.
    void startAfresh() {
        // The order matters: the state of the round before is dropped first, then the files go,
        // and only then does the restart find an empty folder. Tests that loop over damages call
        // this so that no round inherits purchases from the last.
        rig::forgetState();
        for (const auto& entry : fs::directory_iterator(state.folder.path()))
            fs::remove_all(entry.path());
        state.restart();
    }

    /// As a build that kept a purchase in the table alone leaves it.
    void forgetJournal() {
        // The list is made to exist before its journal is removed, so its start does not come
        // after the removal. A journal that is not there is no error, since fs::remove then just
        // gives false; the test with 300 rows relies on that.
        pending();
        fs::remove(purchase_journal::file());
    }

    /// A start as the game makes it, the purchases before the rows, and the frames after it.
    static void start() {
        // With the state dropped, the next call of pending() builds the list anew from the files.
        // Static and without parameters, this function can itself be handed to
        // rig::isKilledWritingPast and rig::isRunUnableToRead, which run it under trouble.
        rig::forgetState();
        pending();
        JolvakSQL::getInstance()->selectMyInfoArray();
        rig::finishFileWork();
    }

    /// The purchases that a connection of the test's own still reads from the file, up to the first failure.
    std::vector<StorePurchase> readable() const { return readableIn(file); }
    // Takes the path because the full-disk test looks for the store under the small disk's path
    // and not at `file`. It reads with plain SQL and not through purchase_table::read, so a row
    // whose check does not match would still be listed. The query's result is ignored on purpose:
    // rows gathered before a damaged page was met are the answer.
    static std::vector<StorePurchase> readableIn(const fs::path& file) {
        std::vector<StorePurchase> rows;
        Database::open(file).value().query("SELECT purchaseId, itemCode FROM PendingPurchase ORDER BY rowid;",
                                           [&](Database::Row row) {
                                               // The columns come as id and then code, while
                                               // StorePurchase takes the code first, hence 1 before
                                               // 0.
                                               rows.push_back({row.integer(1), row.text(0)});
                                           });
        return rows;
    }

    /// Two purchases, on a first start, in the table alone, and then the file damaged; gives those that a connection of
    /// the test's own still reads.
    std::vector<StorePurchase> paidThenDamaged(const Damage& damage) {
        // The steps build on each other: buy into both places, remove the journal so the table is
        // the only copy, damage the file, and read it before any restart can replace it with a
        // fresh one. What is read here is the yardstick for the caller, who must still call
        // state.restart() to have the game meet the damage.
        startAfresh();
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and so does not
        // compile in a function that gives one.
        for (const StorePurchase& purchase : kPaid)
            EXPECT_TRUE(rig::buy(purchase));
        forgetJournal();
        rig::overwrite(file, damage.offset, rig::noise(damage.size));
        return readable();
    }

    rig::LoadedState state;
    // Built from `state`, so it must stay declared after it; members are initialised in the order
    // of their declaration. The same holds for `errors`, which is bound to `errorLines`.
    const fs::path file = state.folder.path() / JolvakSQL::kFileName;
    const rig::ErrorLines errorLines;
    const std::vector<std::string>& errors = errorLines.lines();
};

// Here the journal is left in place, so the result must be both purchases whatever the damage hit,
// unlike in the next test, where the table is the only source.
TEST_F(PaidPurchases, ADamagedStoreFileLosesNoneOfThem) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        startAfresh();
        for (const StorePurchase& purchase : kPaid)
            ASSERT_TRUE(rig::buy(purchase));
        rig::overwrite(file, damage.offset, rig::noise(damage.size));
        state.restart();
        // Checked before the file work is finished: the list must be complete as soon as the start
        // has read the files, not only after they are written again.
        EXPECT_EQ(pending().all(), kPaid);
        rig::finishFileWork();
        EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Table) << "the fresh file takes them";
        EXPECT_EQ(purchase_journal::read(), kPaid);
    }
}

TEST_F(PaidPurchases, ADamagedStoreFileGivesTheRowsThatSQLiteStillReads) {
    // Counts the damages after which at least one row could still be read. Without the check on it
    // at the end, the test would pass even if each damage wiped out the table and empty lists were
    // compared with empty lists.
    int salvaged = 0;
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        const std::vector<StorePurchase> expected = paidThenDamaged(damage);
        state.restart();
        EXPECT_EQ(pending().all(), expected);
        rig::finishFileWork();
        // When nothing was salvaged there may be no journal at all, and value_or makes that count
        // as an empty one.
        EXPECT_EQ(purchase_journal::read().value_or(std::vector<StorePurchase>()), expected);
        salvaged += !expected.empty();
    }
    EXPECT_GE(salvaged, 1) << "some damage spares the table";
}

TEST_F(PaidPurchases, ADamagedPageOfTheTableCostsOnlyItsOwnRows) {
    std::vector<StorePurchase> paid;
    // Codes run 301 to 306 and start over, so index 7 gets 302. The number is padded to three
    // digits so that the ids sort as text in the order of their index, 010 after 009; the
    // std::ranges::includes below needs both lists sorted by id.
    for (int index = 0; index < 300; ++index)
        paid.push_back({301 + index % 6, fmt::format("a purchase id as long as a store's, number {:03}", index)});
    forgetJournal();
    auto database = Database::open(file).value();
    ASSERT_TRUE(database.transaction([&] {
        // The list's first write would make the table; there has been none.
        return purchase_table::create(database) && purchase_table::replace(database, paid);
    }));
    // A leaf of the table that is neither its first nor its last.
    int leaves = 0;
    // Filled from SQLite's dbstat table, which has a row for each page of the file and exists only
    // in an SQLite built with it. The name selects the table's own pages and not those of the
    // index on its key. In a table's leaf each cell is one row, so ncell is the number of
    // purchases that the damage will cost.
    int page = 0;
    int rowsOnPage = 0;
    ASSERT_TRUE(database.query(
        "SELECT pageno, ncell FROM dbstat WHERE name = 'PendingPurchase' AND pagetype = 'leaf' ORDER BY path;",
        [&](Database::Row row) {
            // Ordered by path, the leaves come from left to right, so the second one holds neither
            // the first nor the last purchases as long as there are at least three, which is
            // asserted below.
            if (++leaves == 2)
                std::tie(page, rowsOnPage) = std::pair(row.integer(0), row.integer(1));
        }));
    ASSERT_GE(leaves, 3);
    // Pages are numbered from 1, so page 5 would begin at 4 * 4096 = 16384. Sixteen bytes of 0xff
    // cover the whole header of a leaf, whose first byte is its type; 0xff is no type that SQLite
    // knows, so it reports the page as corrupt instead of reading wrong rows from it.
    rig::overwrite(file, (page - 1) * 4096L, std::string(16, '\xff'));
    state.restart();

    const std::vector<StorePurchase>& kept = pending().all();
    // If the damaged leaf held 50 rows, exactly 250 of the 300 must be left. The first and the
    // last purchase lie on other leaves, so finding both shows that reading went on past the bad
    // page and did not stop at it.
    EXPECT_EQ(kept.size(), paid.size() - static_cast<std::size_t>(rowsOnPage));
    EXPECT_EQ(kept.front(), paid.front());
    EXPECT_EQ(kept.back(), paid.back());
    EXPECT_TRUE(std::ranges::includes(paid, kept, {}, &StorePurchase::purchaseId, &StorePurchase::purchaseId))
        << "in their order, and none made up";
    EXPECT_THAT(errors, testing::Contains(HasSubstr(fmt::format("{} purchases that await the server are read from "
                                                                "the damaged file",
                                                                kept.size()))));
}

// The two expectations are independent: `isWhole` tells whether the file was as it should be, not
// whether anything was lost. Several cases below give back all three purchases and are still not
// whole, which is what keeps such a journal from being taken for a good copy.
struct JournalCase {
    const char* name;
    std::function<std::string(std::string)> damage; ///< of a journal of three purchases
    std::vector<StorePurchase> expected;
    bool isWhole;
};

/// Where the entry of that index begins; the ids hold no line break.
std::size_t entryStart(const std::string& journal, int index) {
    // Index 0 gives the byte after the first line's break, index 1 the byte after the next break,
    // and so on. The index must be one that the journal has: with no further break, find gives
    // npos, and adding 1 wraps round to 0. An id with a line break may only stand in the last
    // entry or after the one asked for.
    std::size_t start = journal.find('\n') + 1;
    for (int entry = 0; entry < index; ++entry)
        start = journal.find('\n', start) + 1;
    return start;
}

TEST_F(PaidPurchases, OneDamagedJournalEntryCostsOnlyItself) {
    const StorePurchase first{301, "first"};
    const StorePurchase second{302, "second"};
    const StorePurchase third{305, "third, with a \n line break"};
    // Each case changes the text of a freshly written journal of the three. The third id holds a
    // line break of its own, so a reader that split the text at line breaks would fail even the
    // first case.
    const JournalCase cases[] = {
        {"whole", [](std::string text) { return text; }, {first, second, third}, true},
        {"the first digit of the second entry's length changed",
         [](std::string text) {
             char& digit = text[entryStart(text, 1)];
             // Stays a digit, and never becomes a leading zero: 1 turns into 2, and 9 into 1. The
             // length is thus still a readable number, only a wrong one.
             digit = digit == '9' ? '1' : static_cast<char>(digit + 1);
             return text;
         },
         {first, third},
         false},
        {"a digit of the second entry's checksum changed",
         [](std::string text) {
             char& digit = text[text.find(' ', entryStart(text, 1)) + 1];
             // The result always differs from what was there and is still a valid digit, so the
             // entry keeps its form and only the comparison of the checksum can reject it.
             digit = digit == '0' ? '1' : '0';
             return text;
         },
         {first, third},
         false},
        {"a byte of the second id changed",
         [](std::string text) {
             // The length still fits after this change, so nothing but the checksum tells that the
             // id is not the one paid for.
             text[text.find("second")] = 'S';
             return text;
         },
         {first, third},
         false},
        {"no final line break",
         [](std::string text) { return text.substr(0, text.size() - 1); },
         {first, second, third},
         true},
        {"cut inside the last entry",
         [](std::string text) { return text.substr(0, text.size() - 6); },
         {first, second},
         false},
        {"the first line damaged",
         [](std::string text) {
             // Hits a letter of the format's name. The entries carry their own lengths and
             // checksums, so an unreadable first line must cost none of them.
             text[3] = '?';
             return text;
         },
         {first, second, third},
         false},
        {"the line break after the first entry made a blank",
         [](std::string text) {
             // The byte just before the second entry is the break that ends the first. No entry
             // loses a byte of its own, so all three are expected and only isWhole turns false.
             text[entryStart(text, 1) - 1] = ' ';
             return text;
         },
         {first, second, third},
         false},
        {"the line break after the first entry taken out",
         [](std::string text) { return text.erase(entryStart(text, 1) - 1, 1); },
         {first, second, third},
         false},
        {"bytes that belong to no entry between the first two",
         [](std::string text) { return text.insert(entryStart(text, 1), "17 0badf00d 3"); },
         {first, second, third},
         false},
        {"the first line's 2 made 1",
         [](std::string text) {
             // The last byte of the first line is the format's number, and 1 is the earlier
             // format, whose entries have no checksum. The entries must still be recognised by
             // their own form and not be read as the first line claims.
             text[text.find('\n') - 1] = '1';
             return text;
         },
         {first, second, third},
         false},
        {"nothing but noise", [](std::string) { return rig::noise(300); }, {}, false},
    };
    for (const JournalCase& journal : cases) {
        SCOPED_TRACE(journal.name);
        ASSERT_TRUE(purchase_journal::write({first, second, third}));
        const std::string damaged = journal.damage(engine::files::read(purchase_journal::file()).value());
        // Written through engine::files, since purchase_journal::write takes purchases and would
        // produce a whole journal again.
        ASSERT_TRUE(engine::files::writeAtomically(purchase_journal::file(), damaged));
        const auto read = purchase_journal::readContents();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->purchases, journal.expected);
        EXPECT_EQ(read->isWhole, journal.isWhole);
        EXPECT_EQ(engine::files::read(purchase_journal::file()), damaged) << "a damaged one stays where it is";
    }
}

TEST_F(PaidPurchases, ADamagedByteAnywhereInTheJournalCostsAtMostTheEntryItLiesIn) {
    const std::vector<StorePurchase> paid = {{301, "first"}, {305, "second, with a \n line break"}};
    ASSERT_TRUE(purchase_journal::write(paid));
    const std::string whole = engine::files::read(purchase_journal::file()).value();
    // The bytes of each entry, its line break left out: a damaged break belongs to no entry.
    const std::size_t secondStart = entryStart(whole, 1);
    // Half-open ranges of offsets: each ends at its entry's line break, which is not part of it.
    // Bytes of the first line and the breaks themselves thus fall in neither range.
    const std::pair<std::size_t, std::size_t> entries[] = {{entryStart(whole, 0), secondStart - 1},
                                                           {secondStart, whole.size() - 1}};
    // The purchases that must survive a change at this offset. A byte in the first entry leaves
    // only the second to be demanded; a byte outside both ranges leaves both. It is a lower bound,
    // as the reader may still recover more.
    const auto keptDespite = [&](std::size_t offset) {
        std::vector<StorePurchase> kept;
        for (std::size_t entry = 0; entry < paid.size(); ++entry) {
            if (offset < entries[entry].first || offset >= entries[entry].second)
                kept.push_back(paid[entry]);
        }
        return kept;
    };
    // Each changed byte: one bit flipped, and those that a parser leans on.
    for (std::size_t offset = 0; offset < whole.size(); ++offset) {
        // The flipped bit turns a digit into its neighbour, 3 into 2 for example. The others are a
        // line break, a blank, a digit and a null byte, put where they may shift the borders of a
        // field or end a string early. One that equals the byte already there is skipped, as it
        // would change nothing.
        for (const char replacement : {static_cast<char>(whole[offset] ^ 1), '\n', ' ', '1', '\0'}) {
            if (replacement == whole[offset])
                continue;
            std::string damaged = whole;
            damaged[offset] = replacement;
            ASSERT_TRUE(engine::files::writeAtomically(purchase_journal::file(), damaged));
            const std::vector<StorePurchase> read = purchase_journal::read().value_or(std::vector<StorePurchase>{});
            for (const StorePurchase& purchase : keptDespite(offset))
                EXPECT_THAT(read, testing::Contains(purchase)) << "byte " << offset << " made " << int(replacement);
            // The other half of the bound: whatever is read beyond what was demanded must match a
            // paid purchase in both code and id, so no damage may turn one pack into another.
            for (const StorePurchase& purchase : read)
                EXPECT_THAT(paid, testing::Contains(purchase)) << "byte " << offset << " gave one never paid";
        }
    }
}

TEST_F(PaidPurchases, AJournalCutAnywhereOrEndingInAHalfWrittenEntryKeepsEveryWholeOne) {
    const StorePurchase first{301, "first"};
    const StorePurchase second{302, "second"};
    ASSERT_TRUE(purchase_journal::write({first, second}));
    const std::string whole = engine::files::read(purchase_journal::file()).value();
    const std::size_t secondStart = entryStart(whole, 1);
    // Stops before the cut that takes only the final line break, since both entries are then still
    // complete and both would be read.
    for (std::size_t length = 0; length + 1 < whole.size(); ++length) {
        ASSERT_TRUE(engine::files::writeAtomically(purchase_journal::file(), whole.substr(0, length)));
        const auto read = purchase_journal::read().value_or(std::vector<StorePurchase>{});
        // The first entry counts from the cut that leaves all its bytes but not its line break. If
        // the second began at byte 50, the break would be byte 49: a cut at 49 gives the first,
        // and a cut at 48, which takes the last byte of its id, gives nothing.
        EXPECT_EQ(read, length + 1 >= secondStart ? std::vector{first} : std::vector<StorePurchase>{})
            << "cut at " << length;
    }
    // The first entry half-written, the whole second one after it.
    for (std::size_t length = entryStart(whole, 0); length + 1 < secondStart; ++length) {
        // The remains of the first entry run straight into the second with no line break between
        // them. The loop starts with no byte of the first left and ends with one byte of its id
        // lacking, so the first must never be given and the second always.
        const std::string text = whole.substr(0, length) + whole.substr(secondStart);
        ASSERT_TRUE(engine::files::writeAtomically(purchase_journal::file(), text));
        EXPECT_EQ(purchase_journal::read().value_or(std::vector<StorePurchase>{}), std::vector{second})
            << "the first cut at " << length;
    }
}

TEST_F(PaidPurchases, AJournalOfTheEarlierFormatIsRead) {
    // In this format an entry is the code, the length of the id in bytes, and the id, with no
    // checksum. The 12 of the first text counts "line", the break, "break", the blank and the byte
    // 0xff, so an id may hold a break and bytes that are not UTF-8. In the third text the length
    // of 96 runs past the end, which must cost that entry alone.
    const std::pair<std::string, std::vector<StorePurchase>> journals[] = {
        {"jolvak pending purchases 1\n301 5 first\n302 12 line\nbreak \xff\n",
         {{301, "first"}, {302, "line\nbreak \xff"}}},
        {"jolvak pending purchases 1\n301 5 first\n302 6 second", {{301, "first"}, {302, "second"}}},
        {"jolvak pending purchases 1\n301 5 first\n302 96 second\n303 5 third\n", {{301, "first"}, {303, "third"}}},
        {"jolvak pending purchases ?\n301 5 first\n302 6 second\n", {{301, "first"}, {302, "second"}}},
    };
    for (const auto& [text, expected] : journals) {
        ASSERT_TRUE(engine::files::writeAtomically(purchase_journal::file(), text));
        EXPECT_EQ(purchase_journal::read(), expected) << text;
    }
    // The next change writes it in the format of this build.
    ASSERT_TRUE(engine::files::writeAtomically(purchase_journal::file(), std::get<0>(journals[0])));
    state.restart();
    EXPECT_EQ(pending().all(), std::get<1>(journals[0]));
    rig::settle("first");
    EXPECT_THAT(engine::files::read(purchase_journal::file()).value(),
                testing::StartsWith("jolvak pending purchases 2\n"));
    EXPECT_THAT(purchase_journal::read().value(), ElementsAre(StorePurchase{302, "line\nbreak \xff"}));
}

TEST_F(PaidPurchases, EachIsInTheJournalAndTheTableUntilSettled) {
    for (const StorePurchase& purchase : kPaid)
        ASSERT_TRUE(rig::buy(purchase));
    EXPECT_EQ(purchase_journal::read(), kPaid);
    EXPECT_EQ(readable(), kPaid);

    // Each start takes the union of the two by purchase id.
    ASSERT_TRUE(purchase_journal::write({kPaid[1], {303, "journal alone"}}));
    state.restart();
    // The table holds 301 and 302, the journal 302 and 303. The shared one appears once, and what
    // the journal alone holds comes after the table's rows.
    const std::vector<StorePurchase> all = {kPaid[0], kPaid[1], {303, "journal alone"}};
    EXPECT_EQ(pending().all(), all);
    rig::finishFileWork();
    EXPECT_EQ(purchase_journal::read(), all);
    EXPECT_EQ(readable(), all);

    for (const StorePurchase& purchase : all)
        rig::settle(purchase.purchaseId);
    // With the last purchase settled, the journal is removed and not left empty, while the table
    // stays and has no rows.
    EXPECT_FALSE(fs::exists(purchase_journal::file()));
    EXPECT_TRUE(readable().empty());
    state.restart();
    EXPECT_TRUE(pending().all().empty());
}

TEST_F(PaidPurchases, NoFrameWaitsForTheTableToTakeOne) {
    bool isKept = false;
    // The true that add gives means that the purchase is new to the list, not that a file has it;
    // the callback tells that, and here it runs during finishFileWork.
    ASSERT_TRUE(pending().add(kPaid[0], [&] { isKept = true; }));
    EXPECT_FALSE(isKept) << "the table's write, like the journal's, is heard of in a later frame";
    rig::finishFileWork();
    EXPECT_TRUE(isKept);
    EXPECT_EQ(readable(), std::vector{kPaid[0]});
    EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Table);
}

TEST_F(PaidPurchases, AFolderThatWillNotSyncLosesNoneAndTellsThePlayerNothing) {
    // The journal is then the one place that takes them.
    fs::remove(file);
    // A folder under the store's name cannot be opened as a database, and nothing can be created
    // in its place, so the table stays out of reach for the whole test.
    fs::create_directory(file);
    state.restart();
    int syncs = 0;
    // errno is set because the logged line ends with the text for it, as the check for
    // "Input/output error" below shows. The counter proves that the failing sync was really asked
    // for.
    engine::files::setFolderSync([&](const fs::path&) {
        ++syncs;
        errno = EIO;
        return false;
    });
    ASSERT_TRUE(rig::buy(kPaid[0]));
    EXPECT_GT(syncs, 0);
    EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Journal);
    EXPECT_EQ(store_notices::take(), std::nullopt);
    EXPECT_THAT(errors, testing::Contains(HasSubstr("cannot be synced (Input/output error)")));
    EXPECT_THAT(errors, testing::Not(testing::Contains(HasSubstr("held in memory only"))));

    // The journal must also follow later changes while the folder still refuses to sync: after one
    // is settled and another bought, the restart must find only the second.
    rig::settle(kPaid[0].purchaseId);
    ASSERT_TRUE(rig::buy(kPaid[1]));
    state.restart();
    EXPECT_THAT(pending().all(), ElementsAre(kPaid[1]));
}

TEST_F(PaidPurchases, TheStoreKeepsItsRecordWhileTheJournalsNewNameMayNotBeOnTheDisk) {
    bool isKept = false;
    {
        // The table is held, so the journal is the one place; the folder that holds it will not sync.
        const rig::StoreHolder holder(file);
        state.restart();
        // Set after the restart, so that it is the journal written for the new purchase that meets
        // the failing sync. The journal itself counts as written, as its keeping shows; only the
        // callback is held back.
        engine::files::setFolderSync([](const fs::path&) {
            errno = EIO;
            return false;
        });
        ASSERT_TRUE(pending().add(kPaid[0], [&] { isKept = true; }));
        rig::finishFileWork();
        EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Journal);
        EXPECT_FALSE(isKept) << "the store's record is the one copy that is surely on the disk";
        EXPECT_EQ(store_notices::take(), std::nullopt);
        engine::files::setFolderSync({});
    }
    // The next start reads it from the journal, and the store, telling of it again, lets go.
    state.restart();
    // The false shows that the start had already read this purchase from the journal. For a known
    // purchase that a file holds, the callback runs at once, inside add.
    EXPECT_FALSE(pending().add(kPaid[0], [&] { isKept = true; }));
    EXPECT_TRUE(isKept);
}

/// Whether a damaged copy of the file has been set aside beside it.
bool isSetAside(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        // Only the beginning of the name is compared, since what follows the dash differs with
        // each copy.
        if (entry.path().filename().string().starts_with(file.filename().string() + ".damaged-"))
            return true;
    }
    return false;
}

TEST_F(PaidPurchases, ADamagedStoreFileStaysUntilAnotherFileHoldsWhatItGave) {
    int salvaged = 0;
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        const std::vector<StorePurchase> expected = paidThenDamaged(damage);
        // With no row readable there is nothing that the damaged file would have to be kept for,
        // so the rest of the round does not apply.
        if (expected.empty())
            continue;
        ++salvaged;
        // The journal cannot be written, as on a full disk.
        const fs::path draft = purchase_journal::file().string() + ".new";
        // The journal is first written under this name and then renamed. A folder sitting there
        // makes that write fail while leaving the store file untouched, so the purchases read from
        // the damaged file can go nowhere.
        fs::create_directory(draft);
        state.restart();
        EXPECT_EQ(pending().all(), expected);
        rig::finishFileWork();
        EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Memory);
        EXPECT_EQ(store_notices::take(), StoreNotice::PurchaseInMemory);
        EXPECT_FALSE(isSetAside(file)) << "it holds their only copy";
        EXPECT_EQ(readable(), expected);

        // The next start with room salvages them again, and the file goes once the journal holds them.
        fs::remove(draft);
        state.restart();
        EXPECT_EQ(pending().all(), expected);
        rig::finishFileWork();
        EXPECT_TRUE(isSetAside(file));
        EXPECT_EQ(purchase_journal::read(), expected);
        // The first finishFileWork gets the journal written, which lets the damaged file go. The
        // list is then used once more, and the second finishFileWork ends the write of the fresh
        // file's table.
        EXPECT_EQ(pending().all(), expected);
        rig::finishFileWork();
        EXPECT_EQ(readable(), expected) << "the fresh file's table, written beside the main thread";
        EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Table);
    }
    EXPECT_GE(salvaged, 1) << "some damage spares the table";
}

TEST_F(PaidPurchases, TheStoreHearsThatAPurchaseIsKeptOnlyOnceAFileOnTheDiskHoldsIt) {
    std::vector<std::string> told;
    const auto tell = [&](const std::string& purchaseId) {
        // `told` is captured by reference to gather the calls, but the id by value: the parameter
        // refers to a temporary string that is gone when the callback runs in a later frame.
        return [&told, purchaseId] { told.push_back(purchaseId); };
    };
    {
        // The table is held, so the journal, written beside the main thread, is the one place.
        const rig::StoreHolder holder(file);
        state.restart();
        ASSERT_TRUE(pending().add(kPaid[0], tell("first")));
        EXPECT_TRUE(told.empty()) << "the journal's write is heard of in a later frame";
        rig::finishFileWork();
        EXPECT_THAT(told, ElementsAre("first"));
        EXPECT_EQ(purchase_journal::read(), std::vector{kPaid[0]});

        // Told again by the store: the same purchase, kept already.
        EXPECT_FALSE(pending().add(kPaid[0], tell("first again")));
        EXPECT_THAT(told, ElementsAre("first", "first again"));

        // Neither place takes it.
        const fs::path draft = purchase_journal::file().string() + ".new";
        fs::create_directory(draft);
        // Gives true although neither place can take it: the purchase is in the list, only in
        // memory, and its callback waits until a file holds it.
        ASSERT_TRUE(pending().add(kPaid[1], tell("second")));
        rig::finishFileWork();
        EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Memory);
        EXPECT_THAT(told, ElementsAre("first", "first again"));
        fs::remove(draft);
        // The result is not needed. The call uses the list again now that the draft's name is
        // free, so that the file work that follows can store the second purchase and run its
        // callback.
        pending().all();
        rig::finishFileWork();
        EXPECT_THAT(told, ElementsAre("first", "first again", "second"));
    }
    // Settled before any file took it: the server holds it, which is as good.
    const fs::path draft = purchase_journal::file().string() + ".new";
    // Blocks both places at once, the journal by its draft's name and, below, the table by a
    // folder in place of the store. Only settling can then release the callback of the third.
    fs::create_directory(draft);
    fs::remove(file);
    fs::create_directory(file);
    state.restart();
    ASSERT_TRUE(pending().add({303, "third"}, tell("third")));
    rig::finishFileWork();
    EXPECT_THAT(told, ElementsAre("first", "first again", "second"));
    rig::settle("third");
    EXPECT_THAT(told, ElementsAre("first", "first again", "second", "third"));
}

/// The purchases that the journal alone holds, as a held store leaves them, and the line break after the first entry
/// made a blank; gives the damaged journal.
std::string onlyInADamagedJournal(const std::vector<StorePurchase>& paid) {
    EXPECT_TRUE(purchase_journal::write(paid));
    std::string text = engine::files::read(purchase_journal::file()).value();
    // All entries remain readable after this, but the journal no longer counts as whole, as the
    // case with the blank above shows. That makes it a file that gives everything and still has to
    // be replaced.
    text[entryStart(text, 1) - 1] = ' ';
    EXPECT_TRUE(engine::files::writeAtomically(purchase_journal::file(), text));
    return text;
}

TEST_F(PaidPurchases, AJournalThatIsNotWholeStaysWhereItIsUntilAWholeFileHoldsWhatItGave) {
    struct Start {
        const char* name;
        std::function<void()> make;
    };
    // Each entry makes one start go wrong. Only the kills at the first write are sure to happen,
    // so only they are checked; whether a start writes any file past 100 bytes, 4 KB or 9 KB is
    // left open, and one that is not killed must pass the same checks.
    const Start starts[] = {
        {"killed at its first write", [&] { EXPECT_TRUE(rig::isKilledWritingPast(0, start)); }},
        {"killed past 100 bytes", [&] { rig::isKilledWritingPast(100, start); }},
        {"killed past 4 KB", [&] { rig::isKilledWritingPast(4096, start); }},
        {"killed past 9 KB", [&] { rig::isKilledWritingPast(9000, start); }},
        {"with the store held",
         [&] {
             // The holder lives only inside this lambda, so the store is free again for the
             // ordinary start that follows.
             const rig::StoreHolder holder(file);
             start();
         }},
        // A second purchase in the same frame as the start.
        {"killed at its first write, two purchases in its frame",
         [&] {
             // Neither 303 nor 304 is expected afterwards: the run is killed before a byte is
             // written, so they never reached a file. What must survive is the pair that the
             // damaged journal held.
             EXPECT_TRUE(rig::isKilledWritingPast(0, [] {
                 rig::forgetState();
                 pending().add({303, "third"});
                 pending().add({304, "fourth"});
                 rig::finishFileWork();
             }));
         }},
    };
    for (const Start& troubled : starts) {
        SCOPED_TRACE(troubled.name);
        startAfresh();
        const std::string damaged = onlyInADamagedJournal(kPaid);
        troubled.make();
        if (fs::exists(purchase_journal::file())) {
            // A troubled start may leave either the finished new journal or the old bytes exactly,
            // but nothing in between, such as a journal that has the new purchase and lacks an old
            // one.
            EXPECT_TRUE(purchase_journal::readContents()->isWhole ||
                        engine::files::read(purchase_journal::file()) == damaged)
                << "whole, or left as it was";
        }
        start();
        EXPECT_EQ(pending().all(), kPaid);
        EXPECT_TRUE(purchase_journal::readContents().value().isWhole);
        EXPECT_EQ(readable(), kPaid);
    }
    EXPECT_THAT(errors, testing::Not(testing::Contains(HasSubstr("cannot be kept"))));
}

TEST_F(PaidPurchases, AJournalThatIsNotWholeOnAFullDiskStaysForTheNextStart) {
    // Written before the small disk is set up; from then on the journal and the store are looked
    // up under disk.path(), which is why readableIn is used here and not readable.
    const std::string damaged = onlyInADamagedJournal(kPaid);
    rig::SmallDisk disk(state.folder.path());
    if (!disk.isMounted())
        GTEST_SKIP() << disk.whyNot;
    disk.fill();
    start();
    EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Memory);
    EXPECT_EQ(store_notices::take(), StoreNotice::PurchaseInMemory);
    EXPECT_EQ(pending().all(), kPaid);
    rig::finishFileWork();
    rig::forgetState();
    // The list in memory has been dropped by now, so this unchanged file is the only place that
    // still has the purchases.
    EXPECT_EQ(engine::files::read(disk.path() / purchase_journal::kFileName), damaged);

    disk.makeRoom();
    start();
    EXPECT_EQ(pending().all(), kPaid);
    EXPECT_TRUE(purchase_journal::readContents().value().isWhole);
    EXPECT_EQ(readableIn(disk.path() / JolvakSQL::kFileName), kPaid);
    EXPECT_EQ(pending().keeping(), PendingPurchases::Keeping::Table);
}

TEST_F(PaidPurchases, AJournalThatAnEarlierBuildSetAsideIsReadUntilAWholeFileHoldsWhatItGave) {
    // As a build that renamed a journal as soon as it found it damaged left it, before any file held its entries.
    const std::string damaged = onlyInADamagedJournal(kPaid);
    const fs::path aside = purchase_journal::file().string() + ".damaged-20250101-120000";
    fs::rename(purchase_journal::file(), aside);
    EXPECT_TRUE(rig::isKilledWritingPast(0, start));
    EXPECT_EQ(engine::files::read(aside), damaged);

    start();
    EXPECT_EQ(pending().all(), kPaid);
    EXPECT_EQ(purchase_journal::read(), kPaid);
    EXPECT_EQ(readable(), kPaid);
    EXPECT_FALSE(fs::exists(aside));
    EXPECT_EQ(engine::files::read(aside.string() + purchase_journal::kReadSuffix), damaged) << "kept, and read no more";

    // Settled, they come back from none of the copies.
    for (const StorePurchase& purchase : kPaid)
        rig::settle(purchase.purchaseId);
    // The retired copy still holds both entries. Were it read again, settled packs would come back
    // as if they awaited the server.
    start();
    EXPECT_TRUE(pending().all().empty());
}

/// A journal of these, as an earlier build set it aside as damaged at that date; gives its name.
fs::path setAsideByAnEarlierBuild(const std::vector<StorePurchase>& purchases, std::string_view date) {
    // The journal is written under its usual name and then renamed, so it replaces and takes away
    // any journal that was there. A test that also needs a current journal must write it after
    // this call.
    EXPECT_TRUE(purchase_journal::write(purchases));
    const fs::path aside = fmt::format("{}.damaged-{}", purchase_journal::file().string(), date);
    fs::rename(purchase_journal::file(), aside);
    return aside;
}

/// The bytes of every journal kept under a name that no start reads.
std::vector<std::string> keptAsRead(const fs::path& folder) {
    // The folder is listed in no particular order, so a test that expects more than one copy has
    // to compare without regard to order.
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().string().ends_with(purchase_journal::kReadSuffix))
            kept.push_back(engine::files::read(entry.path()).value());
    }
    return kept;
}

TEST_F(PaidPurchases, AJournalSetAsideIsRetiredNeverInPlaceOfAnotherKeptCopy) {
    // An earlier build's set-aside and this build's copy of a damaged journal, both of the same second.
    const std::time_t now = std::time(nullptr);
    // The engine's clock counts in milliseconds, hence the factor. It is fixed to the second that
    // also goes into the name of the set-aside journal, so that both copies would be given the
    // same date. It is set back once the start is over.
    engine::clock::set(static_cast<std::int64_t>(now) * 1000);
    std::tm local{};
    localtime_r(&now, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
    const StorePurchase earlier{303, "set aside"};
    const fs::path aside = setAsideByAnEarlierBuild({earlier}, date);
    const std::string asideText = engine::files::read(aside).value();
    const std::string damaged = onlyInADamagedJournal(kPaid);
    start();
    engine::clock::set(std::nullopt);
    // What the current journal gives comes first, and the set-aside one adds the purchase that
    // only it has.
    EXPECT_EQ(pending().all(), (std::vector{kPaid[0], kPaid[1], earlier}));
    EXPECT_TRUE(purchase_journal::readContents().value().isWhole);
    EXPECT_FALSE(fs::exists(aside));
    // Both texts must still exist byte for byte: with equal dates in their names, a rename that
    // did not look for a taken name would have replaced one with the other.
    EXPECT_THAT(keptAsRead(state.folder.path()), testing::UnorderedElementsAre(asideText, damaged));
}

TEST_F(PaidPurchases, AJournalSetAsideStaysWhileTheFolderOwesTheSyncOfTheCopyThatHoldsIt) {
    const StorePurchase earlier{303, "set aside"};
    const fs::path aside = setAsideByAnEarlierBuild({earlier}, "20250101-120000");
    const std::string asideText = engine::files::read(aside).value();
    {
        // The journal alone takes it, and its new name does not reach the disk.
        const rig::StoreHolder holder(file);
        engine::files::setFolderSync([](const fs::path&) {
            errno = EIO;
            return false;
        });
        start();
        EXPECT_EQ(pending().all(), std::vector{earlier});
        EXPECT_EQ(purchase_journal::read(), std::vector{earlier});
        EXPECT_EQ(engine::files::read(aside), asideText) << "the one copy that is surely on the disk";
        engine::files::setFolderSync({});
    }
    // The sync works again and the store is free, so the purchase now reaches the disk for sure.
    // Only then does the set-aside journal get the name that no start reads.
    start();
    EXPECT_EQ(pending().all(), std::vector{earlier});
    EXPECT_FALSE(fs::exists(aside));
    EXPECT_THAT(keptAsRead(state.folder.path()), testing::ElementsAre(asideText));
}

TEST_F(PaidPurchases, AChangedByteOfATableRowNeverGivesAPurchaseThatWasNotPaid) {
    const std::vector<StorePurchase> paid = {{301, "GPA.3301-7201"}, {302, "GPA.3302-7202"}};
    for (const StorePurchase& purchase : paid)
        ASSERT_TRUE(rig::buy(purchase));
    // The state is dropped before the two files are taken as templates, and each round below
    // writes both anew, since the start in the round before may have changed either.
    rig::forgetState();
    const std::string whole = engine::files::read(file).value();
    const std::string journal = engine::files::read(purchase_journal::file()).value();
    int dropped = 0;
    for (const long offset : rig::rowBytesOf(file, "PendingPurchase")) {
        // A bit flipped, and 301 made 305.
        for (const int change : {0, 1}) {
            std::string damaged = whole;
            // 301 is 0x012D, so adding 4 to its low byte gives 0x0131, which is 305: a valid code
            // for another pack, which only the row's check can tell from the one paid for.
            damaged[offset] = change == 0 ? static_cast<char>(whole[offset] ^ 1) : static_cast<char>(whole[offset] + 4);
            for (const bool isJournalKept : {true, false}) {
                ASSERT_TRUE(engine::files::writeAtomically(file, damaged));
                if (isJournalKept)
                    ASSERT_TRUE(engine::files::writeAtomically(purchase_journal::file(), journal));
                else
                    fs::remove(purchase_journal::file());
                start();
                const std::vector<StorePurchase>& kept = pending().all();
                if (isJournalKept) {
                    // With the journal there, a spoiled row must cost nothing. Without it, the row
                    // may be dropped, but what remains must be exactly as paid.
                    EXPECT_EQ(kept, paid) << "byte " << offset << " changed by " << change;
                    continue;
                }
                EXPECT_LE(kept.size(), paid.size());
                for (const StorePurchase& purchase : kept)
                    EXPECT_THAT(paid, testing::Contains(purchase)) << "byte " << offset << " changed by " << change;
                dropped += kept.size() < paid.size();
            }
        }
    }
    EXPECT_GT(dropped, 0) << "some change is seen";
}

/// The table as an earlier build wrote it, with no check, holding these alone.
void asAnEarlierBuildsTable(const fs::path& file, const std::vector<StorePurchase>& purchases) {
    // Opening the list and dropping it again leaves a store file with no connection of the game's
    // own, in which the table can be replaced. A failed ASSERT here only leaves this helper; the
    // test that called it goes on.
    PendingPurchases::getInstance();
    rig::forgetState();
    auto database = Database::open(file).value();
    ASSERT_TRUE(database.execute("DROP TABLE IF EXISTS PendingPurchase;"));
    ASSERT_TRUE(
        database.execute("CREATE TABLE PendingPurchase ( purchaseId TEXT PRIMARY KEY, itemCode INTEGER NOT NULL );"));
    for (const StorePurchase& purchase : purchases)
        ASSERT_TRUE(
            database.execute("INSERT INTO PendingPurchase VALUES (?, ?);", {purchase.purchaseId, purchase.itemCode}));
}

TEST_F(PaidPurchases, ATableOfAnEarlierBuildIsReadAsItStandsAndGivenItsChecks) {
    asAnEarlierBuildsTable(file, kPaid);
    fs::remove(purchase_journal::file());
    // Killed at its first write, the start must leave the unchecked rows as they were, since the
    // journal is gone and they are the only copy.
    EXPECT_TRUE(rig::isKilledWritingPast(0, start)) << "as it gives them their checks";
    EXPECT_EQ(readable(), kPaid);

    start();
    EXPECT_EQ(pending().all(), kPaid);
    auto database = Database::open(file).value();
    const auto rows = purchase_table::read(database);
    ASSERT_TRUE(rows);
    EXPECT_TRUE(rows->isChecked);
    EXPECT_EQ(rows->purchases, kPaid);
    EXPECT_EQ(rows->dropped, 0);

    // From now on a changed id is seen.
    ASSERT_TRUE(database.execute("UPDATE PendingPurchase SET purchaseId = 'paid firsT' WHERE itemCode = 301;"));
    fs::remove(purchase_journal::file());
    start();
    EXPECT_EQ(pending().all(), std::vector{kPaid[1]});
    EXPECT_THAT(errors, testing::Contains(HasSubstr("1 rows of the purchases that await the server do not check out")));
}

TEST_F(PaidPurchases, AnEarlierBuildsRowIsNoCopyThatLetsAJournalSetAsideGo) {
    // The journal that an earlier build set aside holds the pack as paid; the row that it left, unchecked, has 301
    // made 305. The start is killed at its first write.
    const StorePurchase paid{301, "paid first"};
    // The same purchase id under another code. When both sources name one id, the entry from the
    // journal must win over the unchecked row, so 301 is expected everywhere at the end.
    asAnEarlierBuildsTable(file, {{305, paid.purchaseId}});
    const fs::path aside = setAsideByAnEarlierBuild({paid}, "20250101-120000");
    EXPECT_TRUE(rig::isKilledWritingPast(0, start));
    EXPECT_TRUE(fs::exists(aside)) << "no checked copy holds it yet";

    start();
    EXPECT_EQ(pending().all(), std::vector{paid});
    EXPECT_EQ(readable(), std::vector{paid});
    EXPECT_EQ(purchase_journal::read(), std::vector{paid});
    EXPECT_FALSE(fs::exists(aside)) << "once they do";
}

TEST_F(PaidPurchases, AnEarlierBuildsTableKilledAtAnyStepOfTheWriteThatGivesItsChecksLosesNothing) {
    // The limits let the write get further in each round before the kill, from within the first
    // page to the end of the fourth. The table is the only copy throughout, so a write that
    // removed the old rows before the new ones were secured would show here.
    for (const long offset : {100L, 4096L, 8192L, 12288L, 16384L}) {
        SCOPED_TRACE(offset);
        startAfresh();
        asAnEarlierBuildsTable(file, kPaid);
        fs::remove(purchase_journal::file());
        EXPECT_TRUE(rig::isKilledWritingPast(offset, start));
        start();
        EXPECT_EQ(pending().all(), kPaid);
        EXPECT_EQ(readable(), kPaid);
    }
}

TEST_F(PaidPurchases, ARowDamagedBesideADamagedJournalCostsNeitherPurchase) {
    // The first's entry in the journal and the second's row in the table, each a digit of its id; the start killed.
    const std::vector<StorePurchase> paid = {{301, "GPA.3301-7201"}, {302, "GPA.3302-7202"}};
    for (const StorePurchase& purchase : paid)
        ASSERT_TRUE(rig::buy(purchase));
    rig::forgetState();
    std::string text = engine::files::read(purchase_journal::file()).value();
    // The first 3 of the digits turns into 9, so the journal no longer vouches for the first
    // purchase and still holds the second.
    text[text.find("3301")] = '9';
    ASSERT_TRUE(engine::files::writeAtomically(purchase_journal::file(), text));
    // Five bytes past the start of "GPA.3302" is its second 3, so the id in the row becomes
    // GPA.3402. The table is thus left with the first purchase alone, and only both files together
    // give the pair. The killed start must not replace either before the other holds all.
    rig::overwrite(file, rig::offsetInTable(file, "PendingPurchase", "GPA.3302") + 5, "4");
    EXPECT_TRUE(rig::isKilledWritingPast(0, start));
    start();
    EXPECT_EQ(pending().all(), paid);
    EXPECT_EQ(readable(), paid);
    EXPECT_TRUE(purchase_journal::readContents().value().isWhole);
}

TEST_F(PaidPurchases, TheSalvageOfADamagedStoreFileTakesOnlyRowsThatCheckOut) {
    const std::vector<StorePurchase> paid = {{301, "GPA.3301-7201"}, {302, "GPA.3302-7202"}};
    for (const StorePurchase& purchase : paid)
        ASSERT_TRUE(rig::buy(purchase));
    forgetJournal();
    rig::forgetState();
    // The second's item code made 306, and the inventory's page damaged, so that the file is found damaged.
    const long code = rig::offsetInTable(file, "PendingPurchase", paid[1].purchaseId) +
                      static_cast<long>(paid[1].purchaseId.size()) + 1;
    ASSERT_EQ(engine::files::read(file).value()[code], '\x2e') << "the low byte of 302";
    rig::overwrite(file, code, "\x32");
    int inventory = 0;
    Database::open(file).value().query("SELECT rootpage FROM sqlite_master WHERE name = 'MyHeroTable';",
                                       [&](Database::Row row) { inventory = row.integer(0); });
    // The inventory's root page loses its header, while the pages of the purchases stay readable.
    // The row with the altered code can therefore be read without an error and has to be refused
    // for its check alone.
    rig::overwrite(file, (inventory - 1) * 4096L, std::string(16, '\xff'));
    state.restart();
    EXPECT_EQ(pending().all(), std::vector{paid[0]});
    EXPECT_THAT(errors,
                testing::Contains(HasSubstr("1 purchases that await the server are read from the damaged file")));
}

TEST_F(PaidPurchases, AJournalThatCannotBeReadIsNotWrittenOverNorRetired) {
    // Both places hold the first two; the journal alone a third. The next start cannot open the journal.
    for (const StorePurchase& purchase : kPaid)
        ASSERT_TRUE(rig::buy(purchase));
    const std::vector<StorePurchase> all = {kPaid[0], kPaid[1], {303, "journal alone"}};
    ASSERT_TRUE(purchase_journal::write(all));
    const std::string journal = engine::files::read(purchase_journal::file()).value();
    rig::forgetState();
    // The start knows only what the table gives, so a journal written from its list would lose
    // 303. The purchase made meanwhile has to be kept by the table alone, and the next start joins
    // the two.
    EXPECT_TRUE(rig::isRunUnableToRead(purchase_journal::file(), [] {
        start();
        pending().add({304, "bought meanwhile"});
        rig::finishFileWork();
    }));
    EXPECT_EQ(engine::files::read(purchase_journal::file()), journal);

    start();
    // Compared without order, since 304 comes from the table and 303 from the journal. The journal
    // and the table must then both hold the joined list, in the list's own order.
    EXPECT_THAT(pending().all(), testing::UnorderedElementsAre(kPaid[0], kPaid[1], StorePurchase{303, "journal alone"},
                                                               StorePurchase{304, "bought meanwhile"}));
    EXPECT_EQ(purchase_journal::read(), pending().all());
    EXPECT_EQ(readable(), pending().all());

    // One that an earlier build set aside.
    const StorePurchase earlier{305, "set aside"};
    const fs::path aside = setAsideByAnEarlierBuild({earlier}, "20250101-120000");
    const std::string asideText = engine::files::read(aside).value();
    // Setting the other journal aside took the current one's name away, so the current list is
    // written back before the start that cannot read the set-aside one.
    ASSERT_TRUE(purchase_journal::write(pending().all()));
    rig::forgetState();
    EXPECT_TRUE(rig::isRunUnableToRead(aside, start));
    EXPECT_EQ(engine::files::read(aside), asideText);
    start();
    EXPECT_THAT(pending().all(), testing::Contains(earlier));
    EXPECT_FALSE(fs::exists(aside));
}

} // namespace
} // namespace jolvak
