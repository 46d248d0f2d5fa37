// The accounts, in SQLite.
#pragma once

#include "server/game/account.h"
#include "server/game/ranking_order.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

/// Failures throw `std::runtime_error`. Threads share it by working inside `transact`, and no work that it does
/// there grows with the number of accounts.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Runs `work` alone and keeps its changes, unless it throws.
    void transact(const std::function<void()>& work);
    /// Inside `transact`: undoes only what `work` changed when it throws, and throws on.
    void savepoint(const std::function<void()>& work);

    std::optional<Account> findByDevice(std::string_view deviceId);
    std::optional<Account> findByUserId(std::string_view userId);
    std::optional<Account> findByName(std::string_view name);
    /// Whether an account's name looks like this one: the same or all but the same.
    bool isNameTaken(std::string_view name);

    /// Gives the account its `id`. Only a digest of the device id is kept.
    void insert(Account& account, std::string_view deviceId);
    void update(const Account& account);

    /// The accounts with a score, from place `first` (the best is 1) to `last`, without their items and posts.
    std::vector<Account> ranking(int first, int last);
    /// Where the stored scores put the account: after all that have scored when it has not.
    int placeOf(const Account& account);

    /// False for one that was recorded before.
    bool recordStorePurchase(std::string_view purchaseId);

    /// What a purchase or a run's start with a key was first given.
    struct Outcome {
        std::string reply; ///< JSON text
        /// `digest` of the request that was answered; empty in a file from before bodies were kept.
        std::string bodyDigest;
    };
    std::optional<Outcome> findOutcome(const Account& account, std::string_view key);
    void recordOutcome(const Account& account, std::string_view key, std::string_view body, std::string_view status,
                       std::string_view reply, std::time_t now);
    /// All but the `kept` that were recorded last for the account.
    void forgetOutcomesBeyond(const Account& account, int kept);

private:
    void migrate();
    /// Reads the order of the ranking again when another program has changed the file since it was last read, off
    /// the lock: meanwhile the other threads' transactions go on with the order as it was.
    void followOtherWriters();
    /// Undoes the order's moves since `mark`; an order that could not be undone is read again.
    void undoMovesTo(std::size_t mark) noexcept;
    /// After a commit.
    void keepMoves() noexcept;
    std::optional<Account> findBy(std::string_view column, std::string_view value);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
    RankingOrder order;
    static constexpr std::int64_t kUnread = -1;
    /// Of the file when `order` was read, or when it is being read; it changes with what other connections write.
    std::int64_t readVersion = kUnread;
    /// Whether a thread is reading the order again; the moves kept meanwhile are made again on what it reads.
    bool isRereading = false;
    std::vector<RankingOrder::Move> keptWhileRereading;
};

} // namespace server
