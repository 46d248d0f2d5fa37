// The accounts in the ranking's order, in memory, so that a place and the account at a place cost the same however
// many accounts there are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace server {

/// The best score first and, at the same score, the account made first: the order that the stored ranking has.
/// Accounts with no score stored are in no place; those at 0 are only counted.
class RankingOrder {
public:
    struct Entry {
        int score = 0;
        std::int64_t id = 0;
        bool operator==(const Entry&) const = default;
    };
    /// An account's stored score changes from `before` to `after`, either of them none for an account that has none.
    struct Move {
        std::int64_t id = 0;
        std::optional<int> before, after;
    };

    /// An account as the file holds it, for an order that is being read; it cannot be undone. Accounts added in the
    /// ranking's order fill the order's memory whole.
    void add(std::int64_t id, int score) { enter(id, score); }
    /// Changes nothing when it throws.
    void move(const Move& move);

    /// What `undoTo` can go back to.
    std::size_t mark() const { return moves.size(); }
    /// Undoes the moves made since `mark`, the last first. When it throws, those that it has not undone are still
    /// made and can still be undone.
    void undoTo(std::size_t mark);
    /// The moves made so far can no longer be undone; they are returned, in the order that they were made.
    std::vector<Move> keep() { return std::exchange(moves, {}); }
    void swap(RankingOrder& other) noexcept;

    /// How many accounts have a score above 0, the ranking's length.
    int scored() const;
    /// How many accounts a stored score puts ahead of an account with this score: all with a greater one, and at the
    /// same score above 0, those made first.
    int ahead(int score, std::int64_t id) const;
    /// The account at a place from 1 to `scored`.
    std::optional<Entry> at(int place) const;

private:
    /// Where an entry is, or would go: its run and its index in that run.
    struct Spot {
        std::size_t run = 0, index = 0;
    };

    /// Only `enter` can throw, and only before it changes anything; a move enters first, then leaves.
    void leave(std::int64_t id, std::optional<int> score) noexcept;
    void enter(std::int64_t id, std::optional<int> score);
    void insert(const Entry& entry);
    void erase(const Entry& entry) noexcept;
    /// Parts a full run in two halves.
    void split(std::size_t run);
    Spot find(const Entry& entry) const;
    /// How many entries come before `entry`'s place, or would.
    int rank(const Entry& entry) const;
    /// Of an entry from 0.
    Spot nth(int rank) const;
    /// Entries in the runs before `run`.
    int before(std::size_t run) const;
    void countRuns() noexcept;
    void grow(std::size_t run, int by) noexcept;

    /// The entries in order, in runs of at most 1,024 whose memory is taken whole: 16 bytes an entry when they are
    /// read in order, where a tree takes a block of 64 for each, and a few blocks to free. None is empty.
    std::vector<std::vector<Entry>> runs;
    /// The runs' lengths as a Fenwick tree, from 1, so that a place is found without counting every run before it.
    std::vector<int> lengths{0};
    /// Not in `runs`: there are many, and no place is asked of them but the one after all that have scored.
    int atZero = 0;
    std::vector<Move> moves;
};

} // namespace server
