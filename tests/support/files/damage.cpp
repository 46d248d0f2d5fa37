#include "tests/support/files/damage.h"

#include "engine/platform/files.h"
#include "store/database.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace rig {
namespace {

constexpr long kPageSize = 4096;

long pageOf(const std::filesystem::path& file, std::string_view table) {
    int page = 0;
    jolvak::Database::open(file).value().query("SELECT rootpage FROM sqlite_master WHERE name = ?;", {table},
                                               [&](jolvak::Database::Row row) { page = row.integer(0); });
    if (page < 2)
        throw std::runtime_error("no page of its own for " + std::string(table));
    return (page - 1) * kPageSize;
}

int twoBytes(const std::string& bytes, long at) {
    return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

} // namespace

bool isKilledWritingPast(long offset, const std::function<void()>& work) {
    const pid_t copy = fork();
    if (copy == 0) {
        const rlimit noCore{0, 0};
        const rlimit size{static_cast<rlim_t>(offset), static_cast<rlim_t>(offset)};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_DFL);
        work();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

std::vector<long> rowBytesOf(const std::filesystem::path& file, std::string_view table) {
    const long page = pageOf(file, table);
    const std::string bytes = engine::files::read(file).value().substr(page, kPageSize);
    // A leaf of a table's tree: its header of 8 bytes, a pointer of two for each cell, and the cells at its end.
    if (bytes[0] != 0x0d)
        throw std::runtime_error(std::string(table) + " has more than one page");
    const long cells = twoBytes(bytes, 3);
    const long content = twoBytes(bytes, 5);
    std::vector<long> offsets;
    for (long at = 0; at < 8 + 2 * cells; ++at)
        offsets.push_back(page + at);
    for (long at = content; at < kPageSize; ++at)
        offsets.push_back(page + at);
    return offsets;
}

long offsetInTable(const std::filesystem::path& file, std::string_view table, std::string_view text) {
    const long page = pageOf(file, table);
    const std::size_t found = engine::files::read(file).value().substr(page, kPageSize).find(text);
    if (found == std::string::npos)
        throw std::runtime_error(std::string(text) + " is not in " + std::string(table));
    return page + static_cast<long>(found);
}

} // namespace rig
