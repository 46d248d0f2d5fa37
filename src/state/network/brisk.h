// The process-wide values of the networking layer. Main thread only. Setting a number returns it.
#pragma once

#include <string>
#include <string_view>

namespace jolvak::Brisk {

// The account. Until they are set, the first five give what the settings hold.
std::string _Get_GameID();
void _Set_GameID(std::string_view text);
std::string _Get_LoginID();
void _Set_LoginID(std::string_view text);
std::string _Get_LoginPW();
void _Set_LoginPW(std::string_view text);
std::string _Get_LoginImageUrl();
void _Set_LoginImageUrl(std::string_view text);
std::string _Get_SecretKey();
void _Set_SecretKey(std::string_view text);
std::string _Get_AuthID();
void _Set_AuthID(std::string_view text);
std::string _Get_NickName();
void _Set_NickName(std::string_view text);

// The device and the build, as the host reports them.
std::string _Get_DeviceModel();
void _Set_DeviceModel(std::string_view text);
std::string _Get_DeviceSystemName();
void _Set_DeviceSystemName(std::string_view text);
std::string _Get_DeviceSystemVersion();
void _Set_DeviceSystemVersion(std::string_view text);
std::string _Get_DeviceLanguageCode();
void _Set_DeviceLanguageCode(std::string_view text);
std::string _Get_DeviceUid();
void _Set_DeviceUid(std::string_view text);
std::string _Get_GameVersion();
void _Set_GameVersion(std::string_view text);
bool _Get_NetWork();
bool _Set_NetWork(bool value);

// From the login replies: the seconds in which a charm grows back, and the player's place.
int _Get_AmulDefaultTime();
int _Set_AmulDefaultTime(int value);
int _Get_MyRankNum();
int _Set_MyRankNum(int value);

// The SOAP client's.
std::string _Get_DefaultSecretKey();
std::string _Get_ServerIP();
void _Set_ServerIP(std::string_view text);
int _Get_ServerPort();
int _Set_ServerPort(int value);
std::string _Get_ServerUrl();
void _Set_ServerUrl(std::string_view text);
int _Get_SecretType();
int _Set_SecretType(int value);
std::string _Get_ClientVersion();
void _Set_ClientVersion(std::string_view text);
int _Get_Version();
int _Set_Version(int value);
std::string _Get_GameDownUrl();
void _Set_GameDownUrl(std::string_view text);
bool _Get_LoadingStart();
bool _Set_LoadingStart(bool value);
bool _Get_LoginID_RecvFlag();
bool _Set_LoginID_RecvFlag(bool value);
bool _Get_FaceBookLogin();
bool _Set_FaceBookLogin(bool value);
int __Get_LanguageType();
int __Set_LanguageType(int value);
int __Get_ServerTime();
int __Set_ServerTime(int value);
int __Get_Server_Time_Year();
int __Set_Server_Time_Year(int value);
int __Get_Server_Time_Month();
int __Set_Server_Time_Month(int value);
int __Get_Server_Time_Day();
int __Set_Server_Time_Day(int value);
int __Get_Server_Time_Hour();
int __Set_Server_Time_Hour(int value);
int __Get_Server_Time_Min();
int __Set_Server_Time_Min(int value);
int __Get_TimerServerClear();
int __Set_TimerServerClear(int value);
int __Get_TimeServerClear_Start();
int __Set_TimeServerClear_Start();

/// Points the SOAP client at a server, with plain payloads.
void _Send_ServerConnect(std::string_view host, int port);

/// The request counter (`request_counter`): every read counts one up first, and a launch goes on past every number
/// that an earlier one may have sent, so that no two request codes or purchase keys of the account are the same.
int _Get_ServerCount();
/// Stores one more than `value`, as a read would.
int _Set_ServerCount(int value);

/// The clock in milliseconds, wrapped to 32 bits.
int __timeGetTime();
std::string __IntToString(int value);

/// Puts every value back to what a new process has.
void reset();

} // namespace jolvak::Brisk
