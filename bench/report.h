// The rows that the benchmarks print, and the arithmetic behind them.
#pragma once

#include <sys/types.h>

#include <string_view>
#include <vector>

namespace bench {

constexpr double kBytesPerMegabyte = 1 << 20;

void printHeading(std::string_view title);
/// One row, which ends in "met" when the value is at most the target and in "missed" otherwise.
void printRow(std::string_view figure, double value, double target, std::string_view unit,
              std::string_view remark = {});

/// The least sample that this share of them does not exceed; 1 is the greatest. Throws when there are none.
double percentile(std::vector<double> samples, double share);

/// Unlike the wall clock, it stands still while other programs have the processor.
double threadCpuMillis();
double wallMillis();

/// A size from the process's status file, such as "VmRSS".
double statusMegabytes(pid_t process, std::string_view field);

} // namespace bench
