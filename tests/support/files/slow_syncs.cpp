#include "tests/support/files/slow_syncs.h"

#include <string>
#include <thread>

// From the library that the tests link to, which takes the place of the system's syncs.
extern "C" {
void jolvakSetSyncDelay(int millis);
long jolvakSyncsOfThisThread();
bool jolvakIsSyncing(const char* ending);
}

namespace rig {

SlowSyncs::SlowSyncs(std::chrono::milliseconds delay) : syncsBefore(jolvakSyncsOfThisThread()) {
    jolvakSetSyncDelay(static_cast<int>(delay.count()));
}

SlowSyncs::~SlowSyncs() {
    jolvakSetSyncDelay(0);
}

long SlowSyncs::syncsOfThisThread() const {
    return jolvakSyncsOfThisThread() - syncsBefore;
}

bool SlowSyncs::isSyncing(std::string_view fileName) {
    return jolvakIsSyncing(("/" + std::string(fileName)).c_str());
}

void SlowSyncs::waitForSyncOf(std::string_view fileName, const std::function<bool()>& done) {
    while (!isSyncing(fileName) && !done())
        std::this_thread::yield();
}

} // namespace rig
