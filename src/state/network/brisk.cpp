/*
 * Holds the networking layer's values in one global struct that the getters and setters read and
 * write directly, without checks or locks. Five account texts and the server IP fall back to the
 * settings until a setter gives them a value; the other fields start from fixed defaults. The
 * request number is not kept here but in request_counter, to which the server-count functions and
 * reset() pass on. Texts are returned as copies, so a later set does not change one already
 * fetched.
 */
#include "state/network/brisk.h"

#include "engine/base/clock.h"
#include "engine/platform/settings.h"
#include "state/network/request_counter.h"
#include "state/setting_keys.h"
#include "state/util/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace jolvak::Brisk {
namespace {

/// A text that follows a setting until it is set. The host may call in before the settings are loaded.
struct Configured {
    // Asks the settings on each call and keeps nothing, so a setting that is loaded or changed
    // later shows up as long as no value was set.
    std::string get() const { return value ? *value : engine::settings().getString(key, fallback); }

    // Views, not copies: the texts behind key and fallback must outlive the struct.
    std::string_view key;
    std::string_view fallback;
    // Empty optional means not set. An empty text that was set counts as a value and hides the
    // setting.
    std::optional<std::string> value;
};

// The initializers here are the state of a new process. reset() and _Get_DefaultSecretKey() both
// build a fresh Globals from them, so a new field needs its starting value here.
struct Globals {
    Configured g_szGameID{setting::kDefaultGameID, "100000001"};
    Configured g_szLoginID{setting::kDefaultLoginID, "582914736058291"};
    Configured g_szLoginPW{setting::kDefaultLoginPW, "582914736058291"};
    Configured g_szLoginImageUrl{setting::kDefaultLoginImageUrl, ""};
    Configured g_szSecretKey{setting::kSecretKey, "mintra8263HXQPAZ"};
    std::string g_szAuthID;
    std::string g_szNickName;

    std::string g_szDeviceModel;
    std::string g_szDeviceSystemName;
    std::string g_szDeviceSystemVersion;
    std::string g_szDeviceLanguageCode;
    std::string g_szDeviceUid;
    // A text in spite of its prefix; the numeric version is g_nClientVersion.
    std::string g_nGameVersion;
    bool g_netWork = false;

    int g_nAmulTime = 0;
    int rankNum = 0;

    Configured g_szServerIP{setting::kServerIP, "127.0.0.1"};
    int g_nPort = 8080;
    // Either set whole or put together by _Send_ServerConnect. It is not derived from g_szServerIP
    // and g_nPort, and changing those leaves it as it is.
    std::string g_szServerUrl;
    int g_nSecretType = 0;
    std::string g_szClientVersion;
    int g_nClientVersion = 0;
    std::string g_szGameDownUrl;
    bool g_bLoadingStart = false;
    bool g_bLoginID_RecvFlag = false;
    bool g_bFaceBookLogin = false;
    int g_nLanguageType = 0;
    int g_lServerTime = 0;
    int g_nServerTimeYear = 0;
    int g_nServerTimeMonth = 0;
    int g_nServerTimeDay = 0;
    int g_nServerTimeHour = 0;
    int g_nServerTimeMin = 0;
    int g_lTimeServerClear = 0;

    // A reading of __timeGetTime(), so wrapped milliseconds that can be negative.
    int g_lTimeServerClear_Start = 0;
};

// Construction stores only keys and fallbacks and does not touch the settings, which may not be
// loaded yet at that point.
Globals globals;

} // namespace

// clang-format off
std::string _Get_GameID() { return globals.g_szGameID.get(); }
// Copies the text, so the view need only last for the call. From here on the setting is ignored
// until reset().
void _Set_GameID(std::string_view text) { globals.g_szGameID.value = text; }

std::string _Get_LoginID() { return globals.g_szLoginID.get(); }
void _Set_LoginID(std::string_view text) { globals.g_szLoginID.value = text; }

std::string _Get_LoginPW() { return globals.g_szLoginPW.get(); }
void _Set_LoginPW(std::string_view text) { globals.g_szLoginPW.value = text; }

std::string _Get_LoginImageUrl() { return globals.g_szLoginImageUrl.get(); }
void _Set_LoginImageUrl(std::string_view text) { globals.g_szLoginImageUrl.value = text; }

std::string _Get_SecretKey() { return globals.g_szSecretKey.get(); }
void _Set_SecretKey(std::string_view text) { globals.g_szSecretKey.value = text; }

std::string _Get_AuthID() { return globals.g_szAuthID; }
void _Set_AuthID(std::string_view text) { globals.g_szAuthID = text; }

std::string _Get_NickName() { return globals.g_szNickName; }
void _Set_NickName(std::string_view text) { globals.g_szNickName = text; }

std::string _Get_DeviceModel() { return globals.g_szDeviceModel; }
void _Set_DeviceModel(std::string_view text) { globals.g_szDeviceModel = text; }

std::string _Get_DeviceSystemName() { return globals.g_szDeviceSystemName; }
void _Set_DeviceSystemName(std::string_view text) { globals.g_szDeviceSystemName = text; }

std::string _Get_DeviceSystemVersion() { return globals.g_szDeviceSystemVersion; }
void _Set_DeviceSystemVersion(std::string_view text) { globals.g_szDeviceSystemVersion = text; }

std::string _Get_DeviceLanguageCode() { return globals.g_szDeviceLanguageCode; }
void _Set_DeviceLanguageCode(std::string_view text) { globals.g_szDeviceLanguageCode = text; }

std::string _Get_DeviceUid() { return globals.g_szDeviceUid; }
void _Set_DeviceUid(std::string_view text) { globals.g_szDeviceUid = text; }

std::string _Get_GameVersion() { return globals.g_nGameVersion; }
void _Set_GameVersion(std::string_view text) { globals.g_nGameVersion = text; }

bool _Get_NetWork() { return globals.g_netWork; }
bool _Set_NetWork(bool value) { return globals.g_netWork = value; }

int _Get_AmulDefaultTime() { return globals.g_nAmulTime; }
int _Set_AmulDefaultTime(int value) { return globals.g_nAmulTime = value; }

int _Get_MyRankNum() { return globals.rankNum; }
int _Set_MyRankNum(int value) { return globals.rankNum = value; }

std::string _Get_ServerIP() { return globals.g_szServerIP.get(); }
void _Set_ServerIP(std::string_view text) { globals.g_szServerIP.value = text; }

int _Get_ServerPort() { return globals.g_nPort; }
int _Set_ServerPort(int value) { return globals.g_nPort = value; }

std::string _Get_ServerUrl() { return globals.g_szServerUrl; }
void _Set_ServerUrl(std::string_view text) { globals.g_szServerUrl = text; }

int _Get_SecretType() { return globals.g_nSecretType; }
int _Set_SecretType(int value) { return globals.g_nSecretType = value; }

std::string _Get_ClientVersion() { return globals.g_szClientVersion; }
void _Set_ClientVersion(std::string_view text) { globals.g_szClientVersion = text; }

int _Get_Version() { return globals.g_nClientVersion; }
int _Set_Version(int value) { return globals.g_nClientVersion = value; }

std::string _Get_GameDownUrl() { return globals.g_szGameDownUrl; }
void _Set_GameDownUrl(std::string_view text) { globals.g_szGameDownUrl = text; }

bool _Get_LoadingStart() { return globals.g_bLoadingStart; }
bool _Set_LoadingStart(bool value) { return globals.g_bLoadingStart = value; }

bool _Get_LoginID_RecvFlag() { return globals.g_bLoginID_RecvFlag; }
bool _Set_LoginID_RecvFlag(bool value) { return globals.g_bLoginID_RecvFlag = value; }

bool _Get_FaceBookLogin() { return globals.g_bFaceBookLogin; }
bool _Set_FaceBookLogin(bool value) { return globals.g_bFaceBookLogin = value; }

int __Get_LanguageType() { return globals.g_nLanguageType; }
int __Set_LanguageType(int value) { return globals.g_nLanguageType = value; }

int __Get_ServerTime() { return globals.g_lServerTime; }
int __Set_ServerTime(int value) { return globals.g_lServerTime = value; }

// The date parts are stored one by one. Setting the server time does not update them, nor the
// other way round.
int __Get_Server_Time_Year() { return globals.g_nServerTimeYear; }
int __Set_Server_Time_Year(int value) { return globals.g_nServerTimeYear = value; }

int __Get_Server_Time_Month() { return globals.g_nServerTimeMonth; }
int __Set_Server_Time_Month(int value) { return globals.g_nServerTimeMonth = value; }

int __Get_Server_Time_Day() { return globals.g_nServerTimeDay; }
int __Set_Server_Time_Day(int value) { return globals.g_nServerTimeDay = value; }

int __Get_Server_Time_Hour() { return globals.g_nServerTimeHour; }
int __Set_Server_Time_Hour(int value) { return globals.g_nServerTimeHour = value; }

int __Get_Server_Time_Min() { return globals.g_nServerTimeMin; }
int __Set_Server_Time_Min(int value) { return globals.g_nServerTimeMin = value; }

int __Get_TimerServerClear() { return globals.g_lTimeServerClear; }
int __Set_TimerServerClear(int value) { return globals.g_lTimeServerClear = value; }

int __Get_TimeServerClear_Start() { return globals.g_lTimeServerClear_Start; }
// Takes no value: it stamps the current clock and returns the stamp.
int __Set_TimeServerClear_Start() { return globals.g_lTimeServerClear_Start = __timeGetTime(); }
// clang-format on

std::string _Get_DefaultSecretKey() {
    // A fresh Globals has no key set, so this gives the setting or its fallback even after
    // _Set_SecretKey has replaced the key in use.
    return Globals().g_szSecretKey.get();
}

void _Send_ServerConnect(std::string_view host, int port) {
    // Opens no connection, only stores the address. The host goes in as it stands, so it must come
    // without a scheme or port.
    globals.g_szServerUrl = fmt::format("http://{}:{}", host, port);
    // Drops any secret type chosen before; a caller that wants another one must set it after this
    // call.
    globals.g_nSecretType = 0;
}

int _Get_ServerCount() {
    // Two calls give two numbers, so a caller that needs the same one again must keep the result.
    // A number comes back even when its block could not be stored; request_counter::isNextKept()
    // tells beforehand.
    return request_counter::next();
}

int _Set_ServerCount(int value) {
    // With 41 this stores and returns 42, and the next _Get_ServerCount() gives 43. The largest
    // int goes to 1, as in request_counter::next(), because adding one would overflow.
    const int next = value == std::numeric_limits<int>::max() ? 1 : value + 1;
    request_counter::set(next);
    return next;
}

int __timeGetTime() {
    // Going through 32 unsigned bits keeps the low part of the clock: 3,000,000,000 ms comes out
    // as -1,294,967,296. The value repeats after about 49.7 days, so a later reading can be
    // smaller than an earlier one.
    return static_cast<int>(static_cast<std::uint32_t>(engine::clock::nowMillis()));
}

std::string __IntToString(int value) {
    return _IntToString(value);
}

void reset() {
    // Also forgets the texts that were set, so the configured ones follow the settings again.
    globals = {};
    // Clears only the counter's memory, not its file. If 41 was the last number and the block up
    // to 141 is stored, the next one is at least 142.
    request_counter::reset();
}

} // namespace jolvak::Brisk
