// The file worker in a forked copy of the process, as the kill tests and the soak make one.
#include "engine/platform/file_worker.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(FileWorker, AForkedCopyDoesItsJobsWhileTheParentsThreadWaits) {
    // The parent's thread waits for work, as it does between a game's writes.
    for (int round = 0; round < 3; ++round) {
        fileWorker().run([] { return true; }, {});
        fileWorker().waitUntilDone();
        fileWorker().deliver();
    }
    for (int copy = 0; copy < 20; ++copy) {
        const pid_t child = fork();
        if (child == 0) {
            bool isDone = false;
            for (int job = 0; job < 3; ++job)
                fileWorker().run([] { return true; }, [&](bool) { isDone = true; });
            fileWorker().waitUntilDone();
            fileWorker().deliver();
            _exit(isDone ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "copy " << copy;
    }
}

} // namespace
} // namespace engine
