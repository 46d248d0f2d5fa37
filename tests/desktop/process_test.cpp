// What the tests and the bench start ends with them, whether they end well or die.
#include "tests/support/process.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

/// A program that ignores SIGTERM, as a stuck JVM does, and has started another that ignores it too.
constexpr std::string_view kStubborn = "trap '' TERM; sleep 600 & exec sleep 600";

bool isGone(pid_t group, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!rig::groupMembers(group).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(50ms);
    return rig::groupMembers(group).empty();
}

/// Until both are running.
void awaitBoth(const rig::Process& stubborn) {
    while (stubborn.members().size() < 2)
        std::this_thread::sleep_for(10ms);
}

TEST(Process, EndsItsWholeGroupWithItselfEvenWhereSigtermIsIgnored) {
    pid_t group = 0;
    {
        rig::Process stubborn{std::string(kStubborn)};
        group = stubborn.pid();
        awaitBoth(stubborn);
        EXPECT_THAT(stubborn.members(), SizeIs(2));
    }
    EXPECT_TRUE(isGone(group, 0ms));
}

TEST(Process, EndsItsWholeGroupWhenItsOwnerIsKilled) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    const pid_t owner = fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        rig::Process stubborn{std::string(kStubborn)};
        awaitBoth(stubborn);
        const pid_t group = stubborn.pid();
        [[maybe_unused]] const ssize_t written = write(ends[1], &group, sizeof group);
        for (;;)
            pause();
    }
    close(ends[1]);
    pid_t group = 0;
    ASSERT_EQ(read(ends[0], &group, sizeof group), static_cast<ssize_t>(sizeof group));
    close(ends[0]);

    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);
    EXPECT_FALSE(isGone(group, 1s)) << "the grace was not given";
    EXPECT_TRUE(isGone(group, rig::Process::kGrace + 60s)) << "ended soon after the grace, however busy the machine";
    kill(-group, SIGKILL); // should the guard have failed
}

TEST(Process, TellsHowItEnded) {
    rig::Process quick("exit 3");
    EXPECT_EQ(quick.wait(10s), 3);
    EXPECT_THAT(quick.members(), IsEmpty());
    rig::Process slow("exec sleep 600");
    EXPECT_EQ(slow.wait(100ms), std::nullopt);
}

/// Counted without /proc, which a process that has changed its user may not read.
int openDescriptors() {
    int count = 0;
    for (int descriptor = 0; descriptor < 1024; ++descriptor)
        count += fcntl(descriptor, F_GETFD) != -1;
    return count;
}

TEST(Process, ThatCannotStartLeavesNoDescriptorOpen) {
    // No process more is allowed to the user. Root is held to no such limit, so the test becomes nobody first.
    const auto failToStart = [] {
        constexpr uid_t kNobody = 65534;
        const rlimit none{0, 0};
        if ((getuid() == 0 && setresuid(kNobody, kNobody, kNobody) != 0) || setrlimit(RLIMIT_NPROC, &none) != 0)
            _exit(2);
        const int before = openDescriptors();
        try {
            rig::Process never("true");
            _exit(3);
        } catch (const std::runtime_error&) {
            _exit(openDescriptors() == before ? 0 : 1);
        }
    };
    EXPECT_EXIT(failToStart(), testing::ExitedWithCode(0), "");
}

} // namespace
