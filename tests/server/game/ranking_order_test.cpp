#include "server/game/ranking_order.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <set>

namespace {

using server::RankingOrder;

/// The same order kept plainly: every account's score, and the ranked ones sorted.
struct PlainOrder {
    struct Ahead {
        bool operator()(const RankingOrder::Entry& one, const RankingOrder::Entry& other) const {
            return one.score != other.score ? one.score > other.score : one.id < other.id;
        }
    };
    std::map<std::int64_t, std::optional<int>> scores;
    std::set<RankingOrder::Entry, Ahead> ranked;

    void set(std::int64_t id, std::optional<int> score) {
        if (const std::optional<int> old = scores[id]; old && *old != 0)
            ranked.erase({*old, id});
        scores[id] = score;
        if (score && *score != 0)
            ranked.insert({*score, id});
    }
    int ahead(int score, std::int64_t id) const {
        int count = 0;
        for (const auto& [other, stored] : scores) {
            if (stored && (*stored > score || (*stored == score && score > 0 && other < id)))
                ++count;
        }
        return count;
    }
};

/// Every place, and the places that every account and a few that are stored nowhere would have.
void expectTheSame(const RankingOrder& order, const PlainOrder& plain) {
    int scored = 0;
    for (const RankingOrder::Entry& entry : plain.ranked)
        scored += entry.score > 0 ? 1 : 0;
    ASSERT_EQ(order.scored(), scored);
    auto entry = plain.ranked.begin();
    for (int place = 1; place <= scored; ++place, ++entry)
        ASSERT_EQ(order.at(place), *entry) << place;
    EXPECT_EQ(order.at(0), std::nullopt);
    EXPECT_EQ(order.at(scored + 1), std::nullopt);
    for (const auto& [id, score] : plain.scores)
        ASSERT_EQ(order.ahead(score.value_or(0), id), plain.ahead(score.value_or(0), id)) << id;
    for (const int score : {-7, 0, 1, 250, 5000})
        EXPECT_EQ(order.ahead(score, 1'000'000), plain.ahead(score, 1'000'000)) << score;
}

} // namespace

TEST(RankingOrder, KeepsThePlacesOfEveryMoveThroughRunsPartedAndEmptiedAndUndoneMoves) {
    // Enough accounts for several runs of entries; few scores, so that most tie, 0 and below among them.
    constexpr int kAccounts = 5000;
    std::mt19937 random(7);
    const auto anyScore = [&]() -> std::optional<int> {
        const int drawn = static_cast<int>(random() % 60);
        return drawn == 0 ? std::nullopt : std::optional(drawn * 10 - 100);
    };
    RankingOrder order;
    PlainOrder plain;
    // Read in the ranking's order, as from the file, then every account moved, some more than once.
    std::vector<std::pair<int, std::int64_t>> read;
    for (std::int64_t id = 1; id <= kAccounts; ++id)
        read.emplace_back(static_cast<int>(id * 7 % 40) * 10, id);
    std::sort(read.begin(), read.end(), [](const auto& one, const auto& other) {
        return PlainOrder::Ahead{}({one.first, one.second}, {other.first, other.second});
    });
    for (const auto& [score, id] : read) {
        order.add(id, score);
        plain.set(id, score);
    }
    expectTheSame(order, plain);
    for (int round = 0; round < 3 * kAccounts; ++round) {
        const std::int64_t id = 1 + static_cast<std::int64_t>(random() % kAccounts);
        const std::optional<int> after = anyScore();
        order.move({id, plain.scores[id], after});
        plain.set(id, after);
    }
    order.keep();
    expectTheSame(order, plain);

    // All but a few leave the ranking, so that runs empty, then come back.
    const PlainOrder kept = plain;
    for (std::int64_t id = 1; id <= kAccounts; ++id) {
        if (id % 500 != 0) {
            order.move({id, plain.scores[id], 0});
            plain.set(id, 0);
        }
    }
    expectTheSame(order, plain);
    order.undoTo(0);
    expectTheSame(order, kept);

    RankingOrder other;
    other.add(1, 5);
    order.swap(other);
    PlainOrder one;
    one.set(1, 5);
    expectTheSame(order, one);
    expectTheSame(other, kept);
}
