#include "state/network/request_counter.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "state/setting_keys.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace jolvak::request_counter {
namespace {

constexpr const char* kFileName = "request_counter";

/// Numbers stored as used at a time: a launch sends a few dozen requests.
constexpr std::int64_t kBlock = 100;

/// The block's end is kept twice, a sector apart, so that a write cut short leaves the other copy whole.
constexpr std::size_t kSlotSize = 16;
constexpr std::size_t kSlotOffsets[] = {0, 512};
constexpr std::size_t kFileSize = 1024;
constexpr std::array<char, 4> kMagic = {'J', 'R', 'C', '1'};

using Slot = std::array<char, kSlotSize>;

constexpr std::int64_t kLargest = std::numeric_limits<int>::max();

Slot encode(std::int64_t end) {
    Slot slot{};
    std::memcpy(slot.data(), kMagic.data(), kMagic.size());
    std::memcpy(slot.data() + 4, &end, sizeof end);
    const auto check = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(slot.data()), 12));
    std::memcpy(slot.data() + 12, &check, sizeof check);
    return slot;
}

std::optional<std::int64_t> decode(const char* bytes) {
    std::uint32_t check = 0;
    std::memcpy(&check, bytes + 12, sizeof check);
    if (std::memcmp(bytes, kMagic.data(), kMagic.size()) != 0 ||
        check != static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes), 12)))
        return std::nullopt;
    std::int64_t end = 0;
    std::memcpy(&end, bytes + 4, sizeof end);
    return end;
}

/// How far past the clock a launch starts when the file is there but neither copy is whole. Each launch takes a block,
/// so a player who launches often is ahead of the clock; this is ten thousand launches' worth.
constexpr std::int64_t kPastDamage = 10'000 * kBlock;

/// The greatest whole copy in the file; or, for a damaged file, a floor past what its launches can have reached.
std::optional<std::int64_t> readStoredEnd(std::int64_t clockFloor) {
    if (engine::files::writableDirectory().empty())
        return std::nullopt;
    const std::optional<std::string> content = engine::files::read(file());
    if (!content)
        return std::nullopt;
    std::optional<std::int64_t> end;
    for (const std::size_t offset : kSlotOffsets) {
        if (content->size() < offset + kSlotSize)
            continue;
        if (const std::optional<std::int64_t> copy = decode(content->data() + offset))
            end = std::max(end.value_or(*copy), *copy);
    }
    if (!end) {
        engine::log::error("The request counter in {} is damaged; going on past any number it may have held",
                           file().string());
        return clockFloor + kPastDamage;
    }
    return end;
}

bool writeInPlace(std::int64_t end) {
    const int descriptor = ::open(file().c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const Slot slot = encode(end);
    bool written = true;
    // One copy at a time, each on the disk before the next is touched, and none after one that failed.
    for (const std::size_t offset : kSlotOffsets) {
        const auto count = ::pwrite(descriptor, slot.data(), slot.size(), static_cast<off_t>(offset));
        written = count == static_cast<ssize_t>(slot.size()) && ::fdatasync(descriptor) == 0;
        if (!written)
            break;
    }
    return ::close(descriptor) == 0 && written;
}

bool storeEnd(std::int64_t end) {
    if (engine::files::writableDirectory().empty())
        return false;
    std::error_code error;
    if (std::filesystem::file_size(file(), error) >= kFileSize && !error)
        return writeInPlace(end);
    std::string content(kFileSize, '\0');
    const Slot slot = encode(end);
    for (const std::size_t offset : kSlotOffsets)
        std::copy(slot.begin(), slot.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));
    return engine::files::writeAtomically(file(), content);
}

/// Where a launch with no counter file starts, so that it does not meet a number of an earlier one.
std::int64_t fromClock() {
    constexpr std::time_t kCounterEpoch = 1'577'836'800; // 2020-01-01
    return std::clamp<std::int64_t>(engine::clock::now() - kCounterEpoch, 0, 1'000'000'000);
}

struct Counter {
    std::optional<std::int64_t> last; ///< none until the launch's first look at the disk
    std::int64_t storedEnd = 0;       ///< the end of the block that this launch has stored, 0 for none
    bool isFailureLogged = false;
};

Counter counter;

std::int64_t& last() {
    if (!counter.last) {
        // The settings' copy; earlier builds kept the last number there alone.
        const std::int64_t copied = engine::settings().getInteger(setting::kServerCount, 0);
        const std::int64_t clock = fromClock();
        counter.last = std::max({readStoredEnd(std::max(clock, copied)).value_or(0), copied, clock});
    }
    return *counter.last;
}

} // namespace

std::filesystem::path file() {
    return engine::files::writableDirectory() / kFileName;
}

bool isNextKept() {
    const std::int64_t wanted = last() + 1;
    if (wanted <= counter.storedEnd)
        return true;
    const std::int64_t end = wanted - 1 + kBlock;
    if (!storeEnd(end)) {
        if (!std::exchange(counter.isFailureLogged, true))
            engine::log::error("Cannot store the request counter in {}", file().string());
        return false;
    }
    counter.storedEnd = end;
    // A second copy, in another file, for a counter file that is later damaged.
    engine::settings().setInteger(setting::kServerCount, static_cast<int>(std::min<std::int64_t>(end, kLargest)));
    engine::settings().flush();
    return true;
}

int next() {
    isNextKept();
    std::int64_t& value = last();
    value = value >= kLargest ? 1 : value + 1;
    return static_cast<int>(value);
}

void set(int value) {
    last() = value;
}

void reset() {
    counter = {};
}

} // namespace jolvak::request_counter
