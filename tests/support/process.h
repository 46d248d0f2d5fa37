// A program that the tests or the bench start, and that never outlives them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace rig {

struct ProcessStatus {
    pid_t id = 0;
    pid_t group = 0;
};

/// Nothing once it has ended, as a zombie too.
std::optional<ProcessStatus> statusOf(pid_t process);
/// What of a process group is running.
std::vector<pid_t> groupMembers(pid_t group);

/// A shell command in a process group of its own. The group is ended with this object and, since a guard process
/// watches the owner, also when the owner dies however it dies: SIGTERM to the whole group, then SIGKILL to what is
/// left after a grace (a JVM whose shutdown hook waits on a window that never opened ignores SIGTERM).
class Process {
public:
    /// What SIGTERM is given before SIGKILL follows.
    static constexpr std::chrono::seconds kGrace{8};

    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Also the id of its process group.
    pid_t pid() const { return id; }
    /// Nothing while it runs.
    std::optional<int> exitCode();
    /// Nothing if it still runs after `patience`.
    std::optional<int> wait(std::chrono::milliseconds patience);
    /// What of its group is running, itself included while it does.
    std::vector<pid_t> members() const;
    /// Whether anything that it started is still running.
    bool hasSurvivors() const { return !members().empty(); }

private:
    pid_t id = 0;
    std::optional<int> code;
    pid_t guard = 0;
    /// The guard waits for this end of a pipe to close, which happens when this object or its process ends.
    int tether = -1;
};

} // namespace rig
