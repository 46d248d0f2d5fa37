/*
 * Packs and unpacks whole texts in memory. `pack` and `unpack` each set up a zlib stream and hand
 * it to `pump`, which feeds it the input in one piece, collects the output chunk by chunk and
 * releases the stream. A `Direction` holds what differs between the two ways, so both share one
 * loop and one error path.
 */
#include "state/util/compression.h"

#include "engine/base/log.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>

namespace jolvak::compression {
namespace {

constexpr std::size_t kChunkSize = 32768;
constexpr std::size_t kMaxInputSize = std::numeric_limits<uInt>::max();

struct Direction {
    std::string_view name;
    int (*step)(z_streamp, int) = nullptr;
    int flush = 0;
    int (*end)(z_streamp) = nullptr;
    std::size_t maxOutput = 0;
};

constexpr Direction kPacking{"compression", deflate, Z_FINISH, deflateEnd, std::string::npos};
constexpr Direction kUnpacking{"decompression", inflate, Z_NO_FLUSH, inflateEnd, kMaxUnpackedSize};

/// Runs a stream that has been set up to its end, and releases it.
std::optional<std::string> pump(z_stream& stream, std::string_view input, const Direction& direction) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, kChunkSize> chunk;
    // An oversized input starts out as failed: the loop is skipped, but the stream is still
    // released below.
    int status = input.size() <= kMaxInputSize ? Z_OK : Z_MEM_ERROR;
    // Input that is cut short ends the loop too, since zlib reports Z_BUF_ERROR once it can make
    // no progress.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunkSize;
        status = direction.step(&stream, direction.flush);
        output.append(chunk.data(), kChunkSize - stream.avail_out);
        // Checked after the step has set the status, so a text is also refused when the chunk that
        // ends the stream passes the limit.
        if (output.size() > direction.maxOutput)
            status = Z_MEM_ERROR;
    }

    const bool isComplete = status == Z_STREAM_END;
    if (!isComplete)
        engine::log::error("Exception during zlib {}: ({}) {}", direction.name, status,
                           stream.msg ? stream.msg : zError(status));
    direction.end(&stream);
    return isComplete ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

std::optional<std::string> pack(std::string_view text, int level) {
    z_stream stream{};
    if (deflateInit(&stream, level) != Z_OK) {
        engine::log::error("deflateInit failed while compressing.");
        return std::nullopt;
    }
    return pump(stream, text, kPacking);
}

std::optional<std::string> unpack(std::string_view data) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        engine::log::error("inflateInit failed while decompressing.");
        return std::nullopt;
    }
    return pump(stream, data, kUnpacking);
}

} // namespace jolvak::compression
