#include "server/game/ranking_order.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

/// A request moves one account, or none.
constexpr std::size_t kFewMoves = 4;

} // namespace

void RankingOrder::move(const Move& move) {
    if (move.before == move.after)
        return;
    // Room for the record first, so that no move is made that could not be undone.
    if (moves.size() == moves.capacity())
        moves.reserve(std::max<std::size_t>(kFewMoves, moves.size() * 2));
    enter(move.id, move.after);
    leave(move.id, move.before);
    moves.push_back(move);
}

void RankingOrder::undoTo(std::size_t mark) {
    while (moves.size() > mark) {
        const Move& last = moves.back();
        enter(last.id, last.before);
        leave(last.id, last.after);
        moves.pop_back();
    }
}

void RankingOrder::swap(RankingOrder& other) noexcept {
    entries.swap(other.entries);
    std::swap(atZero, other.atZero);
    moves.swap(other.moves);
}

void RankingOrder::leave(std::int64_t id, std::optional<int> score) noexcept {
    if (score == 0)
        --atZero;
    else if (score)
        entries.erase({*score, id});
}

void RankingOrder::enter(std::int64_t id, std::optional<int> score) {
    if (score == 0)
        ++atZero;
    else if (score)
        entries.insert({*score, id});
}

int RankingOrder::aheadOfScore(int score) const {
    return static_cast<int>(entries.order_of_key({score, std::numeric_limits<std::int64_t>::min()}));
}

int RankingOrder::scored() const {
    return aheadOfScore(0);
}

int RankingOrder::ahead(int score, std::int64_t id) const {
    if (score > 0)
        return static_cast<int>(entries.order_of_key({score, id}));
    // Below the ranking, ties are not told apart.
    return aheadOfScore(score) + (score < 0 ? atZero : 0);
}

std::optional<RankingOrder::Entry> RankingOrder::at(int place) const {
    if (place < 1 || place > scored())
        return std::nullopt;
    return *entries.find_by_order(static_cast<std::size_t>(place - 1));
}

} // namespace server
