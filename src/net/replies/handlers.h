// What each accepted reply does: first to the state and the store, then to the screen, if that is still there. Each
// ends by setting `doneFlag` or by sending the next request of its chain.
#pragma once

#include "net/replies/dispatch.h"
#include "net/screens.h"
#include "net/server_loading_layer.h"

namespace jolvak {

// Before the login.
void Recv_CheckUUID(const Exchange& exchange);
void Recv_UnknownUUID(const Exchange& exchange);
void Recv_CheckName(const Exchange& exchange);

// The login chain, in its order. After a run it is taken up at the ranking.
void Recv_Auth(const Exchange& exchange);
void Recv_BaseInfo(const Exchange& exchange);
void Recv_GlobalRankingList(const Exchange& exchange);
void Recv_UserItemList(const Exchange& exchange);
void Recv_PostList(const Exchange& exchange);
void Recv_GoldItemList(const Exchange& exchange);
void Recv_CharacterList(const Exchange& exchange);
void Recv_AchieveList(const Exchange& exchange);
void Recv_PetList(const Exchange& exchange);

// Purchases.
void Recv_PurchaseCharacter(const Exchange& exchange);
void Recv_UpgradeCharacter(const Exchange& exchange);
void Recv_PurchasePet(const Exchange& exchange);
void Recv_PurchaseOwnedPet(const Exchange& exchange);
void Recv_UpgradePet(const Exchange& exchange);
void Recv_PurchaseGameItem(const Exchange& exchange);
void Recv_RefusedGameItem(const Exchange& exchange);
void Recv_PurchaseGold(const Exchange& exchange);
void Recv_RefusedGold(const Exchange& exchange);
/// Coins or charms.
void Recv_PurchasePack(const Exchange& exchange);
void Recv_PurchaseRandomBox(const Exchange& exchange);

// Runs and rewards.
void Recv_GameStart(const Exchange& exchange);
void Recv_GameEnd(const Exchange& exchange);
void Recv_PurchaseGameEndItem(const Exchange& exchange);
void Recv_AchieveReward(const Exchange& exchange);
void Recv_ReceivePost(const Exchange& exchange);

/// Does nothing outside the lobby.
template <class... Parameters, class... Arguments>
void tellLobby(void (LobbyScreen::*operation)(Parameters...), Arguments&&... arguments) {
    if (LobbyScreen* lobby = findLobbyScreen())
        (lobby->*operation)(std::forward<Arguments>(arguments)...);
}

} // namespace jolvak
