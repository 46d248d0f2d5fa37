// jolvak-bench [SECTION...]: every section, or those that are named.
#include "bench/report.h"
#include "bench/sections.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace {

// `name` is what the command line takes, `title` the heading printed; `measure` both runs the
// section and prints its rows.
struct Section {
    std::string_view name;
    std::string_view title;
    void (*measure)();
};

// Sections run in this order, whatever the order of the arguments. The first runs every registered
// benchmark, labels included.
constexpr Section kSections[] = {
    {"sprites", "The engine alone", [] { benchmark::RunSpecifiedBenchmarks(); }},
    {"lobby", "The lobby", bench::measureLobby},
    {"climb", "The climb", bench::measureClimb},
    {"coin-dash", "The coin dash", bench::measureCoinDash},
    {"red-mode", "The red mode", bench::measureRedMode},
    {"runs", "Run after run, in this process", bench::measureManyRuns},
    {"store", "The local store, held by another process or full", bench::measureStore},
    {"process", "./play, under Xvfb", bench::measureProcess},
    {"server", "The server, besieged", bench::measureServer},
};

} // namespace

int main(int argc, char** argv) try {
    // Takes the benchmark library's own flags out of argv and lowers argc, so that only section
    // names remain.
    benchmark::Initialize(&argc, argv);
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    // All names are checked before anything runs, so a misspelt last one does not surface after
    // long measurements.
    for (const std::string_view name : wanted) {
        if (std::ranges::count(kSections, name, &Section::name) == 0)
            throw std::runtime_error(fmt::format("there is no section '{}'", name));
    }
    for (const Section& section : kSections) {
        // No names means every section. A name given twice still runs its section once.
        if (!wanted.empty() && std::ranges::count(wanted, section.name) == 0)
            continue;
        bench::printHeading(section.title);
        section.measure();
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "bench: {}\n", error.what());
    return 1;
}
