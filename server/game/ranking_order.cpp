#include "server/game/ranking_order.h"

#include <limits>

namespace server {

void RankingOrder::clear() {
    entries.clear();
    atZero = 0;
    moves.clear();
}

void RankingOrder::move(std::int64_t id, std::optional<int> before, std::optional<int> after) {
    if (before == after)
        return;
    leave(id, before);
    enter(id, after);
    moves.push_back({id, before, after});
}

void RankingOrder::undoTo(std::size_t mark) {
    while (moves.size() > mark) {
        const Move last = moves.back();
        moves.pop_back();
        leave(last.id, last.after);
        enter(last.id, last.before);
    }
}

void RankingOrder::leave(std::int64_t id, std::optional<int> score) {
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
