/*
 * Starts the game once the engine reports a finished launch, and halts and wakes it as the app
 * leaves and regains the foreground. Launch hands over the Java VM and settles the design
 * resolution before the title scene is built. The two foreground handlers mirror each other,
 * except that going to the background also flushes the settings.
 */
#include "app/app_delegate.h"

#include "app/screen_profile.h"
#include "engine/base/director.h"
#include "engine/base/log.h"
#include "engine/platform/audio.h"
#include "engine/platform/files.h"
#include "engine/platform/message_box.h"
#include "engine/platform/settings.h"
#include "host/jni_kakao.h"
#include "ui/text/fonts.h"

#include <algorithm>

namespace jolvak {
namespace {

void fitToWindow() {
    const engine::Size window = engine::director().getFrameSize();
    const auto [shorter, longer] = std::minmax(window.width, window.height);
    engine::log::debug("actualWidth:{:f}, actualHeight:{:f}", longer, shorter);
    engine::log::debug("getWinSizeInPixels:{:f}, getWinSizeInPixels:{:f}", window.width, window.height);

    const tagResource& profile = screenProfileFor(window);
    engine::files::setResolutionDirectories({std::string(profile.directory)});
    engine::director().setDesignResolutionSize(profile.designSize);
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    CJni_kakao::pcJni_kakao()->SetJavaVM(engine::java::vm());
    fitToWindow();
    engine::director().setAnimationInterval(1.0f / 60);
    engine::setMessageBoxFont(font::kText);
    scenes.toTitle();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::director().stopAnimation();
    engine::director().pause();
    // Android may kill a process in the background without another call, so settings still in
    // memory have to be written out now.
    engine::settings().flush();
    engine::audio::pauseMusic();
    engine::audio::pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::director().startAnimation();
    engine::director().resume();
    engine::audio::resumeMusic();
    engine::audio::resumeAllEffects();
}

} // namespace jolvak
