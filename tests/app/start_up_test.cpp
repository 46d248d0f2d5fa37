/*
 * Checks the design size chosen for a window, and that going to the background saves the settings
 * and halts the scene until the game returns.
 */
#include "app/app_delegate.h"
#include "app/screen_profile.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "tests/support/stages/stage.h"

#include <gmock/gmock.h>

namespace {

using namespace jolvak;

TEST(ScreenProfile, EachWindowGetsItsDesignWidth) {
    struct Case {
        engine::Size window;
        float designWidth;
    };
    // clang-format off
    const Case cases[] = {
        // By the longer side alone.
        {{480, 272}, 960}, {{960, 540}, 960}, {{1136, 640}, 1136}, {{1024, 600}, 960}, {{2048, 1080}, 960},
        {{800, 600}, 1066}, {{480, 800}, 1066},
        // By both sides.
        {{1184, 720}, 1063}, {{1280, 720}, 1137}, {{1280, 736}, 1066}, {{1280, 800}, 1024}, {{1280, 801}, 960},
        {{1776, 1080}, 1095}, {{1920, 1200}, 1137}, {{2560, 1600}, 1137},
        // By shape, where no rule holds.
        {{1366, 768}, 1137}, {{1600, 900}, 1137}, {{854, 480}, 1137}, {{1440, 900}, 1024}, {{1280, 1024}, 960},
    };
    // clang-format on
    for (const auto& [window, designWidth] : cases) {
        // The height is 640 in each case and only the width varies. It can follow the window's
        // shape, as 640 * 1280 / 800 = 1024 does, but one more row of pixels, 1280 x 801, already
        // falls to 960.
        const engine::Size design = screenProfileFor(window).designSize;
        EXPECT_EQ(std::pair(design.width, design.height), std::pair(designWidth, 640.0f))
            << window.width << " x " << window.height;
    }
}

TEST(AppLifecycle, TheBackgroundSavesTheSettingsAndStopsTheScene) {
    rig::Stage stage;
    AppDelegate application;
    bool fired = false;
    stage.scene().runAfter(0.5f, [&] { fired = true; });
    engine::settings().setString("unsaved", "kept");

    application.applicationDidEnterBackground();
    // Twice the timer's delay, so a scene that still ran would have fired it.
    stage.run(1);
    EXPECT_FALSE(fired);
    // Read from the disk, because the settings in memory would hold the value even if nothing had
    // been saved.
    EXPECT_THAT(engine::files::read(stage.dataFolder() / engine::Settings::kFileName).value_or(""),
                testing::HasSubstr("kept"));

    application.applicationWillEnterForeground();
    stage.run(1);
    EXPECT_TRUE(fired);
}

} // namespace
