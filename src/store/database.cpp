/*
 * Runs SQL on one owned SQLite connection. Execute, query and the statements of a transaction pass
 * through one function that prepares, binds, steps and finalizes, then sorts the final status into
 * flags. The next statement overwrites those flags, so a caller has to read them first.
 */
#include "store/database.h"

#include "engine/base/log.h"

#include <sqlite3.h>

#include <atomic>

namespace jolvak {
namespace {

// Counted for every connection, on whatever thread it runs.
std::atomic<int> busyFailureCount = 0;

int bindValue(sqlite3_stmt* statement, int position, int value) {
    return sqlite3_bind_int(statement, position, value);
}

// SQLITE_STATIC tells SQLite to use the bytes in place, so they must outlive the statement; `run`
// finalizes it before it returns.
int bindValue(sqlite3_stmt* statement, int position, std::string_view text) {
    // A null pointer would bind NULL in place of the empty text.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

} // namespace

int Database::Row::integer(int column) const {
    return sqlite3_column_int(statement, column);
}

std::string Database::Row::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The size is asked for after the text, because fetching the text may convert the value and
    // change its byte count.
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

int Database::busyFailures() {
    return busyFailureCount;
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

std::optional<Database> Database::open(const std::filesystem::path& file, std::chrono::milliseconds lockWait) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    // Takes ownership before the status is tested: a failed open usually still yields a
    // connection, which holds the error message and must be closed.
    Database database(connection);
    if (status != SQLITE_OK) {
        engine::log::error("Can't open database: {}", sqlite3_errmsg(connection));
        return std::nullopt;
    }
    sqlite3_busy_timeout(connection, static_cast<int>(lockWait.count()));
    return database;
}

bool Database::execute(const char* sql, const Parameters& parameters) {
    return run(sql, parameters, [](Row) {});
}

bool Database::query(const char* sql, const std::function<void(Row)>& onRow) {
    return run(sql, {}, onRow);
}

bool Database::query(const char* sql, const Parameters& parameters, const std::function<void(Row)>& onRow) {
    return run(sql, parameters, onRow);
}

bool Database::transaction(const std::function<bool()>& work) {
    // IMMEDIATE takes the write lock at the start, so a wait for another writer comes before
    // `work` runs and not halfway through it.
    if (!execute("BEGIN IMMEDIATE;"))
        return false;
    if (work() && execute("COMMIT;"))
        return true;
    // After some errors SQLite has rolled back by itself. What the caller learns is why the work failed.
    const bool wasBusyBefore = lastFailureWasBusy;
    const bool wasRefusedBefore = lastFailureWasRefusal;
    // Autocommit is off only while a transaction is open. A ROLLBACK without one would itself fail
    // and be logged.
    if (!sqlite3_get_autocommit(connection.get()))
        execute("ROLLBACK;");
    lastFailureWasBusy = wasBusyBefore;
    lastFailureWasRefusal = wasRefusedBefore;
    return false;
}

bool Database::run(const char* sql, const Parameters& parameters, const std::function<void(Row)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr);
    // Finalizes on every way out, even if `onRow` throws. After a failed prepare the pointer is
    // null, and nothing is called.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    // SQLite counts parameters from 1, so the first one goes to position 1. A failed bind ends the
    // loop and skips the steps.
    for (int index = 0; status == SQLITE_OK && index < std::ssize(parameters); ++index)
        status = std::visit([&](auto value) { return bindValue(statement, index + 1, value); }, parameters[index]);
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW)
            onRow(Row(statement));
    }

    // An extended code keeps its primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
    // 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = status & 0xff;
    lastFailureWasBusy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    lastFailureWasDamage = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    lastFailureWasRefusal = primary == SQLITE_FULL || primary == SQLITE_READONLY;
    if (lastFailureWasBusy)
        ++busyFailureCount;
    if (status != SQLITE_DONE && !lastFailureWasBusy)
        engine::log::error("Local store: {} in \"{}\"", sqlite3_errmsg(connection.get()), sql);
    return status == SQLITE_DONE;
}

} // namespace jolvak
