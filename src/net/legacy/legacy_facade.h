// The older way for screens to call the server. Its SOAP requests go nowhere; what counts is the purchases and rewards
// that it grants on the device.
#pragma once

#include "soap/requests.h"

namespace jolvak {

class LobbyScreen;

/// What the player last did for a friend, which decides how the reward for it is announced.
enum class SocialRequest { None = 0, Charm = 1, Invitation = 2, FriendRequest = 3, Gift = 7, Demand = 8 };

class LegacyFacade : public SoapRequests {
public:
    using SoapRequests::Send_ShopResult;
    using SoapRequests::Send_UserData;

    static void Send_UserData(std::string_view nickName, std::string_view imageUrl);
    static void Send_UserFriendsData(std::string_view friendID);
    /// Always asks from position 0, and shows no waiting indicator, since no reply would end it.
    static void Send_RankInfo(int category, int type, int position, int count);
    static void Send_ItemData(const VeltraItemDTO& row, int attribute, std::int64_t count, ItemOperation operation);
    /// Forgets the rows of the player who was asked for before.
    static void Send_ItemInfo(std::string_view authSeq, int itemType);

    // These set `requestKind`.
    void Send_UserFriendRequestDatas(std::string_view friendID, SocialRequest mode);
    void Send_MessageData(SocialRequest kind, std::string_view toAuthSeq, int itemType, int itemID, int itemAttr,
                          std::int64_t itemCount, std::string_view message, int log);
    void Send_ShopResult(std::string_view receiver, std::string_view message, int shopIndex);

    /// Adds one to the product's row, takes its price from the coins, and has the lobby show the outcome.
    void Send_PointShopResult(int productID);

    SocialRequest requestKind = SocialRequest::None;

private:
    void concludeGrant(LobbyScreen& lobby, int result);
};

/// That of the running scene's server layer.
LegacyFacade& legacyFacade();

} // namespace jolvak
