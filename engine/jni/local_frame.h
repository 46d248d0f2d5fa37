// Tidies up after a stretch of JNI calls.
#pragma once

#include <jni.h>

#include <utility>

namespace engine::jni {

/// Releases the local references made while it lives, and leaves no Java exception pending.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* environment) : env(environment), open(env->PushLocalFrame(kCapacity) == JNI_OK) {
        threw();
    }
    ~LocalFrame() { close(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

    /// Whether the last call threw. The exception is cleared.
    bool threw() const {
        const bool pending = env->ExceptionCheck();
        env->ExceptionClear();
        return pending;
    }

    /// Ends the frame early, and carries one reference out of it.
    jobject close(jobject survivor) {
        threw();
        return std::exchange(open, false) ? env->PopLocalFrame(survivor) : survivor;
    }

private:
    static constexpr int kCapacity = 16;

    JNIEnv* env = nullptr;
    bool open = false;
};

} // namespace engine::jni
