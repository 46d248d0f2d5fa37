#include "tests/support/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace rig {
namespace {

using namespace std::chrono_literals;

/// The owner's terminal signals are not for the guard: it has to outlive the owner. It reads until the tether is
/// closed, ends the group, and exits when nothing of the group is left. The grace is counted on the clock, not in
/// turns of the loop, which a busy machine makes longer.
constexpr std::string_view kGuard = R"sh(trap '' INT TERM HUP QUIT
cat >/dev/null
kill -TERM -$0 2>/dev/null || exit 0
end=$(($(date +%s) + $1))
while [ "$(date +%s)" -lt "$end" ]; do
    sleep 0.1
    kill -0 -$0 2>/dev/null || exit 0
done
kill -KILL -$0 2>/dev/null
exit 0)sh";

/// `script` reads from `input`. Between fork and exec the child of a process with threads may not allocate.
pid_t startShell(std::string_view script, const std::vector<std::string>& arguments, int input) {
    std::vector<const char*> argv{"sh", "-c", script.data()};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a shell");
    if (child == 0) {
        dup2(input, STDIN_FILENO);
        execvp("sh", const_cast<char* const*>(argv.data()));
        _exit(EXIT_FAILURE);
    }
    return child;
}

/// Both ends close with it, however the constructor that made it leaves, but for one that was taken.
struct Pipe {
    Pipe() {
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
    }
    ~Pipe() {
        for (const int end : ends) {
            if (end >= 0)
                close(end);
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ends[2] = {-1, -1};
};

std::optional<ProcessStatus> statusOf(const std::filesystem::path& folder) {
    // Read at once, as the process may end meanwhile; its name is at most 16 bytes, so the line is far shorter.
    std::array<char, 1024> line{};
    const int file = open((folder / "stat").c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    const ssize_t length = read(file, line.data(), line.size() - 1);
    close(file);
    if (length <= 0)
        return {};
    const std::string stat(line.data(), static_cast<std::size_t>(length));
    // After the name, which may hold blanks and brackets: the state, the parent and the group.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos)
        return {};
    std::istringstream fields(stat.substr(nameEnd + 1));
    ProcessStatus status;
    char state = 0;
    pid_t parent = 0;
    if (!(fields >> state >> parent >> status.group) || state == 'Z')
        return {};
    status.id = std::stoi(stat);
    return status;
}

} // namespace

Process::Process(const std::string& command) {
    Pipe tetherPipe;
    id = fork();
    if (id < 0)
        throw std::runtime_error("cannot start " + command);
    // Both sides set the group, so that it exists whichever runs first.
    setpgid(id, id);
    if (id == 0) {
        execlp("sh", "sh", "-c", command.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    try {
        guard = startShell(kGuard, {std::to_string(id), std::to_string(kGrace.count())}, tetherPipe.ends[0]);
    } catch (...) {
        kill(-id, SIGKILL);
        waitpid(id, nullptr, 0);
        throw;
    }
    tether = std::exchange(tetherPipe.ends[1], -1);
}

Process::~Process() {
    close(tether);
    // The guard ends the group. Meanwhile the command is reaped here, as its zombie would count as a member.
    while (waitpid(guard, nullptr, WNOHANG) == 0) {
        exitCode();
        std::this_thread::sleep_for(10ms);
    }
    // Unless the guard itself was killed, nothing is left to end here.
    if (!code) {
        kill(-id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
    // What SIGKILL has reached may still be on its way out, a large process on a busy machine for a good while.
    while (!groupMembers(id).empty())
        std::this_thread::sleep_for(10ms);
}

std::optional<int> Process::exitCode() {
    if (int status = 0; !code && waitpid(id, &status, WNOHANG) == id)
        code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return code;
}

std::optional<int> Process::wait(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!exitCode() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    return code;
}

std::vector<pid_t> Process::members() const {
    return groupMembers(id);
}

std::vector<pid_t> groupMembers(pid_t group) {
    std::vector<pid_t> running;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (const std::optional<ProcessStatus> status = statusOf(entry.path()); status && status->group == group)
            running.push_back(status->id);
    }
    return running;
}

std::optional<ProcessStatus> statusOf(pid_t process) {
    return statusOf(std::filesystem::path("/proc") / std::to_string(process));
}

} // namespace rig
