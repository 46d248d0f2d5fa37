// The SOAP requests that follow a login: the inventory, messages, friends, their ranking, items and race records,
// events, and last the daily reset. Each reply is applied to the game state and answered with the next request.
#pragma once

#include "soap/requests.h"

namespace jolvak {

class LoadingChain : public SoapRequests {
public:
    /// `onLoaded` is called whenever the server has confirmed changed item rows, as it does at the chain's end.
    explicit LoadingChain(std::function<void()> onLoaded) : showLoading(std::move(onLoaded)) {}
    ~LoadingChain();
    LoadingChain(const LoadingChain&) = delete;
    LoadingChain& operator=(const LoadingChain&) = delete;

    /// Listens to the transport from now on, and asks for the player's own race records. An error ends the chain.
    void start();
    /// For an owner that listens itself. The reply reports no error.
    void onReply(const Brisk::CPK_Base& reply);

    using SoapRequests::Send_MessageLogInfos;
    using SoapRequests::Send_UserData;
    static void Send_UserData(std::string_view nickName, std::string_view imageUrl);
    /// Adds those whom `messageAnalysis` has found.
    void Send_UserFriendsData() const;
    static void Send_UserFriendRequestInfos();
    void Send_EventInfos(int category);
    /// Always asks for the same event.
    static void Send_EventResultsInfos(int eventIndex);
    void Send_ItemInfo(std::string_view authSeq, int itemType);

    // These first empty the lists that the reply fills.
    static void Send_MessageInfo(int category);
    static void Send_MessageLogInfos(int expiryTime, int itemID);
    void Send_ItemsInfo();
    static void Send_ShopInfos(int shopType);
    static void Send_PointShopInfo();

    // Each asks about the next ranked friend, and after the last goes on with the chain.
    void Send_FriendsItemInfo();
    void Send_FriendsObjInfo();
    bool awaitsFriendItems() const { return asksForFriendItems; }

    void messageAnalysis();
    void DailyDataCheck();
    /// Sorts the ranking and the friends' race records, and gives each ranked friend their items.
    static void veltraDataArrange();
    /// Indexes the catalogues, unsorted.
    static void veltraDataArrange2();

private:
    void Recv_ObjectInfo(const Brisk::CPK_ObjectInfo& reply);
    void Recv_ItemsInfo(const Brisk::CPK_ItemsInfo& reply);
    void Recv_MessageInfo(const Brisk::CPK_MessageInfos& reply);
    void Recv_ServerInfo(const Brisk::CPK_ServerVersion& reply);
    void Recv_UserFriendsData(const Brisk::CPK_UserFriendsData& reply);
    void Recv_UserFriendsInfo(const Brisk::CPK_UserFriendsInfo& reply);
    void Recv_RankInfo(const Brisk::CPK_RanksInfo& reply);
    void Recv_MessageLogInfos(const Brisk::CPK_MessageLogInfos& reply);
    void Recv_EventInfos(const Brisk::CPK_EventInfos& reply);
    void Recv_EventResultsInfos(const Brisk::CPK_EventResultInfos& reply);
    void Recv_UserFriendRequestInfos(const Brisk::CPK_UserFriendRequestInfos& reply);
    void Recv_ItemsData(const Brisk::CPK_ItemsData& reply);
    void Recv_UserData(const Brisk::CPK_UserData& reply);
    void Recv_UserInfo(const Brisk::CPK_UserInfo& reply);
    void Recv_TextInfos(const Brisk::CPK_TextInfo& reply);
    void Recv_ShopInfos(const Brisk::CPK_ShopInfos& reply);
    void Recv_PointShopInfo(const Brisk::CPK_PointShopInfo& reply);

    std::function<void()> showLoading;
    std::vector<Friend> friendsToAdd;
    bool isListening = false;
    bool dailyCheckPending = false; ///< the server's time is asked for twice: for the messages, then for the reset
    bool asksForOwnObjects = false;
    bool asksForFriendItems = false;
    int eventCategory = 0;
    int friendItemCursor = 0;
    int friendObjectCursor = 0;
};

} // namespace jolvak
