// One SQLite connection, with bound parameters and every failure logged.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace jolvak {

class Database {
public:
    using Parameters = std::vector<std::variant<int, std::string_view>>;

    /// The row that a query has reached. Columns are counted from 0; one without a value gives 0 or "".
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement(statement) {}

        int integer(int column) const;
        std::string text(int column) const;

    private:
        sqlite3_stmt* statement = nullptr;
    };

    /// Long enough for another process to finish its write.
    static constexpr std::chrono::milliseconds kLockWait{3000};

    /// Creates the file if there is none. A statement waits up to `lockWait` for a lock that another connection holds.
    static std::optional<Database> open(const std::filesystem::path& file,
                                        std::chrono::milliseconds lockWait = kLockWait);

    // True when the statement ran to its end. A failure is logged, unless the file was only locked.
    bool execute(const char* sql, const Parameters& parameters = {});
    bool query(const char* sql, const std::function<void(Row)>& onRow);
    bool query(const char* sql, const Parameters& parameters, const std::function<void(Row)>& onRow);

    /// The last statement failed only because another connection held the file for longer than the wait.
    bool wasBusy() const { return lastFailureWasBusy; }
    /// How many statements of this process have given up on a file that another connection held, each after the
    /// whole of its wait: the waits that a frame spends on a held file.
    static int busyFailures();
    /// The last statement found the file damaged, or no database at all.
    bool wasDamaged() const { return lastFailureWasDamage; }
    /// The last statement was refused for want of room or of the right to write: it may pass once that changes.
    bool wasRefused() const { return lastFailureWasRefusal; }

    /// Keeps what `work` does if it returns true, and otherwise nothing of it, even if the process dies.
    bool transaction(const std::function<bool()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    explicit Database(sqlite3* connection) : connection(connection) {}

    bool run(const char* sql, const Parameters& parameters, const std::function<void(Row)>& onRow);

    std::unique_ptr<sqlite3, Close> connection;
    bool lastFailureWasBusy = false;
    bool lastFailureWasDamage = false;
    bool lastFailureWasRefusal = false;
};

} // namespace jolvak
