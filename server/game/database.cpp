/*
 * Stores accounts, gifts and purchase outcomes in SQLite, and keeps the ranking order in memory
 * beside them. The lookups and writes take no lock themselves and belong inside `transact`, which
 * holds the mutex for the whole transaction; `savepoint` brackets a part of it. A score that
 * `update` writes is also moved in the order, and a rollback undoes those moves, so that the two
 * agree. When another connection has changed the file, the next transaction first rebuilds the
 * order from a read-only snapshot.
 */
#include "server/game/database.h"

#include "server/game/cipher.h"
#include "server/game/nickname.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace server {
namespace {

// Run at every opening, hence the IF NOT EXISTS. With the write-ahead log, a snapshot can be read
// on one connection while another writes.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA busy_timeout = 5000;
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, user_id TEXT NOT NULL UNIQUE, account_key TEXT NOT NULL,
        name TEXT NOT NULL UNIQUE, next_charm_time INTEGER, results INTEGER, last_result TEXT,
        best_score INTEGER, picture INTEGER, hero INTEGER, pet INTEGER, run_open INTEGER);
    CREATE INDEX IF NOT EXISTS ranking ON accounts (best_score DESC, id);
    CREATE TABLE IF NOT EXISTS items (account INTEGER, code INTEGER, count INTEGER, PRIMARY KEY (account, code));
    CREATE TABLE IF NOT EXISTS posts (
        account INTEGER, number INTEGER, item INTEGER, count INTEGER, PRIMARY KEY (account, number));
    CREATE TABLE IF NOT EXISTS purchase_outcomes (
        account INTEGER, key TEXT, status TEXT, reply TEXT, time INTEGER, PRIMARY KEY (account, key));
    CREATE TABLE IF NOT EXISTS store_purchases (digest TEXT PRIMARY KEY);
)";

/// Each is run once, in order, on a file whose `user_version` is below its place in the list plus one.
constexpr const char* kMigrations[] = {
    // Only the keys were kept, before the outcomes were.
    "DROP TABLE IF EXISTS purchase_keys",
    // Outcomes are kept by count for each account, not by age.
    "DROP INDEX IF EXISTS outcome_times; CREATE INDEX IF NOT EXISTS outcome_order ON purchase_outcomes (account)",
};

/// Columns that came after the first files were written, which start empty there.
constexpr std::pair<const char*, const char*> kAddedColumns[] = {
    {"accounts", "run_open INTEGER"}, {"accounts", "name_skeleton TEXT"}, {"purchase_outcomes", "body TEXT"}};

// `readAccount` takes these columns by position, so the two must change together.
constexpr const char* kSelectAccounts = "SELECT id, user_id, account_key, name, next_charm_time, results, last_result, "
                                        "best_score, picture, hero, pet, run_open FROM accounts";

/// A statement with its parameters bound.
class Query {
public:
    // The values bind to the parameters in the order given, counted from 1. Integers widen to 64
    // bits and strings pass as views, so two `bind` overloads are enough.
    template <class... Values>
    Query(sqlite3* database, const std::string& sql, const Values&... values) : connection(database) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(connection, sql.c_str(), -1, &prepared, nullptr));
        statement.reset(prepared);
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
    }

    /// Moves to the next row; false after the last.
    bool step() { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    std::int64_t wide(int column) const { return sqlite3_column_int64(statement.get(), column); }
    int number(int column) const { return sqlite3_column_int(statement.get(), column); }
    bool isNull(int column) const { return sqlite3_column_type(statement.get(), column) == SQLITE_NULL; }
    std::string text(int column) const {
        // SQLite gives a null pointer for NULL, which a column added to an older file holds; it
        // reads as an empty string here.
        const unsigned char* value = sqlite3_column_text(statement.get(), column);
        return value ? reinterpret_cast<const char*>(value) : "";
    }

private:
    void bind(int index, std::int64_t value) { check(sqlite3_bind_int64(statement.get(), index, value)); }
    void bind(int index, std::string_view value) {
        // SQLITE_TRANSIENT makes SQLite copy the text. Callers pass temporaries such as a digest,
        // which are gone by the time the statement is stepped.
        check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    // Passes the good statuses on, so that `step` can tell a row from the end, and throws on the
    // rest.
    int check(int status) const {
        if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE)
            throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(connection)));
        return status;
    }

    sqlite3* connection = nullptr;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
};

/// Returns how many rows it changed.
template <class... Values>
int execute(sqlite3* connection, const std::string& sql, const Values&... values) {
    // One step carries out a statement that returns no rows, and the temporary is finalized before
    // the changes are counted. The count is that of the last INSERT, UPDATE or DELETE, so it has
    // no meaning after a statement such as BEGIN.
    Query(connection, sql, values...).step();
    return sqlite3_changes(connection);
}

/// The statements that open a transaction or a savepoint, keep it, and undo it.
struct Bracket {
    const char* begin = nullptr;
    const char* keep = nullptr;
    const char* undo = nullptr;
};

// A failure of `begin` leaves nothing to undo, so it stands outside the try; a failed `keep` is
// undone like failed work.
void keepUnlessThrown(sqlite3* connection, Bracket bracket, const std::function<void()>& work) {
    execute(connection, bracket.begin);
    try {
        work();
        execute(connection, bracket.keep);
    } catch (...) {
        // Run by `sqlite3_exec` because `undo` may hold two statements, of which a prepared query
        // would take the first alone. Its status is ignored, so that the first exception is the
        // one that travels on.
        sqlite3_exec(connection, bracket.undo, nullptr, nullptr, nullptr);
        throw;
    }
}

// The row must come from `kSelectAccounts`. Items and posts stay empty; `findBy` fills them in.
Account readAccount(const Query& row) {
    return {
        .id = row.wide(0),
        .userId = row.text(1),
        .accountKey = row.text(2),
        .name = row.text(3),
        .nextCharmTime = row.wide(4),
        .results = row.number(5),
        .runOpen = row.number(11) != 0,
        .lastResult = row.text(6),
        .bestScore = row.number(7),
        .picture = row.number(8),
        .hero = row.number(9),
        .pet = row.number(10),
    };
}

/// Gives every name its skeleton: those of earlier files have none, and new data may tell names apart otherwise.
void keepSkeletonsCurrent(sqlite3* connection) {
    execute(connection, "CREATE INDEX IF NOT EXISTS name_skeletons ON accounts (name_skeleton)");
    execute(connection, "CREATE TABLE IF NOT EXISTS name_skeleton_data (source TEXT)");
    const std::string source = skeletonData();
    // One transaction, so the recorded source can never be newer than the skeletons made from it.
    keepUnlessThrown(connection, {"BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"}, [&] {
        Query stored(connection, "SELECT source FROM name_skeleton_data");
        // New data clears every skeleton, and the loop below then makes them all again. With
        // unchanged data, just the names that have none are worked on.
        if (!stored.step() || stored.text(0) != source) {
            execute(connection, "UPDATE accounts SET name_skeleton = NULL");
            execute(connection, "DELETE FROM name_skeleton_data");
            execute(connection, "INSERT INTO name_skeleton_data VALUES (?)", std::string_view(source));
        }
        // Read first: rows that change under a running query may be met again, or not at all.
        std::vector<std::pair<std::int64_t, std::string>> names;
        for (Query row(connection, "SELECT id, name FROM accounts WHERE name_skeleton IS NULL"); row.step();)
            names.emplace_back(row.wide(0), row.text(1));
        for (const auto& [id, name] : names)
            execute(connection, "UPDATE accounts SET name_skeleton = ? WHERE id = ?", skeletonOf(name), id);
    });
}

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// SQLite changes this number when another connection commits to the file, but not for commits made
// on this one, so the server's own writes do not cause a reread.
std::int64_t dataVersion(sqlite3* connection) {
    Query version(connection, "PRAGMA data_version");
    version.step();
    return version.wide(0);
}

/// Another connection to the file of `main`, in a read transaction that sees the file as it is now however it is
/// written meanwhile.
Connection openSnapshot(sqlite3* main) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(sqlite3_db_filename(main, "main"), &opened, SQLITE_OPEN_READONLY, nullptr);
    // Owned before the status is checked, because SQLite usually hands back a connection even when
    // opening fails, and that one must be closed too.
    Connection snapshot(opened, sqlite3_close);
    if (status != SQLITE_OK)
        throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(opened)));
    sqlite3_busy_timeout(opened, 5000);
    execute(opened, "BEGIN");
    // A read transaction takes its snapshot at its first read.
    Query(opened, "SELECT COUNT(*) FROM sqlite_master").step();
    return snapshot;
}

/// The stored scores, into an order that has none; in the ranking's order, by its index, so that they fill it whole.
void readOrder(sqlite3* connection, RankingOrder& order) {
    for (Query row(connection, "SELECT id, best_score FROM accounts WHERE best_score IS NOT NULL ORDER BY "
                               "best_score DESC, id");
         row.step();)
        order.add(row.wide(0), row.number(1));
}

} // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Taken over before the check, so that a failed opening is closed as well; the message is
    // still read from it first.
    connection.reset(opened);
    if (status != SQLITE_OK || sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errmsg(opened)));
    for (const auto& [table, column] : kAddedColumns) {
        // The text up to the first space is the column's name: "run_open INTEGER" gives
        // "run_open". It is looked up because ALTER TABLE has no form that skips a column already
        // there.
        const std::string_view name(column, std::strchr(column, ' '));
        Query found(opened, "SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ?", std::string_view(table), name);
        found.step();
        if (found.number(0) == 0)
            execute(opened, fmt::format("ALTER TABLE {} ADD COLUMN {}", table, column));
    }
    // Needs the `name_skeleton` column, so it must follow the loop above.
    keepSkeletonsCurrent(opened);
    migrate();
    followOtherWriters();
}

// `user_version` holds how many migrations the file has had. A file at 1 skips the first entry,
// runs the second and is then set to 2. A new file stands at 0 and runs them all, which their IF
// EXISTS clauses allow.
void Database::migrate() {
    sqlite3* opened = connection.get();
    const int done = [&] {
        // Finished before any table is dropped, which an open statement would hold.
        Query version(opened, "PRAGMA user_version");
        version.step();
        return version.number(0);
    }();
    const int count = static_cast<int>(std::size(kMigrations));
    if (done >= count)
        return;
    keepUnlessThrown(opened, {"BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"}, [&] {
        for (int step = done; step < count; ++step) {
            if (sqlite3_exec(opened, kMigrations[step], nullptr, nullptr, nullptr) != SQLITE_OK)
                throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(opened)));
        }
        execute(opened, fmt::format("PRAGMA user_version = {}", count));
    });
}

// Rebuilds the ranking order after another connection has written. The mutex is held while the
// snapshot is opened and while the result is put in place, but not during the long read between,
// so other transactions can go on. Their moves are collected meanwhile and replayed onto what was
// read.
void Database::followOtherWriters() {
    std::int64_t version = 0;
    Connection snapshot(nullptr, sqlite3_close);
    {
        const std::scoped_lock lock(mutex);
        version = dataVersion(connection.get());
        // One thread rereads at a time; the others carry on with the order as it stands.
        if (version == readVersion || isRereading)
            return;
        // Begun between this connection's transactions, so that the moves kept from now on are all that the
        // snapshot lacks of its own; the version is taken first, so that a write that it lacks is read again later.
        snapshot = openSnapshot(connection.get());
        readVersion = version;
        isRereading = true;
    }
    RankingOrder read;
    try {
        readOrder(snapshot.get(), read);
    } catch (...) {
        const std::scoped_lock lock(mutex);
        // The mark makes a later transaction try again. The moves collected so far belong to this
        // attempt, so they are dropped.
        readVersion = kUnread;
        isRereading = false;
        keptWhileRereading.clear();
        throw;
    }
    // The order that it replaces is freed after the lock, by `read`.
    const std::scoped_lock lock(mutex);
    try {
        for (const RankingOrder::Move& kept : keptWhileRereading)
            read.move(kept);
        // Settles the replayed moves, so that the rollback of a later transaction does not undo
        // them.
        read.keep();
        order.swap(read);
    } catch (...) {
        // The old order stays in use. It has had this connection's moves too, and is replaced when
        // a later transaction rereads the file.
        readVersion = kUnread;
    }
    isRereading = false;
    keptWhileRereading.clear();
}

void Database::undoMovesTo(std::size_t mark) noexcept {
    try {
        order.undoTo(mark);
    } catch (...) {
        // Out of memory: the order may no longer be the file's, so the next transaction reads it again.
        readVersion = kUnread;
    }
}

// Called after a commit. It settles the moves of the transaction, and during a reread also
// collects them, since the snapshot may lack them.
void Database::keepMoves() noexcept {
    std::vector<RankingOrder::Move> kept = order.keep();
    if (!isRereading)
        return;
    try {
        keptWhileRereading.insert(keptWhileRereading.end(), kept.begin(), kept.end());
    } catch (...) {
        // The reread under way will miss these moves. This mark outlasts it, so the file is read
        // once more afterwards.
        readVersion = kUnread;
    }
}

void Database::transact(const std::function<void()>& work) {
    // Comes before the lock, because it takes the mutex itself and reads the file without it.
    followOtherWriters();
    const std::scoped_lock lock(mutex);
    try {
        keepUnlessThrown(connection.get(), {"BEGIN IMMEDIATE", "COMMIT", "ROLLBACK"}, work);
    } catch (...) {
        // The file is already rolled back here. Undoing the moves under the same lock keeps other
        // threads from seeing an order that disagrees with it.
        undoMovesTo(0);
        throw;
    }
    keepMoves();
}

// For use inside `transact`, whose lock it relies on. A failure undoes the part's rows and moves
// and is thrown on; a caller that catches it can continue the transaction with what came before.
void Database::savepoint(const std::function<void()>& work) {
    const std::size_t mark = order.mark();
    try {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released
        // as well.
        keepUnlessThrown(connection.get(), {"SAVEPOINT part", "RELEASE part", "ROLLBACK TO part; RELEASE part"}, work);
    } catch (...) {
        undoMovesTo(mark);
        throw;
    }
}

std::optional<Account> Database::findByDevice(std::string_view deviceId) {
    // The device is stored as a digest, so the lookup must hash the id just as `insert` does.
    return findBy("device", digest(deviceId));
}

std::optional<Account> Database::findByUserId(std::string_view userId) {
    return findBy("user_id", userId);
}

std::optional<Account> Database::findByName(std::string_view name) {
    return findBy("name", name);
}

bool Database::isNameTaken(std::string_view name) {
    // A name counts as taken when it is spelled the same or when its skeleton equals a stored one.
    Query found(connection.get(), "SELECT 1 FROM accounts WHERE name = ? OR name_skeleton = ? LIMIT 1", name,
                skeletonOf(name));
    return found.step();
}

// A parameter cannot stand for a column, so the name goes into the SQL as it is; the callers above
// pass literals.
std::optional<Account> Database::findBy(std::string_view column, std::string_view value) {
    Query row(connection.get(), fmt::format("{} WHERE {} = ?", kSelectAccounts, column), value);
    if (!row.step())
        return std::nullopt;
    Account account = readAccount(row);
    for (Query item(connection.get(), "SELECT code, count FROM items WHERE account = ?", account.id); item.step();)
        account.items[item.number(0)] = item.number(1);
    Query post(connection.get(), "SELECT number, item, count FROM posts WHERE account = ?", account.id);
    while (post.step())
        account.posts[post.number(0)] = {post.number(1), post.number(2)};
    return account;
}

void Database::insert(Account& account, std::string_view deviceId) {
    execute(connection.get(),
            "INSERT INTO accounts (device, user_id, account_key, name, name_skeleton) VALUES (?, ?, ?, ?, ?)",
            digest(deviceId), account.userId, account.accountKey, account.name, skeletonOf(account.name));
    // `id` is an INTEGER PRIMARY KEY, which in SQLite is the row id itself. `update` needs it to
    // find the row and fill in the remaining columns.
    account.id = sqlite3_last_insert_rowid(connection.get());
    update(account);
}

void Database::update(const Account& account) {
    sqlite3* database = connection.get();
    // Read before the UPDATE overwrites it, because the order needs the old score as well as the
    // new. A row fresh from `insert` holds NULL, which means that it had no score yet.
    Query stored(database, "SELECT best_score FROM accounts WHERE id = ?", account.id);
    const bool isStored = stored.step();
    const std::optional<int> score = isStored && !stored.isNull(0) ? std::optional(stored.number(0)) : std::nullopt;
    execute(database,
            "UPDATE accounts SET name = ?, next_charm_time = ?, results = ?, last_result = ?, best_score = ?, "
            "picture = ?, hero = ?, pet = ?, run_open = ? WHERE id = ?",
            account.name, account.nextCharmTime, account.results, account.lastResult, account.bestScore,
            account.picture, account.hero, account.pet, std::int64_t{account.runOpen}, account.id);
    if (isStored)
        order.move({account.id, score, account.bestScore});
    // Items and posts are replaced whole, so whatever left the maps also leaves the file. Zero
    // counts are not stored, since an absent code reads as 0 anyway.
    execute(database, "DELETE FROM items WHERE account = ?", account.id);
    for (const auto& [code, count] : account.items) {
        if (count != 0)
            execute(database, "INSERT INTO items VALUES (?, ?, ?)", account.id, code, count);
    }
    execute(database, "DELETE FROM posts WHERE account = ?", account.id);
    for (const auto& [number, gift] : account.posts)
        execute(database, "INSERT INTO posts VALUES (?, ?, ?, ?)", account.id, number, gift.item, gift.count);
}

std::vector<Account> Database::ranking(int first, int last) {
    std::vector<Account> accounts;
    // The first is found in memory, and the index is read on from it: no row before it is walked over.
    const std::optional<RankingOrder::Entry> start = order.at(first);
    if (!start || last < first)
        return accounts;
    // Cut to the places that exist: for 11 to 20 with 15 scored, it is 15 - 11 + 1 = 5.
    const int wanted = std::min(last, order.scored()) - first + 1;
    const auto readUpTo = [&](const std::string& where, auto... values) {
        Query row(connection.get(), fmt::format("{} WHERE {} LIMIT ?", kSelectAccounts, where), values...,
                  std::int64_t{wanted} - static_cast<std::int64_t>(accounts.size()));
        while (row.step())
            accounts.push_back(readAccount(row));
    };
    // Reads in two parts, each along the ranking index. If the first place asked for is id 7 with
    // 900 points, this takes ids from 7 up at 900, and the next takes the scores below 900 for the
    // rows still wanted.
    readUpTo("best_score = ? AND id >= ? ORDER BY id", std::int64_t{start->score}, start->id);
    if (static_cast<int>(accounts.size()) < wanted)
        readUpTo("best_score > 0 AND best_score < ? ORDER BY best_score DESC, id", std::int64_t{start->score});
    return accounts;
}

int Database::placeOf(const Account& account) {
    // With three accounts ahead the place is 4. Among equal scores the lower id comes first, as in
    // the index.
    return order.ahead(account.bestScore, account.id) + 1;
}

bool Database::recordStorePurchase(std::string_view purchaseId) {
    // A digest that is already stored is ignored and changes no row, so a purchase seen before
    // gives false.
    return execute(connection.get(), "INSERT OR IGNORE INTO store_purchases VALUES (?)", digest(purchaseId)) > 0;
}

std::optional<Database::Outcome> Database::findOutcome(const Account& account, std::string_view key) {
    Query row(connection.get(), "SELECT reply, body FROM purchase_outcomes WHERE account = ? AND key = ?", account.id,
              digest(key));
    // The body comes back as the digest that `recordOutcome` stored, so a new body must be hashed
    // before the two are compared. It is empty for rows written before that column existed.
    return row.step() ? std::optional(Outcome{row.text(0), row.text(1)}) : std::nullopt;
}

void Database::recordOutcome(const Account& account, std::string_view key, std::string_view body,
                             std::string_view status, std::string_view reply, std::time_t now) {
    // A plain INSERT: a second outcome for the same account and key breaks the primary key and
    // throws.
    execute(connection.get(),
            "INSERT INTO purchase_outcomes (account, key, status, reply, time, body) VALUES (?, ?, ?, ?, ?, ?)",
            account.id, digest(key), status, reply, std::int64_t{now}, digest(body));
}

// Deletes from the newest row beyond the limit downwards. With `kept` at 2 and rows 3, 5, 8 and 9,
// the subquery gives 5, so 8 and 9 stay. With no row beyond the limit it gives NULL, and nothing
// is deleted.
void Database::forgetOutcomesBeyond(const Account& account, int kept) {
    // Row ids only grow, since the newest row is never the one deleted.
    execute(connection.get(),
            "DELETE FROM purchase_outcomes WHERE account = ?1 AND rowid <= (SELECT rowid FROM purchase_outcomes "
            "WHERE account = ?1 ORDER BY rowid DESC LIMIT 1 OFFSET ?2)",
            account.id, std::int64_t{kept});
}

} // namespace server
