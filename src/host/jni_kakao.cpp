/*
 * Turns a method name and its texts into a static call on the host's Java class; until a VM is
 * set, calls do nothing or return an empty text.
 */
#include "host/jni_kakao.h"

namespace jolvak {

CJni_kakao* CJni_kakao::pcJni_kakao() {
    // Created on first use, because the constructor of the global gcKakao asks for it during
    // static initialization.
    static CJni_kakao instance;
    return &instance;
}

std::string CJni_kakao::GetDeviceID(const char* host) {
    if (!m_pJavaVM)
        return {};
    return m_pJavaVM->callStatic({host, "GetDeviceID", "()Ljava/lang/String;"}, {}).text.value_or("");
}

void CJni_kakao::call(const char* host, const char* method, std::initializer_list<std::string> arguments) {
    if (!m_pJavaVM)
        return;
    // Two arguments give "(Ljava/lang/String;Ljava/lang/String;)V", so the Java method must take
    // exactly that many strings and return void.
    std::string signature = "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        signature += "Ljava/lang/String;";
    signature += ")V";
    m_pJavaVM->callStatic({host, method, signature.c_str()}, arguments);
}

} // namespace jolvak
