/*
 * Reads how much memory a process holds and prints how that changes over a series of readings. The
 * resident figures come from /proc for any process; heap, glyphs and textures come from calls
 * within this process, or from the text that another game has logged. A series is reduced to one
 * growth per figure by comparing the medians of an early and a late stretch. It needs at least 14
 * samples, as the early stretch covers the fifth to the fourteenth.
 */
#include "bench/holdings.h"

#include "bench/report.h"
#include "engine/base/director.h"
#include "engine/internal/font.h"
#include "engine/pictures/texture.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

// Shared memory is counted with the files, so that the two parts add up to the resident total.
Holdings residentOf(pid_t process) {
    return {.resident = statusMegabytes(process, "VmRSS"),
            .anonymous = statusMegabytes(process, "RssAnon"),
            .files = statusMegabytes(process, "RssFile") + statusMegabytes(process, "RssShmem")};
}

} // namespace

Holdings Holdings::now() {
    Holdings holdings = residentOf(getpid());
    const struct mallinfo2 heap = mallinfo2();
    // mallinfo2 counts blocks from the arenas and blocks that were mapped singly apart, so large
    // allocations appear only in the second term.
    holdings.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMegabyte;
    holdings.glyphs = static_cast<double>(engine::Font::glyphBytes()) / kBytesPerMegabyte;
    holdings.textures = engine::Texture::liveCount();
    return holdings;
}

Holdings Holdings::of(pid_t game, std::string_view note) {
    Holdings holdings = residentOf(game);
    // sscanf needs a terminating zero, which a string_view does not promise.
    const std::string text(note);
    // The wording has to match the logged line. Anything but three conversions means that a figure
    // is absent, and throws rather than leaving zeros in the series.
    if (std::sscanf(text.c_str(), "heap in use %lf MB, glyphs %lf MB, %d textures", &holdings.heapInUse,
                    &holdings.glyphs, &holdings.textures) != 3)
        throw std::runtime_error("the game's log has no figures of its memory in: " + text);
    return holdings;
}

double growth(const std::vector<double>& samples) {
    // kSettledSample counts from one, hence the subtraction. With 50 samples, the medians are
    // those of samples 5-14 and 41-50.
    const auto firstSettled = samples.begin() + kSettledSample - 1;
    return percentile({samples.end() - kStretch, samples.end()}, 0.5) -
           percentile({firstSettled, firstSettled + kStretch}, 0.5);
}

void printGrowth(std::string_view figure, const std::vector<Holdings>& samples) {
    // Takes a pointer to a member, so that one lambda serves the double fields and the int count
    // alike.
    const auto part = [&](auto member) {
        std::vector<double> values;
        for (const Holdings& sample : samples)
            values.push_back(static_cast<double>(sample.*member));
        return values;
    };
    const auto row = [&](std::string_view name, auto member, double target, std::string_view unit) {
        const std::vector<double> values = part(member);
        printRow(
            name, growth(values), target, unit,
            fmt::format(
                "medians: of samples {}-{} {:.1f}, of the last ten {:.1f}", kSettledSample,
                kSettledSample + kStretch - 1,
                percentile({values.begin() + kSettledSample - 1, values.begin() + kSettledSample - 1 + kStretch}, 0.5),
                percentile({values.end() - kStretch, values.end()}, 0.5)));
    };
    row(figure, &Holdings::resident, kFlatGrowth, "MB");
    row("  of it, not backed by files", &Holdings::anonymous, kFlatGrowth, "MB");
    row("  of it, backed by files", &Holdings::files, kFlatGrowth, "MB");
    row("  malloc's heap in use", &Holdings::heapInUse, kFlatGrowth, "MB");
    row("  rasterised glyphs", &Holdings::glyphs, kFlatGrowth, "MB");
    // After a run the lobby holds the same pictures.
    row("  textures alive", &Holdings::textures, 0, "");
}

} // namespace bench
