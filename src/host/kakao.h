// The game's side of the host bridge: acts on what the host reports and offers the messenger to the screens.
#pragma once

#include "engine/base/ref.h"
#include "host/message_base.h"
#include "store/pending_purchases.h"

#include <functional>

namespace jolvak {

struct KakaoDTO;

/// The two requests that the host's events lead to. The application installs them.
struct HostRequests {
    std::function<void()> authenticate;
    /// For a purchase that has just been added to the pending ones.
    std::function<void(const StorePurchase&)> reportPurchase;
};

class CKakao : public CKBase {
public:
    CKakao();
    ~CKakao() override;

    /// Starts afresh, as the partner of `CJni_kakao`.
    void InitKakao();
    void FreeKakao() {}

    void setRequests(HostRequests installed) { requests = std::move(installed); }

    void Kakao_Login();
    void Kakao_Logout();
    void Kakao_UnRegister();
    void Kakao_LocalUser();
    void Kakao_Friend();
    void Kakao_Check();
    void Kakao_ExcuteUri();
    void Kakao_PostStory(Text story);
    void Kakao_Message(Text friendId, Text message, Text extra);
    /// An invitation (`link` false) leaves out the third text.
    void Kakao_LinkMessage(bool link, Text a, Text b, Text c, Text d, Text e, Text f);
    void AdPopcon_Offwall();
    std::string GetDeviceID();

    int GetState(int) const { return 0; }
    int IsState(int) const { return 0; }
    std::string GetTypeState(int, int, int) const { return "none"; }

    int StringMessage(Id sender, Id receiver, int event, int code, Payload payload, Text text) override;
    void basecallAuth() override;
    void getNetworkCheck(bool connected) override;
    void basePurchaseComplete(Text item, Text purchaseId) override;
    void setDeviceInfo(Text model, Text systemName, Text osVersion, Text languageCode, Text uniqueId) override;

private:
    void onLogin(int code);
    void onLocalUser(int code, Text text);
    void onFriends(int code, Payload payload, Text text);
    void onAppFriends(int code, Payload payload, Text text);
    /// True when that was the friend's last field.
    bool takeFriendField(Payload field, Text text);
    void finishFriend();

    engine::Ref<KakaoDTO> currentFriend;
    HostRequests requests;
};

extern CKakao gcKakao;

} // namespace jolvak
