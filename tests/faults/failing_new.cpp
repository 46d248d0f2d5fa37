/*
 * Replaces the global operator new and delete of the program it is linked into, so that a test can
 * make one allocation fail on a thread other than its own. failNextAllocationElsewhere() remembers
 * the calling thread and arms the trap, the next allocation on another thread throws
 * std::bad_alloc and disarms it, and hasFailedElsewhere() tells whether that has happened. Apart
 * from this, memory comes from malloc or posix_memalign and goes back through free.
 */
#include "tests/faults/failing_new.h"

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> armed = false;
std::atomic<bool> failed = false;
/// Written before `armed` is set, and read only while it is.
pthread_t spared{};

void* allocate(std::size_t size, std::size_t alignment = 0) {
    // The acquiring load comes first, as it makes the write to `spared` visible before that is
    // read. The spared thread stops at the comparison and leaves the trap armed. If two other
    // threads get this far together, the exchange hands true to one of them, and the other
    // allocates as usual.
    if (armed.load(std::memory_order_acquire) && pthread_equal(pthread_self(), spared) == 0 && armed.exchange(false)) {
        failed = true;
        throw std::bad_alloc();
    }
    void* made = nullptr;
    // malloc provides alignment up to that of max_align_t; anything stricter needs posix_memalign.
    // Both results may be passed to free.
    if (alignment > alignof(std::max_align_t)) {
        if (posix_memalign(&made, alignment, size == 0 ? 1 : size) != 0)
            made = nullptr;
    } else {
        // malloc(0) may return null, which would look like a failure here, whereas operator new
        // must return a pointer even for size 0.
        made = std::malloc(size == 0 ? 1 : size);
    }
    if (!made)
        throw std::bad_alloc();
    return made;
}

// For the nothrow forms, which report failure by null. They go through allocate() too, so the trap
// can catch them as well.
void* allocateOrNothing(std::size_t size, std::size_t alignment = 0) noexcept {
    try {
        return allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

namespace rig {

void failNextAllocationElsewhere() {
    // Cleared before arming: done afterwards, it could wipe out a failure that another thread had
    // just met.
    failed = false;
    spared = pthread_self();
    // Set last and with release order, so that a thread which sees the trap armed also sees whom
    // to spare.
    armed.store(true, std::memory_order_release);
}

bool hasFailedElsewhere() {
    // Stays true until the trap is armed again.
    return failed;
}

} // namespace rig

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return allocateOrNothing(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
    return allocateOrNothing(size);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*unused*/) noexcept {
    return allocateOrNothing(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& /*unused*/) noexcept {
    return allocateOrNothing(size, static_cast<std::size_t>(alignment));
}

// Every form of delete ends in free, whichever form of new made the memory; size and alignment are
// not needed for that, and null is allowed.
void operator delete(void* made) noexcept {
    std::free(made);
}
void operator delete[](void* made) noexcept {
    std::free(made);
}
void operator delete(void* made, std::size_t /*size*/) noexcept {
    std::free(made);
}
void operator delete[](void* made, std::size_t /*size*/) noexcept {
    std::free(made);
}
void operator delete(void* made, std::align_val_t /*alignment*/) noexcept {
    std::free(made);
}
void operator delete[](void* made, std::align_val_t /*alignment*/) noexcept {
    std::free(made);
}
void operator delete(void* made, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(made);
}
void operator delete[](void* made, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(made);
}
void operator delete(void* made, const std::nothrow_t& /*unused*/) noexcept {
    std::free(made);
}
void operator delete[](void* made, const std::nothrow_t& /*unused*/) noexcept {
    std::free(made);
}
void operator delete(void* made, std::align_val_t /*alignment*/, const std::nothrow_t& /*unused*/) noexcept {
    std::free(made);
}
void operator delete[](void* made, std::align_val_t /*alignment*/, const std::nothrow_t& /*unused*/) noexcept {
    std::free(made);
}
