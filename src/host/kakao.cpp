/*
 * Receives what the host's Java side reports and passes requests back to it. Device and network
 * reports go to Brisk, purchases are kept and then reported, and messenger events come in through
 * StringMessage. Signing in is a chain in which each answer starts the next step: a successful
 * login asks for the local user, the user's picture address leads to the request for friends, and
 * the end of the app friends triggers the request for server information. Both friend lists fill
 * the same currentFriend, so they must arrive one after the other and not mixed.
 */
#include "host/kakao.h"

#include "engine/base/log.h"
#include "host/error_log.h"
#include "host/host_class.h"
#include "host/jni_kakao.h"
#include "host/picture_sprites.h"
#include "host/qx_web_view.h"
#include "soap/requests.h"
#include "state/dao.h"
#include "state/network/brisk.h"
#include "state/util/text.h"

namespace jolvak {
namespace {

namespace log = engine::log;

enum class MessengerEvent { Login = 1, LocalUser = 4, Friends = 5, AppFriends = 6, MessageResult = 7 };
enum LoginCode { LoginSucceeded = 1, LoginFailed = 2 };
enum ListCode { ListStart = 3, ListField = 4, ListEnd = 5 };
// Where the field travels depends on the event: for the local user it is the code itself, while
// for the friend lists the code is ListField and the payload names the field.
enum UserField { UserId = 100, UserNickName = 101, UserImageUrl = 102 };

constexpr item::Range kMessageFailures{200, 202};

CJni_kakao& java() {
    return *CJni_kakao::pcJni_kakao();
}

void logMessageResult(int code, const std::string& text) {
    if (!kMessageFailures.contains(code))
        return;
    // Numbers the failures from 1: code 200 is logged as 1, code 201 as 2.
    const int number = code - kMessageFailures.first + 1;
    log::debug("fail {}", number);
    log::debug("msg{} = {}", number, text);
}

} // namespace

// Its constructor runs during static initialization and registers it with the bridge, before the
// host has reported anything.
CKakao gcKakao;

CKakao::CKakao() {
    InitKakao();
}

CKakao::~CKakao() {
    FreeKakao();
}

void CKakao::InitKakao() {
    // Must exist before the first friend field arrives, since takeFriendField writes straight into
    // it.
    currentFriend = engine::makeRef<KakaoDTO>();
    java().SetKBase(this);
}

void CKakao::basecallAuth() {
    // The handler is optional; with none set, the call has no effect.
    if (requests.authenticate)
        requests.authenticate();
}

void CKakao::getNetworkCheck(bool connected) {
    Brisk::_Set_NetWork(connected);
}

void CKakao::basePurchaseComplete(Text item, Text purchaseId) {
    log::debug("purchase id = {}", masked(purchaseId));
    // Added unsigned, so that no text of the store's can overflow it.
    const unsigned itemCode = static_cast<unsigned>(toInt(item)) + item::Gold;
    // Kept before anything is sent: it has been paid for, and the game may end at any moment from here on. The store
    // tells of it again at each start until it hears that the disk holds it; a second telling is the same purchase.
    const StorePurchase purchase{static_cast<int>(itemCode), purchaseId};
    // Holds its own copy of the id, so it does not depend on the argument's text, however late it
    // runs.
    const auto tellStore = [id = std::string(purchaseId)] { QXWebView::create()->purchaseKept(id); };
    // The order matters: add stands first, so the purchase is kept even when no handler is set to
    // report it.
    if (PendingPurchases::getInstance().add(purchase, tellStore) && requests.reportPurchase)
        requests.reportPurchase(purchase);
}

void CKakao::setDeviceInfo(Text model, Text systemName, Text osVersion, Text languageCode, Text uniqueId) {
    log::debug("deviceModel:{}", model);
    log::debug("systemName:{}", systemName);
    log::debug("osVer:{}", osVersion);
    log::debug("languageCode:{}", languageCode);
    log::debug("unqID:{}", masked(uniqueId));
    Brisk::_Set_DeviceModel(model);
    Brisk::_Set_DeviceSystemName(systemName);
    Brisk::_Set_DeviceSystemVersion(osVersion);
    Brisk::_Set_GameVersion(osVersion); // the host reports no version of the game
    Brisk::_Set_DeviceLanguageCode(languageCode);
    // The title layer waits for this value before it sends its device check, so an empty id keeps
    // it waiting.
    Brisk::_Set_DeviceUid(uniqueId);
}

// The two ids are ignored and the result is always 0. An event number with no case, such as 2, is
// logged and then dropped.
int CKakao::StringMessage(Id, Id, int event, int code, Payload payload, Text text) {
    log::debug("nMessage : {}", event);
    switch (static_cast<MessengerEvent>(event)) {
    case MessengerEvent::Login: onLogin(code); break;
    case MessengerEvent::LocalUser: onLocalUser(code, text); break;
    case MessengerEvent::Friends: onFriends(code, payload, text); break;
    case MessengerEvent::AppFriends: onAppFriends(code, payload, text); break;
    case MessengerEvent::MessageResult: logMessageResult(code, text); break;
    }
    return 0;
}

void CKakao::onLogin(int code) {
    if (code != LoginSucceeded && code != LoginFailed)
        return;
    log::debug("카톡로그인");
    log::debug("{}", code == LoginSucceeded ? "카톡로그인 성공" : "카톡로그인 실패");
    if (code == LoginSucceeded)
        Kakao_LocalUser();
}

void CKakao::onLocalUser(int code, Text text) {
    DAO& dao = *DAO::getInstance();
    if (code == UserId) {
        dao.setKakaoMyID(text);
    } else if (code == UserNickName) {
        dao.setKakaoMyNick(text);
    } else if (code == UserImageUrl) {
        dao.setKakaoMyImageUrl(text);
        // The picture is requested under the id that the DAO holds, so UserId has to arrive before
        // UserImageUrl.
        httpImgLoad::create()->initSendWithURL(text, dao.getKakaoMyData()->kakaoId);
        Kakao_Friend();
    }
}

void CKakao::onFriends(int code, Payload payload, Text text) {
    DAO& dao = *DAO::getInstance();
    if (code == ListStart) {
        log::debug("KAKAO_TYPE_FRIEND START");
        // Empties the list first, so that friends from an earlier answer do not stay in it.
        dao.resetKakaoFriendArray();
    } else if (code == ListField && takeFriendField(payload, text)) {
        // Has to come before finishFriend, which swaps currentFriend for an empty record.
        dao.addKakaoFriendArray(currentFriend);
        log::debug("kakaofriends");
        finishFriend();
    } else if (code == ListEnd) {
        log::debug("KAKAO_TYPE_FRIEND END");
    }
}

void CKakao::onAppFriends(int code, Payload payload, Text text) {
    DAO& dao = *DAO::getInstance();
    if (code == ListStart) {
        log::debug("appfriends START");
        dao.messenger.kakaoAppFriendDict.clear();
    } else if (code == ListField && takeFriendField(payload, text)) {
        dao.addKakaoAppFriendArray(currentFriend);
        // Keyed by id, so the id must have arrived before the picture address that completes the
        // record.
        dao.messenger.kakaoAppFriendDict.set(currentFriend->kakaoId, currentFriend);
        log::debug("appfriends");
        finishFriend();
    } else if (code == ListEnd) {
        log::debug("KAKAO_TYPE_APPFRIEND END");
        // Sent at the end of the list, even if the list held no one.
        SoapRequests::Send_ServerInfo();
    }
}

// Fills one field of the record and returns true once the record is complete. The picture address
// decides that, so the host must send it last for each person: fields 100, 101 and 102 give false,
// false and true. An unknown field is ignored.
bool CKakao::takeFriendField(Payload field, Text text) {
    switch (field.value()) {
    case UserId: currentFriend->kakaoId = text; return false;
    case UserNickName: currentFriend->nickName = text; return false;
    case UserImageUrl: currentFriend->imageUrl = text; return true;
    default: return false;
    }
}

void CKakao::finishFriend() {
    // Takes the finished record out and puts a new one in its place, so that the next person's
    // fields do not go into the friend just handed to the DAO.
    const engine::Ref<KakaoDTO> user = std::exchange(currentFriend, KakaoDTO::create());
    log::debug("KakaoID:{}, KakaoNickName:{}, ImgURL:{} ", user->kakaoId, user->nickName, user->imageUrl);
    httpImgLoad::create()->initSendWithURL(user->imageUrl, user->kakaoId);
}

void CKakao::Kakao_Login() {
    java().Kakao_Login(kJNIPakageName);
}

void CKakao::Kakao_Logout() {
    java().Kakao_Logout(kJNIPakageName);
}

void CKakao::Kakao_UnRegister() {
    java().Kakao_UnRegister(kJNIPakageName);
}

void CKakao::Kakao_LocalUser() {
    java().Kakao_LocalUser(kJNIPakageName);
}

void CKakao::Kakao_Friend() {
    java().Kakao_Friend(kJNIPakageName);
}

void CKakao::Kakao_Check() {
    java().Kakao_Check(kJNIPakageName);
}

void CKakao::Kakao_ExcuteUri() {
    java().Kakao_ExcuteUri(kJNIPakageName);
}

void CKakao::AdPopcon_Offwall() {
    java().AdPopcon_Offwall(kJNIPakageName);
}

void CKakao::Kakao_PostStory(Text story) {
    java().Kakao_PostStory(kJNIPakageName, story);
}

void CKakao::Kakao_Message(Text friendId, Text message, Text extra) {
    java().Kakao_Message(kJNIPakageName, friendId, message, extra);
}

void CKakao::Kakao_LinkMessage(bool link, Text a, Text b, Text c, Text d, Text e, Text f) {
    // Without a link the host's method takes five texts, and c is left out: a, b, d, e, f.
    if (link)
        java().Kakao_LinkMessage(kJNIPakageName, a, b, c, d, e, f);
    else
        java().Kakao_InviteLinkMessage(kJNIPakageName, a, b, d, e, f);
}

// Empty if no VM is set or the host gives no id.
std::string CKakao::GetDeviceID() {
    return java().GetDeviceID(kJNIPakageName);
}

} // namespace jolvak
