// What the game knows of people: the player's account, friends, rankings and messages.
#pragma once

#include "state/containers.h"
#include "state/items/inventory.h"
#include "state/records/message.h"
#include "state/records/player.h"

namespace jolvak {

struct Account {
    /// Where the player's own ranking rows take their name and picture from.
    enum class RowKind { Messenger = 1, Game = 2 };

    engine::Ref<VeltraUserDTO> veltraUserInfo = VeltraUserDTO::create();
    engine::Ref<VeltraUserExtDTO> veltraUserExt = VeltraUserExtDTO::create();
    std::string authID = "noneAuthID";
    RowKind myRowKind = RowKind::Game;
    std::string serverTimeText; ///< the time of the last SOAP reply
};

/// Friends as the game server knows them.
struct Friends {
    List<VeltraUserDTO> friendUserList;
    Dict<VeltraUserDTO> friendUserByAuthSeq;
    Dict<VeltraUserDTO> friendUserByLoginID;
    List<VeltraUserDTO> friendRowList;   ///< without the player
    List<KakaoDTO> veltraAddFriendsInfo; ///< messenger friends who are not yet game friends
    ItemDict friendItemDict;             ///< the rows of the one player last asked for
    List<VeltraItemDTO> friendItemList;  ///< the rows of all friends
};

/// The player and their friends as the messenger knows them.
struct Messenger {
    engine::Ref<KakaoDTO> kakaoMyData = KakaoDTO::create();
    List<KakaoDTO> kakaoAppFriendList; ///< those who play the game
    Dict<KakaoDTO> kakaoAppFriendDict; ///< by messenger id
    List<KakaoDTO> kakaoFriendList;    ///< all, and so those who can be invited
};

/// Every dictionary is by user id.
struct Rankings {
    Rankings();

    /// The count of one of a ranked player's rows, such as `item::PlayHero`; 0 when there is none.
    int countOf(std::string_view userID, int code) const;

    List<VeltraRankDTO> veltraRankInfoAll;
    Dict<VeltraRankDTO> rankInfoDict;
    std::vector<ItemDict> rankItemList;
    std::map<std::string, ItemDict, std::less<>> rankItemDict;
    int rankCount = 0;

    // Best first.
    List<VeltraRankDTO> lastWeekSingleList;
    Dict<VeltraRankDTO> lastWeekSingleDict;
    List<CoupleRankingDTO> lastWeekCoupleList;
    Dict<CoupleRankingDTO> lastWeekCoupleDict;

    // The sorted views of the SOAP facade.
    List<VeltraRankDTO> rankSortList1, rankSortList2, rankSortList3;
    Dict<VeltraRankDTO> rankSortDict1, rankSortDict2, rankSortDict3;

    // The built-in rivals, each until the player has beaten its score.
    List<SingleFriendDTO> gmSingleList;
    List<CoupleRankingDTO> gmCoupleList;
};

struct Mailbox {
    List<VeltraMessageDTO> messageList; ///< as received, before they are sorted into the next three
    List<VeltraMessageDTO> giftMessageList;
    List<VeltraMessageDTO> kakaoMessageList;
    List<VeltraMessageDTO> friendMessageList;
    engine::Ref<VeltraMessageDTO> receiveMessage; ///< the one being acted on, if any

    List<VeltraMessageLogDTO> messageLogList;
    Dict<VeltraMessageLogDTO> messageLogDict; ///< by friend
};

/// The couple-race records of the player and of friends, by their "KEY".
struct RaceObjects {
    List<VeltraObjectDTO> objectList;
    Dict<VeltraObjectDTO> objectDict;
    List<VeltraObjectDTO> friendObjectList;
    Dict<VeltraObjectDTO> friendObjectDict;
};

} // namespace jolvak
