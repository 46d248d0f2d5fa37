// Makes every fsync and fdatasync of the process that loads it slow, as a slow disk's are: linked into the tests and
// the benchmarks, or put before any program with LD_PRELOAD, with the delay in milliseconds in JOLVAK_SYNC_DELAY_MS.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#define SHIM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using SyncCall = int (*)(int);

int delayFromEnvironment() {
    const char* text = std::getenv("JOLVAK_SYNC_DELAY_MS");
    return text ? std::max(0, std::atoi(text)) : 0;
}

std::atomic<int> delayMillis = delayFromEnvironment();
thread_local long syncsOfThread = 0;

/// The descriptors in their delay, so that a test can tell what the disk is syncing.
std::mutex syncingMutex;
std::vector<int> syncing;

std::string nameOf(int descriptor) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

int slowed(SyncCall real, int descriptor) {
    const int result = real(descriptor);
    ++syncsOfThread;
    if (const int delay = delayMillis; delay > 0) {
        {
            const std::scoped_lock lock(syncingMutex);
            syncing.push_back(descriptor);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        const std::scoped_lock lock(syncingMutex);
        syncing.erase(std::ranges::find(syncing, descriptor));
    }
    return result;
}

SyncCall realCall(const char* name) {
    return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
}

} // namespace

SHIM_EXPORT int fsync(int descriptor) {
    static const SyncCall real = realCall("fsync");
    return slowed(real, descriptor);
}

SHIM_EXPORT int fdatasync(int descriptor) {
    static const SyncCall real = realCall("fdatasync");
    return slowed(real, descriptor);
}

/// Each sync from now on, of any thread, takes that much longer.
SHIM_EXPORT void jolvakSetSyncDelay(int millis) {
    delayMillis = std::max(0, millis);
}

/// The syncs that the calling thread has made.
SHIM_EXPORT long jolvakSyncsOfThisThread() {
    return syncsOfThread;
}

/// Whether a file whose path ends in `ending` is in its sync's delay now.
SHIM_EXPORT bool jolvakIsSyncing(const char* ending) {
    std::vector<int> descriptors;
    {
        const std::scoped_lock lock(syncingMutex);
        descriptors = syncing;
    }
    const std::string_view wanted(ending);
    return std::ranges::any_of(descriptors, [&](int descriptor) { return nameOf(descriptor).ends_with(wanted); });
}
