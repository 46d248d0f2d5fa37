/*
 * Listens for server replies and passes each to the lobby or to the loading chain. Version, item
 * change and item list replies have handlers here, and the other kinds go straight to dataLoad.
 * Item changes go into the inventory first, and then the lobby, if there is one, announces the
 * last changed code and moves on. Item lists are split by owner between the chain and the friend
 * dictionary.
 */
#include "net/legacy/waiting_layer.h"

#include "net/screens.h"
#include "soap/replies.h"
#include "state/dao.h"
#include "state/items/progression.h"

namespace jolvak {
namespace {

using namespace Brisk;

constexpr item::Range kUnlockedHeroes{kFriendshipHero + 1, item::Heroes.last};
constexpr item::Range kMissionRows{item_type::MissionSlot, 4999};
constexpr item::Range kAchievementRows{item_type::Achievement, 3999};

// At most one notice comes of a code, as the first match wins. A code outside these cases changes
// nothing on the screen.
void presentChange(LobbyScreen& lobby, int code) {
    if (code == kFriendshipHero)
        lobby.callAlarmPopUp(Notice::FriendshipHeroUnlocked, code);
    else if (kUnlockedHeroes.contains(code))
        lobby.callAlarmPopUp(Notice::HeroUnlocked, code);
    else if (code == item::PetsOwned || code == item::Pets.first)
        lobby.onPetDrawn();
    else if (code == item::RewardRankCheck)
        lobby.CallWeeklyRankingPopUp();
    else if (code == item::IsSingleAmulet)
        lobby.setIsSingleAmulet();
    else if (kMissionRows.contains(code))
        lobby.callAlarmPopUp(Notice::MissionDone, code);
    else if (kAchievementRows.contains(code))
        lobby.callAlarmPopUp(Notice::AchievementDone, code);
}

} // namespace

// Can show the indicator that the plain facade leaves out, because this layer hears replies and
// onReply ends the waiting.
void WaitingLayer::Send_RankInfo(int category, int type, int position, int count) {
    showWaiting();
    LegacyFacade::Send_RankInfo(category, type, position, count);
}

void WaitingLayer::onReply(const CPK_Base& reply) {
    stopWaiting();
    switch (reply.kind()) {
    case PacketKind::ServerVersion: Recv_ServerInfo(as<CPK_ServerVersion>(reply)); break;
    case PacketKind::ItemsData: Recv_ItemsData(as<CPK_ItemsData>(reply)); break;
    case PacketKind::ItemsInfo: Recv_ItemsInfo(as<CPK_ItemsInfo>(reply)); break;
    default: dataLoad.onReply(reply);
    }
}

void WaitingLayer::Recv_ServerInfo(const CPK_ServerVersion& reply) {
    takeCommonFields(reply);
    if (LobbyScreen* lobby = findLobbyScreen())
        lobby->callMessageList();
}

void WaitingLayer::Recv_ItemsData(const CPK_ItemsData& reply) {
    takeCommonFields(reply);
    const std::optional<int> lastCode = updateInventory(reply);
    // Looked up after the inventory is updated, so the change is kept even when no lobby is there
    // to show it.
    LobbyScreen* lobby = findLobbyScreen();
    if (!lobby)
        return;
    if (lastCode)
        presentChange(*lobby, *lastCode);
    // When the lobby is starting a run, this reply is what lets the game scene open; otherwise the
    // lobby just shows the new counts.
    if (lobby->getIsStart())
        lobby->sceneGame();
    else
        lobby->UpdateUserData();
}

void WaitingLayer::Recv_ItemsInfo(const CPK_ItemsInfo& reply) {
    // A reply without an owner counts as an empty name.
    const std::string owner = reply.GetAuthSeq().value_or("");
    // While the chain awaits friends' items, it gets other players' rows as well; they must not
    // land in the dictionary of the one player asked about.
    if (owner == ownAuthSeq() || dataLoad.awaitsFriendItems()) {
        dataLoad.onReply(reply);
        return;
    }
    // The one player whom a screen has asked about.
    takeCommonFields(reply);
    for (const CItemSub& row : reply.readRows())
        DAO::getInstance()->friends.friendItemDict.set(row.item.id, makeItem(row, owner));
}

} // namespace jolvak
