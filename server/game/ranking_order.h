// The accounts in the ranking's order, in memory, so that a place and the account at a place cost the same however
// many accounts there are.
#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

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
    };
    /// An account's stored score changes from `before` to `after`, either of them none for an account that has none.
    struct Move {
        std::int64_t id = 0;
        std::optional<int> before, after;
    };

    /// An account as the file holds it, for an order that is being read; it cannot be undone.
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
    struct Before {
        bool operator()(const Entry& one, const Entry& other) const {
            return one.score != other.score ? one.score > other.score : one.id < other.id;
        }
    };
    using Tree = __gnu_pbds::tree<Entry, __gnu_pbds::null_type, Before, __gnu_pbds::rb_tree_tag,
                                  __gnu_pbds::tree_order_statistics_node_update>;

    /// Only `enter` can throw, and only before it changes anything; a move enters first, then leaves.
    void leave(std::int64_t id, std::optional<int> score) noexcept;
    void enter(std::int64_t id, std::optional<int> score);
    /// How many entries come before every one with this score.
    int aheadOfScore(int score) const;

    Tree entries;
    /// Not in `entries`: there are many, and no place is asked of them but the one after all that have scored.
    int atZero = 0;
    std::vector<Move> moves;
};

} // namespace server
