#include "net/replies/reply_items.h"

#include "engine/clock.h"
#include "engine/log.h"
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

void takeBalances(const Reply& reply, std::initializer_list<int> currencies) {
    const ItemBatch batch;
    for (const int currency : currencies) {
        if (reply.has(balanceMember(currency)))
            setItemCount(currency, reply.number(balanceMember(currency)));
    }
}

void takeCharmTime(const Reply& reply) {
    const std::time_t now = engine::clock::now();
    const int remaining = reply.number("remainPlayPointTime");
    engine::log::debug("game time check :: {}, {}", now, remaining);
    setting::saveInteger(setting::kAmulCount, static_cast<int>(now + remaining));
}

void takeRunItems(const Reply& reply) {
    const ItemBatch batch;
    clearCounts(item::RunItems);
    setItemCount(item::StrongItemSlot, 0);
    for (const Reply& entry : reply.entries("items")) {
        changeItem(entry.number("itemCode"), [&](VeltraItemDTO& row) {
            row.nItemCount = entry.number("itemCount");
            row.strUpdateTime = "0";
        });
    }
}

void clearCounts(item::Range codes) {
    for (int code = codes.first; code <= codes.last; ++code)
        setItemCount(code, 0);
}

} // namespace jolvak
