// The worker that writes files beside the main thread, in a forked copy of the process.
#include "engine/platform/file_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

// As the kill soak's player is made: a copy of a process whose worker has done some work and waits for more.
TEST(FileWorker, AForkedCopyDoesTheJobsThatItGivesWhileTheParentsThreadWaitsForMore) {
    fileWorker().run([] { return true; }, {});
    fileWorker().waitUntilDone();
    fileWorker().deliver();
    // Time for the parent's thread to wait again; the copy must do its jobs whether or not it has.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EXIT(
        {
            bool isDone = false;
            fileWorker().run([] { return true; }, [&](bool result) { isDone = result; });
            fileWorker().waitUntilDone();
            fileWorker().deliver();
            std::_Exit(isDone ? 7 : 1);
        },
        testing::ExitedWithCode(7), "");
}

} // namespace
} // namespace engine
