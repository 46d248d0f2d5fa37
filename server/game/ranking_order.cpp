/*
 * Keeps scored accounts sorted in runs of bounded size, so that a place can be found, or an
 * account moved, without walking them all. `lengths` is a Fenwick tree over the run sizes: it
 * turns a run into the number of entries before it, and a rank back into a run. Accounts with
 * score zero are only counted, in `atZero`. Changes go through `move`, which records them so that
 * `undoTo` can take them back, newest first.
 */
#include "server/game/ranking_order.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

/// A request moves one account, or none.
constexpr std::size_t kFewMoves = 4;
/// Entries in a run at most: 16 KB, moved along within it by an insert.
constexpr std::size_t kRun = 1024;

/// The ranking's order.
bool isAhead(const RankingOrder::Entry& one, const RankingOrder::Entry& other) {
    return one.score != other.score ? one.score > other.score : one.id < other.id;
}

std::vector<RankingOrder::Entry> emptyRun() {
    std::vector<RankingOrder::Entry> run;
    run.reserve(kRun);
    return run;
}

} // namespace

void RankingOrder::move(const Move& move) {
    if (move.before == move.after)
        return;
    // Room for the record first, so that no move is made that could not be undone.
    if (moves.size() == moves.capacity())
        moves.reserve(std::max<std::size_t>(kFewMoves, moves.size() * 2));
    // Entering may throw and leaving cannot, so a failure here leaves the order as it was.
    enter(move.id, move.after);
    leave(move.id, move.before);
    moves.push_back(move);
}

void RankingOrder::undoTo(std::size_t mark) {
    // A record is dropped only once its move is undone; if `enter` throws, it is still there.
    while (moves.size() > mark) {
        const Move& last = moves.back();
        enter(last.id, last.before);
        leave(last.id, last.after);
        moves.pop_back();
    }
}

void RankingOrder::swap(RankingOrder& other) noexcept {
    runs.swap(other.runs);
    lengths.swap(other.lengths);
    std::swap(atZero, other.atZero);
    moves.swap(other.moves);
}

void RankingOrder::leave(std::int64_t id, std::optional<int> score) noexcept {
    if (score == 0)
        --atZero;
    else if (score)
        erase({*score, id});
}

void RankingOrder::enter(std::int64_t id, std::optional<int> score) {
    if (score == 0)
        ++atZero;
    else if (score)
        insert({*score, id});
}

void RankingOrder::insert(const Entry& entry) {
    Spot spot = find(entry);
    // An entry already present is not added twice.
    if (spot.run < runs.size() && runs[spot.run][spot.index] == entry)
        return;
    if (spot.run == runs.size()) {
        // After every entry, as when the order is read: a full last run is followed by a new one, not parted.
        if (runs.empty() || runs.back().size() == kRun) {
            std::vector<Entry> run = emptyRun();
            // One more for the new run and one for the unused slot 0, so that `countRuns` need not
            // allocate.
            lengths.reserve(runs.size() + 2);
            runs.push_back(std::move(run));
            countRuns();
        }
        spot = {runs.size() - 1, runs.back().size()};
    } else if (runs[spot.run].size() == kRun) {
        split(spot.run);
        // The lower half keeps indexes up to 512, where 512 appends to it; 700 becomes 188 in the
        // upper half.
        if (spot.index > kRun / 2)
            spot = {spot.run + 1, spot.index - kRun / 2};
    }
    // Within the run's capacity, so that nothing here throws.
    runs[spot.run].insert(runs[spot.run].begin() + static_cast<std::ptrdiff_t>(spot.index), entry);
    grow(spot.run, 1);
}

void RankingOrder::erase(const Entry& entry) noexcept {
    const Spot spot = find(entry);
    if (spot.run == runs.size() || !(runs[spot.run][spot.index] == entry))
        return;
    std::vector<Entry>& run = runs[spot.run];
    run.erase(run.begin() + static_cast<std::ptrdiff_t>(spot.index));
    if (!run.empty())
        return grow(spot.run, -1);
    // No empty run is kept, since `find` reads the last entry of the runs it looks at.
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(spot.run));
    countRuns();
}

void RankingOrder::split(std::size_t run) {
    // What can throw comes first, before anything is changed.
    std::vector<Entry> upper = emptyRun();
    runs.reserve(runs.size() + 1);
    lengths.reserve(runs.size() + 2);
    // Taken after the `reserve`, which may move the runs elsewhere.
    std::vector<Entry>& lower = runs[run];
    upper.assign(lower.begin() + kRun / 2, lower.end());
    lower.resize(kRun / 2);
    runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(run) + 1, std::move(upper));
    countRuns();
}

// Picks the first run whose last entry is not ahead of `entry`, so the index is always inside that
// run. When every entry is ahead, the run is `runs.size()`.
RankingOrder::Spot RankingOrder::find(const Entry& entry) const {
    const auto run =
        std::partition_point(runs.begin(), runs.end(), [&](const auto& one) { return isAhead(one.back(), entry); });
    if (run == runs.end())
        return {runs.size(), 0};
    const auto index = std::lower_bound(run->begin(), run->end(), entry, isAhead);
    return {static_cast<std::size_t>(run - runs.begin()), static_cast<std::size_t>(index - run->begin())};
}

int RankingOrder::rank(const Entry& entry) const {
    const Spot spot = find(entry);
    return before(spot.run) + static_cast<int>(spot.index);
}

// Walks down the tree from the largest power of two, skipping blocks of runs that end at or before
// `rank`, which counts from 0. With runs of 3, 5, 2 and 4 entries, `lengths` holds 0, 3, 8, 2, 14;
// rank 8 passes over 14, takes 8 and ends at run 2, index 0.
RankingOrder::Spot RankingOrder::nth(int rank) const {
    std::size_t run = 0;
    std::size_t step = 1;
    while (step * 2 <= runs.size())
        step *= 2;
    for (; step > 0; step /= 2) {
        if (run + step <= runs.size() && lengths[run + step] <= rank) {
            run += step;
            rank -= lengths[run];
        }
    }
    return {run, static_cast<std::size_t>(rank)};
}

int RankingOrder::before(std::size_t run) const {
    int count = 0;
    // `at & (~at + 1)` is the lowest set bit. For three runs, slot 3 and then slot 2 are added.
    for (std::size_t at = run; at > 0; at -= at & (~at + 1))
        count += lengths[at];
    return count;
}

void RankingOrder::countRuns() noexcept {
    // Within the capacity that the caller has made sure of.
    lengths.assign(runs.size() + 1, 0);
    for (std::size_t at = 1; at <= runs.size(); ++at) {
        lengths[at] += static_cast<int>(runs[at - 1].size());
        // Each slot passes its finished sum to the next one that covers it, which builds the tree
        // in one pass.
        if (const std::size_t up = at + (at & (~at + 1)); up <= runs.size())
            lengths[up] += lengths[at];
    }
}

void RankingOrder::grow(std::size_t run, int by) noexcept {
    for (std::size_t at = run + 1; at <= runs.size(); at += at & (~at + 1))
        lengths[at] += by;
}

int RankingOrder::scored() const {
    // No stored entry has score 0, so this counts the positive ones; negative scores come after.
    return rank({0, std::numeric_limits<std::int64_t>::min()});
}

int RankingOrder::ahead(int score, std::int64_t id) const {
    if (score > 0)
        return rank({score, id});
    // Below the ranking, ties are not told apart.
    return rank({score, std::numeric_limits<std::int64_t>::min()}) + (score < 0 ? atZero : 0);
}

std::optional<RankingOrder::Entry> RankingOrder::at(int place) const {
    if (place < 1 || place > scored())
        return std::nullopt;
    const Spot spot = nth(place - 1);
    return runs[spot.run][spot.index];
}

} // namespace server
