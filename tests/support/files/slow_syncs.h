// A disk whose syncs are slow, for as long as it lives.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace rig {

/// Every fsync and fdatasync of the process, on any thread, takes `delay` longer until its end.
class SlowSyncs {
public:
    explicit SlowSyncs(std::chrono::milliseconds delay);
    ~SlowSyncs();
    SlowSyncs(const SlowSyncs&) = delete;
    SlowSyncs& operator=(const SlowSyncs&) = delete;

    /// The syncs that the calling thread has made since this was made, each of which it waited for.
    long syncsOfThisThread() const;
    /// Whether a file of that name is being synced now, by any thread.
    static bool isSyncing(std::string_view fileName);
    /// Waits, as the test's own thread, until a file of that name is being synced, or `done` is true.
    static void waitForSyncOf(std::string_view fileName, const std::function<bool()>& done);

private:
    long syncsBefore = 0;
};

} // namespace rig
