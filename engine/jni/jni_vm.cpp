// The real Java virtual machine behind the Java helper, and the load hook that installs it.
#include "engine/base/log.h"
#include "engine/jni/local_frame.h"
#include "engine/jni/text.h"
#include "engine/platform/java.h"

#include <vector>

namespace engine::jni {
namespace {

// Asked of GetEnv and returned from the load hook, so that both name the same version.
constexpr jint kVersion = JNI_VERSION_1_4;

/// One call into Java: to a static method, or to a method of `object`.
class Invocation {
public:
    explicit Invocation(JNIEnv* environment) : env(environment), frame(environment) {}

    // May run twice on one Invocation: callOn looks up the getter, then the method on the object
    // it returned, and the second lookup replaces the first.
    bool find(const java::Method& wanted, jobject on = nullptr) {
        name = wanted.name;
        object = on;
        returnsNothing = std::string_view(wanted.signature).ends_with(")V");
        owner = env->FindClass(wanted.className);
        // A class that is not found leaves an exception, which must be cleared before further JNI
        // calls. An object of another class is refused, since a method ID only fits instances of
        // the class it was looked up in.
        if (frame.threw() || (object && !env->IsInstanceOf(object, owner)))
            return false;
        method = object ? env->GetMethodID(owner, name, wanted.signature)
                        : env->GetStaticMethodID(owner, name, wanted.signature);
        return !frame.threw();
    }

    /// Null when the method returns nothing or throws.
    jobject invoke(std::span<const std::string> texts) {
        std::vector<jvalue> arguments;
        for (const std::string& text : texts)
            arguments.push_back({.l = toJava(env, text)});

        jobject result = nullptr;
        // Whatever is not void is called as returning an object, so a method that returns a
        // primitive does not fit here.
        if (returnsNothing && object)
            env->CallVoidMethodA(object, method, arguments.data());
        else if (returnsNothing)
            env->CallStaticVoidMethodA(owner, method, arguments.data());
        else if (object)
            result = env->CallObjectMethodA(object, method, arguments.data());
        else
            result = env->CallStaticObjectMethodA(owner, method, arguments.data());

        if (!frame.threw())
            return result;
        log::error("The host's {} threw an exception", name);
        return nullptr;
    }

    java::Result textResult(std::span<const std::string> texts) {
        const auto text = static_cast<jstring>(invoke(texts));
        // True says that the method was found and called. A void method, a null return and an
        // exception all leave the text absent.
        return {true, text ? std::optional(toUtf8(env, text)) : std::nullopt};
    }

private:
    JNIEnv* env = nullptr;
    LocalFrame frame;
    const char* name = "";
    jclass owner = nullptr;
    jobject object = nullptr;
    jmethodID method = nullptr;
    bool returnsNothing = false;
};

class JniVm : public java::Vm {
public:
    explicit JniVm(JavaVM* machine) : vm(machine) {}

    java::Result callStatic(const java::Method& method, std::span<const std::string> arguments) override {
        JNIEnv* env = environment();
        if (!env)
            return {};
        Invocation call(env);
        return call.find(method) ? call.textResult(arguments) : java::Result{};
    }

    java::Result callOn(const java::Method& getter, const java::Method& method,
                        std::span<const std::string> arguments) override {
        JNIEnv* env = environment();
        if (!env)
            return {};
        Invocation call(env);
        const jobject object = call.find(getter) ? call.invoke({}) : nullptr;
        // The getter's object is a local reference in the frame of `call`, so it stays valid
        // through the second lookup and call. A getter that is not found, throws or returns null
        // gives the empty result.
        return object && call.find(method, object) ? call.textResult(arguments) : java::Result{};
    }

private:
    /// Null on a thread that Java does not know.
    JNIEnv* environment() const {
        // Asked for on every call, because a JNIEnv belongs to one thread.
        void* env = nullptr;
        return vm->GetEnv(&env, kVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
    }

    JavaVM* vm = nullptr;
};

} // namespace
} // namespace engine::jni

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    // Static, so that the pointer handed to setVm stays valid after the hook returns.
    static engine::jni::JniVm vm(machine);
    engine::java::setVm(&vm);
    return engine::jni::kVersion;
}
