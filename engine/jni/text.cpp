/*
 * Converts through Java's own String.getBytes and String constructor with the charset named, which
 * gives standard UTF-8 both ways. A LocalFrame in each function releases the temporary references.
 */
#include "engine/jni/text.h"

#include "engine/jni/local_frame.h"

namespace engine::jni {

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const LocalFrame frame(env);
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8")));
    // Asked before the array is touched, since `bytes` holds nothing usable after an exception.
    if (frame.threw())
        return {};
    const jsize size = env->GetArrayLength(bytes);
    std::string result(static_cast<std::size_t>(size), '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    LocalFrame frame(env);
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    if (frame.threw())
        return nullptr;
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass stringClass = env->FindClass("java/lang/String");
    const jmethodID fromBytes = env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    // The string is created inside the frame, so close has to carry it out; popping the frame
    // would otherwise release it.
    return static_cast<jstring>(frame.close(env->NewObject(stringClass, fromBytes, bytes, env->NewStringUTF("UTF-8"))));
}

} // namespace engine::jni
