/*
 * Applies the replies that start and end a run, sell the offer at its end and pay out rewards.
 * Balances are taken before a screen is told, so they are kept even if that screen has gone.
 * Recv_GameEnd raises no doneFlag itself, because it goes on to the ranking chain, which does so
 * when it ends.
 */
#include "engine/base/log.h"
#include "net/replies/handlers.h"
#include "net/replies/reply_items.h"
#include "store/item_changes.h"

namespace jolvak {

void Recv_GameStart(const Exchange& exchange) {
    const Reply& reply = exchange.reply;
    const std::vector<int> takenCodes = reply.numbers("itemCodes").value_or(std::vector<int>{});
    takeRunItems(reply);
    takeCharmTime(reply);
    takeBalances(reply, {item::SingleCharms});

    // Filled after takeRunItems, so the counts are the reply's: for codes 5 and 9 with counts 2
    // and 0, only the row of 5 is handed over.
    List<VeltraItemDTO> taken;
    for (const int code : takenCodes) {
        engine::log::debug("type = {}", code);
        if (inventory().count(code) > 0)
            taken.emplace_back(inventory().find(code));
    }
    exchange.layer.doneFlag = true;
    tellLobby(&LobbyScreen::setRunItems, std::move(taken));
    tellLobby(&LobbyScreen::sceneGame);
}

void Recv_GameEnd(const Exchange& exchange) {
    takeBalances(exchange.reply, {item::Coins});
    if (RunScreen* run = findRunScreen())
        run->onResultAccepted();
    // Both flags must be set before the request goes out: they make Recv_GlobalRankingList go on
    // to UserItemList even when rankCount is 0.
    exchange.layer.rankRefreshFlag = false;
    exchange.layer.afterRunFlag = true;
    exchange.layer.sendServer(rankingMembers(), Request::GlobalRankingList);
}

void Recv_PurchaseGameEndItem(const Exchange& exchange) {
    takeBalances(exchange.reply, {item::Coins, item::Gold});
    exchange.layer.doneFlag = true;
    if (RunScreen* run = findRunScreen())
        run->onOfferBought();
}

void Recv_AchieveReward(const Exchange& exchange) {
    // The code comes from the layer, since only the balances are read from the reply.
    changeItem(exchange.layer.pendingAchieveCode, [](VeltraItemDTO& row) { row.nItemExtra = 1; });
    takeBalances(exchange.reply, {item::Coins, item::Gold});
    exchange.layer.doneFlag = true;
    tellLobby(&LobbyScreen::onAchievementRewarded);
    tellLobby(&LobbyScreen::UpdateUserData);
}

void Recv_ReceivePost(const Exchange& exchange) {
    takeBalances(exchange.reply, {item::Coins, item::Gold, item::SingleCharms});
    exchange.layer.doneFlag = true;
    tellLobby(&LobbyScreen::responseMessage);
    tellLobby(&LobbyScreen::UpdateUserData);
}

} // namespace jolvak
