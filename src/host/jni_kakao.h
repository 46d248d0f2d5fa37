// The Java side of the host bridge: calls the host's static methods, and hands its events on to `gcKakao`.
#pragma once

#include "engine/platform/java.h"
#include "host/message_base.h"

namespace jolvak {

/// Every call names the host's class first. One that cannot reach the host does nothing.
class CJni_kakao : public CKBase {
public:
    static CJni_kakao* pcJni_kakao();

    void SetJavaVM(engine::java::Vm* vm) { m_pJavaVM = vm; }

    void Kakao_Login(const char* host) { call(host, "Kakao_Login"); }
    void Kakao_Logout(const char* host) { call(host, "Kakao_Logout"); }
    void Kakao_UnRegister(const char* host) { call(host, "Kakao_UnRegister"); }
    void Kakao_LocalUser(const char* host) { call(host, "Kakao_LocalUser"); }
    void Kakao_Friend(const char* host) { call(host, "Kakao_Friend"); }
    void Kakao_Check(const char* host) { call(host, "Kakao_Check"); }
    void Kakao_ExcuteUri(const char* host) { call(host, "Kakao_ExcuteUri"); }
    void AdPopcon_Offwall(const char* host) { call(host, "AdPopcon_Offwall"); }
    void Kakao_PostStory(const char* host, Text story) { call(host, "Kakao_PostStory", {story}); }
    void Kakao_Message(const char* host, Text a, Text b, Text c) { call(host, "Kakao_Message", {a, b, c}); }
    void Kakao_LinkMessage(const char* host, Text a, Text b, Text c, Text d, Text e, Text f) {
        call(host, "Kakao_LinkMessage", {a, b, c, d, e, f});
    }
    void Kakao_InviteLinkMessage(const char* host, Text a, Text b, Text c, Text d, Text e) {
        call(host, "Kakao_InviteLinkMessage", {a, b, c, d, e});
    }

    /// Empty when the host gives none.
    std::string GetDeviceID(const char* host);

private:
    static void call(const char* host, const char* method, std::initializer_list<std::string> arguments = {});

    static inline engine::java::Vm* m_pJavaVM = nullptr;
};

} // namespace jolvak
