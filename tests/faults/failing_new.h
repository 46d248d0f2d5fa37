// Allocations with `new` that fail on demand, as they do when memory has run out. It takes the place of the standard
// `new` for the whole program, so it is linked into a test program of its own.
#pragma once

namespace rig {

/// The next allocation with `new` that a thread other than the caller's makes throws `std::bad_alloc`.
void failNextAllocationElsewhere();
/// Whether that allocation has come, and failed.
bool hasFailedElsewhere();

} // namespace rig
