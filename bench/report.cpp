/*
 * Prints the tables' lines and supplies their figures: clocks, percentiles and sizes from /proc.
 */
#include "bench/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace bench {
namespace {

double millisOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

void printHeading(std::string_view title) {
    // Stays 0 if the system cannot tell its load.
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("\n{} (load average {:.1f})\n", title, load);
}

void printRow(std::string_view figure, double value, double target, std::string_view unit, std::string_view remark) {
    fmt::print("  {:<42}{:>7.3g} {:<8}{:<50} at most {:<5g}{}\n", figure, value, unit, remark, target,
               value <= target ? "met" : "missed");
    // Shows each row at once even through a pipe, as sections can run long.
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Of ten samples, a share of 0.5 gives ceil(5) - 1 = 4, the fifth least, without averaging.
    // With no samples the index wraps round and at() throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

double threadCpuMillis() {
    return millisOn(CLOCK_THREAD_CPUTIME_ID);
}

double wallMillis() {
    return millisOn(CLOCK_MONOTONIC);
}

double statusMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // One more character skips the colon, and stod skips the blanks. The kernel counts in kB:
        // 2048 kB gives 2.
        if (line.starts_with(field))
            return std::stod(line.substr(field.size() + 1)) * 1024 / kBytesPerMegabyte;
    }
    throw std::runtime_error(fmt::format("process {} has no {}", process, field));
}

} // namespace bench
