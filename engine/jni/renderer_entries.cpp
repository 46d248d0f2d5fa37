// The native methods of the Java class engine.Renderer, through which a host runs the engine on one thread.
#include "engine/base/director.h"
#include "engine/base/log.h"
#include "engine/jni/text.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "engine/platform/message_box.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"

#include <unistd.h>

#include <cstdio>

using namespace engine;

namespace {

// Both are empty before init and after shutDown. The application is created only once the window
// has opened.
std::unique_ptr<Window> window;
std::unique_ptr<Application> application;

} // namespace

extern "C" {

JNIEXPORT void Java_engine_Renderer_configure(JNIEnv* env, jclass, jstring resources, jstring data, jstring trusted,
                                              jboolean verbose) {
    log::setVerbose(verbose);
    files::setResourceDirectory(jni::toUtf8(env, resources));
    files::setWritableDirectory(jni::toUtf8(env, data));
    httpClient().setTrustedCertificates(jni::toUtf8(env, trusted));
    // Comes last, so that the directories are set by the time the settings load.
    settings().load();
}

JNIEXPORT void Java_engine_Renderer_setSetting(JNIEnv* env, jclass, jstring key, jstring value) {
    settings().setString(jni::toUtf8(env, key), jni::toUtf8(env, value));
}

// Returns null on success and otherwise the reason as text. With a window already open it only
// restores the device and keeps the existing application.
JNIEXPORT jstring Java_engine_Renderer_init(JNIEnv* env, jclass, jstring title, jint width, jint height) {
    if (window) {
        window->restoreDevice();
        return nullptr;
    }
    std::string error;
    window = Window::open({jni::toUtf8(env, title), width, height}, error);
    if (!window)
        return jni::toJava(env, error);
    application = createApplication();
    // Captures nothing and reads both globals whenever a box is shown, so the handler must be
    // removed before either is reset.
    setMessageBoxHandler([](const MessageBox& box) { return window->ask(box, *application); });
    return application->applicationDidFinishLaunching() ? nullptr : jni::toJava(env, "the game did not start");
}

JNIEXPORT jboolean Java_engine_Renderer_runFrame(JNIEnv*, jclass) {
    return window && window->runFrame(*application);
}

JNIEXPORT jboolean Java_engine_Renderer_ask(JNIEnv* env, jclass, jstring title, jstring text, jstring yes, jstring no) {
    MessageBox box{jni::toUtf8(env, title), jni::toUtf8(env, text), {jni::toUtf8(env, yes)}};
    if (no)
        box.buttons.push_back(jni::toUtf8(env, no));
    // Button 0 is `yes`; any other answer, such as -1 for a box that was closed, gives false.
    return showMessageBox(box) == 0;
}

JNIEXPORT void Java_engine_Renderer_postClose(JNIEnv*, jclass) {
    Window::postClose();
}

JNIEXPORT void Java_engine_Renderer_exitIfDisplayGone(JNIEnv*, jclass) {
    if (!Window::hasDisplayGone())
        return;
    // _exit runs no destructors or exit handlers and need not flush stdio, so buffered output is
    // written out first.
    std::fflush(nullptr);
    _exit(1);
}

JNIEXPORT void Java_engine_Renderer_shutDown(JNIEnv*, jclass) {
    // The handler goes first because it dereferences the window and the application. The director
    // and the settings finish while both still exist, and the application is destroyed before its
    // window.
    setMessageBoxHandler({});
    director().shutDown();
    settings().flush();
    application.reset();
    window.reset();
}

} // extern "C"
