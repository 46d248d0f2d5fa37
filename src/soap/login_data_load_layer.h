// The SOAP login. Each reply is applied to the game state and answered with the next request, from `Send_Login`
// through the account, the catalogues and the friends to the loading scene.
#pragma once

#include "soap/requests.h"
#include "soap/waiting_overlay.h"

#include <set>

namespace jolvak {

/// The two ways in which the chain ends.
struct LoginCallBacks {
    std::function<void()> callNickNamePopUp = [] {};
    std::function<void()> changeScene = [] {};
};

class LoginDataLoadLayer : public Creatable<LoginDataLoadLayer, WaitingOverlay>, public SoapRequests {
public:
    /// Also selects escaped payloads.
    bool init(LoginCallBacks callBacks = {});

    using SoapRequests::Send_UserData;
    void Send_UserData(std::string_view nickName, std::string_view imageUrl);
    /// Adds the messenger friends whom `CheckFriendList` has found.
    static void Send_UserFriendsData();
    /// Always asks from position 0, and lists no friends.
    static void Send_RankInfo(int category, int type, int position, int count);
    /// Always asks for event 0.
    static void Send_EventResultsInfos(int eventIndex);
    /// Names no message.
    static void Send_MessageResult(std::string_view authKey, MessageResult result);
    /// The rows of a new account.
    static void Send_ItemsDataAll();
    static void Send_ItemInfo(std::string_view authSeq, int itemCode);
    void Send_ObjectInfo(std::string_view authSeq, int category, std::string_view value);

    /// Adds the messenger friends who are not yet game friends; with none, ends the chain.
    void CheckFriendList();
    void veltraDataArrange();

private:
    void onReply(const Brisk::CPK_Base& reply) override;

    void Recv_ServerInfo(const Brisk::CPK_ServerVersion& reply);
    void Recv_GameInfo(const Brisk::CPK_GameInfo& reply);
    void Recv_Login(const Brisk::CPK_Login& reply);
    void Recv_LogOut(const Brisk::CPK_Logout& reply);
    void Recv_Device(const Brisk::CPK_Device& reply);
    void Recv_RankData(const Brisk::CPK_RanksData& reply);
    void Recv_ItemsData(const Brisk::CPK_ItemsData& reply);
    void Recv_UserInfo(const Brisk::CPK_UserInfo& reply);
    void Recv_UserData(const Brisk::CPK_UserData& reply);
    void Recv_ObjectEffect(const Brisk::CPK_ObjectEffect& reply);
    void Recv_ItemsEffect(const Brisk::CPK_ItemsEffect& reply);
    void Recv_ShopInfos(const Brisk::CPK_ShopInfos& reply);
    void Recv_PointShopInfo(const Brisk::CPK_PointShopInfo& reply);
    void Recv_TextInfos(const Brisk::CPK_TextInfo& reply);
    void Recv_UserFriendsInfo(const Brisk::CPK_UserFriendsInfo& reply);
    void Recv_UserFriendsData(const Brisk::CPK_UserFriendsData& reply);
    void Recv_ItemsInfo(const Brisk::CPK_ItemsInfo& reply);
    void Recv_ObjectInfo(const Brisk::CPK_ObjectInfo& reply);

    LoginCallBacks screen;
    std::string objectOwner; ///< whose objects were asked for last
    bool firstLogin = false;
    /// Each is offered once in a login, since the server may never list them.
    std::set<std::string> offeredFriends;
};

} // namespace jolvak
