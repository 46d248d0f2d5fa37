// A store's next attempt at a file that another process holds, or that takes no writes.
#pragma once

#include <functional>
#include <memory>

namespace jolvak {

/// Runs its attempt once, a pause after it is first asked for, however often it is asked meanwhile; and not at all
/// once it is gone, as when a test resets the store that owns it.
class RetryLater {
public:
    /// Short, so that what waited is stored soon after the file is free; an attempt costs less than a frame.
    static constexpr float kPause = 0.5f;

    explicit RetryLater(std::function<void()> attempt, float pause = kPause);
    RetryLater(const RetryLater&) = delete;
    RetryLater& operator=(const RetryLater&) = delete;

    void ask();

private:
    std::function<void()> attempt;
    float pause;
    /// Only a weak copy reaches the timer, which so knows whether this is still there.
    std::shared_ptr<bool> isDue = std::make_shared<bool>(false);
};

} // namespace jolvak
