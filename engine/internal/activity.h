// The running actions and schedules of one node, and the scheduler that steps those of all running nodes.
#pragma once

#include "engine/internal/recipe.h"

#include <string>
#include <string_view>

namespace engine {

/// Call-backs may stop and start anything, so entries are only marked while they are being walked, and swept later.
class Activity {
public:
    explicit Activity(Node& owner) : node(owner) {}
    ~Activity() { setRunning(false); }

    void setRunning(bool running);

    void runAction(const Action& action);
    void stopActions();
    int countActions() const;

    void schedule(std::string_view key, std::function<void(float)> callBack, float interval);
    void unschedule(std::string_view key);
    void unscheduleAll();

    /// Every action of every running node, then every schedule. What starts during its own pass waits for the next.
    static void tickAll(float dt);

private:
    struct RunningAction {
        Action action;
        std::unique_ptr<Runner> runner;
        std::uint64_t startedInPass = 0;
        bool stopped = false;
    };

    struct Timer {
        std::string key;
        std::function<void(float)> callBack;
        float interval = 0;
        float elapsed = 0;
        std::uint64_t startedInPass = 0;
        bool stopped = false;
    };

    template <class Entries>
    static void runPass(Entries Activity::*entries, void (Activity::*step)(float), float dt);
    void stepActions(float dt);
    void stepTimers(float dt);
    void sweep();

    Node& node;
    std::vector<std::unique_ptr<RunningAction>> actions;
    std::vector<std::unique_ptr<Timer>> timers;
    std::optional<std::size_t> slot;
    bool stepping = false;
};

} // namespace engine
