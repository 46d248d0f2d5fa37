// The four functions that the host calls, on the rendering thread.
#include "engine/base/log.h"
#include "engine/jni/text.h"
#include "host/error_log.h"
#include "host/jni_kakao.h"

using engine::jni::toUtf8;
using jolvak::CJni_kakao;

extern "C" {

// The Java runtime finds these functions by their names, which are built from package, class and
// method. Renaming one of these on one side alone breaks the call, and the class has to stay the
// one in kJNIPakageName, through which calls go the other way.
JNIEXPORT void Java_com_vevozudevir_jolvakkakao_NewJolVak_callAuth(JNIEnv*, jclass) {
    CJni_kakao::pcJni_kakao()->vircallAuth();
}

JNIEXPORT void Java_com_vevozudevir_jolvakkakao_NewJolVak_purchaseComplete(JNIEnv* env, jclass, jstring item,
                                                                           jstring purchaseId) {
    CJni_kakao::pcJni_kakao()->virPurchaseComplete(toUtf8(env, item), toUtf8(env, purchaseId));
}

JNIEXPORT void Java_com_vevozudevir_jolvakkakao_NewJolVak_sendDeviceInfo(JNIEnv* env, jclass, jstring javaModel,
                                                                         jstring javaSystem, jstring javaVersion,
                                                                         jstring javaLanguage, jstring javaId) {
    // Converted here, so that the code past this point needs no env.
    const std::string model = toUtf8(env, javaModel);
    const std::string system = toUtf8(env, javaSystem);
    const std::string version = toUtf8(env, javaVersion);
    const std::string language = toUtf8(env, javaLanguage);
    const std::string id = toUtf8(env, javaId);
    // Only the id is masked: the log shows eight asterisks, or nothing if it is empty.
    engine::log::debug("Java_com_vevozudevir_jolvakkakao_NewJolVak_DeviveInfo = {}, {}, {}, {}, {}", model, system,
                       version, language, jolvak::masked(id));
    // Five texts of one type: the compiler would not notice if two of them were swapped.
    CJni_kakao::pcJni_kakao()->SendDDeviceInfo(model, system, version, language, id);
}

JNIEXPORT void Java_com_vevozudevir_jolvakkakao_NewJolVak_networkCheck(JNIEnv*, jclass, jboolean connected) {
    engine::log::debug("Java_com_vevozudevir_jolvakkakao_NewJolVak_networkCheck");
    CJni_kakao::pcJni_kakao()->getNetwork(connected);
}

} // extern "C"
