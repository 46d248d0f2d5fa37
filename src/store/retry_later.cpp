/*
 * Folds repeated requests into one timer on the director, which ends without an attempt when the
 * owner is gone.
 */
#include "store/retry_later.h"

#include "engine/base/director.h"

#include <utility>

namespace jolvak {

RetryLater::RetryLater(std::function<void()> attempt, float pause) : attempt(std::move(attempt)), pause(pause) {}

void RetryLater::ask() {
    if (std::exchange(*isDue, true))
        return;
    engine::director().runAfter(pause, [this, due = std::weak_ptr<bool>(isDue)] {
        const std::shared_ptr<bool> alive = due.lock();
        if (!alive)
            return;
        *alive = false;
        // The flag is already down, so an attempt that fails can ask again.
        attempt();
    });
}

} // namespace jolvak
