// Faults made in the store's files as a crash or a faulty disk makes them.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace rig {

/// Runs `work` in a forked copy of this process that the system kills at its first write past `offset` of any file,
/// as a crash at that step would. Whether it was killed there; a copy that never wrote so far ends by itself.
bool isKilledWritingPast(long offset, const std::function<void()>& work);

/// Runs `work` in a forked copy of this process that may rename and link `file` but cannot open it, as on a failing
/// disk; the other files of its folder stay open to it. Whether the copy ended by itself. The file's mode is then the
/// owner's reading and writing.
bool isRunUnableToRead(const std::filesystem::path& file, const std::function<void()>& work);

/// The offsets in the file of each byte that belongs to a row of the table, or that says where a row lies: the header
/// and the cell pointers of its one page, and its cells. The table has few rows.
std::vector<long> rowBytesOf(const std::filesystem::path& file, std::string_view table);

/// Where the text first lies in that table's page.
long offsetInTable(const std::filesystem::path& file, std::string_view table, std::string_view text);

} // namespace rig
