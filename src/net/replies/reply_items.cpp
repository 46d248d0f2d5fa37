/*
 * Applies what several replies share: balances, the charm time and the run items. The balances and
 * the items are first gathered from the reply into a local vector, and the inventory is written
 * only once the last of them has read well, so a false return leaves it as it was. The charm time
 * goes to the settings instead.
 */
#include "net/replies/reply_items.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "state/setting_keys.h"
#include "store/item_changes.h"

namespace jolvak {
namespace {

std::string_view balanceMember(int currency) {
    switch (currency) {
    case item::Coins: return "userCoin";
    case item::Gold: return "userGold";
    default: return "userPlayPoint";
    }
}

} // namespace

bool takeBalances(const Reply& reply, std::initializer_list<int> currencies) {
    std::vector<std::pair<int, int>> balances;
    for (const int currency : currencies) {
        const std::string_view member = balanceMember(currency);
        // Absent and unreadable differ: an absent or null member is skipped, while one that is
        // there but negative or no whole number refuses them all. With userCoin 120 and userGold
        // -1, the coins are not stored either.
        if (!reply.contains(member))
            continue;
        const std::optional<int> balance = reply.integer(member);
        if (!balance || *balance < 0)
            return false;
        balances.emplace_back(currency, *balance);
    }
    const ItemBatch batch;
    for (const auto& [currency, balance] : balances)
        setItemCount(currency, balance);
    return true;
}

std::optional<std::vector<ItemCount>> readItemCounts(const Reply& reply, std::string_view list,
                                                     std::string_view codeMember, std::string_view countMember) {
    const std::optional<std::vector<Reply>> entries = reply.entries(list);
    if (!entries)
        return std::nullopt;
    // A list without entries gives an empty vector, which is a success; only nullopt means
    // failure.
    std::vector<ItemCount> counts;
    for (const Reply& entry : *entries) {
        const std::optional<int> code = entry.integer(codeMember);
        const std::optional<int> count = entry.integer(countMember);
        if (!code || !count || *count < 0)
            return std::nullopt;
        counts.push_back({*code, *count});
    }
    return counts;
}

void takeCharmTime(const Reply& reply) {
    const std::time_t now = engine::clock::now();
    const int remaining = reply.number("remainPlayPointTime");
    engine::log::debug("game time check :: {}, {}", now, remaining);
    // Stored as a point in time, not a duration: at 1000 with 300 remaining, 1300.
    setting::saveInteger(setting::kAmulCount, static_cast<int>(now + remaining));
}

bool takeRunItems(const Reply& reply) {
    const std::optional<std::vector<ItemCount>> counts = readItemCounts(reply, "items", "itemCode", "itemCount");
    if (!counts)
        return false;
    const ItemBatch batch;
    // Clearing comes first, so an item that the reply does not name ends at 0. For a code named
    // twice, the last count stays.
    clearCounts(item::RunItems);
    setItemCount(item::StrongItemSlot, 0);
    for (const auto& [code, count] : *counts) {
        changeItem(code, [count](VeltraItemDTO& row) {
            row.nItemCount = count;
            row.strUpdateTime = "0";
        });
    }
    return true;
}

void clearCounts(item::Range codes) {
    for (int code = codes.first; code <= codes.last; ++code)
        setItemCount(code, 0);
}

} // namespace jolvak
