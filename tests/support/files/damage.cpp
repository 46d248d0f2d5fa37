/*
 * Brings about storage faults for tests. Two functions run work in a forked child, under a file
 * size limit or without the right to read a file, and judge by how the child ended. The other two
 * find where a table's bytes lie in an SQLite file, looking only at the root page that pageOf gets
 * from the schema.
 */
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
    // The page stays 0 when there is no such table, and page 1 is where the schema itself begins.
    if (page < 2)
        throw std::runtime_error("no page of its own for " + std::string(table));
    // SQLite counts pages from one, so page 3 starts at byte 8192.
    return (page - 1) * kPageSize;
}

int twoBytes(const std::string& bytes, long at) {
    // The high byte comes first: 0x0f and 0xa0 give 4000. Without the casts, bytes from 0x80 up
    // could turn negative.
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
        // If the signal were ignored, the write would fail with an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_DFL);
        work();
        // _exit skips the exit handlers and stream buffers inherited from the parent, which would
        // otherwise run and be written twice.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

bool isRunUnableToRead(const std::filesystem::path& file, const std::function<void()>& work) {
    namespace fs = std::filesystem;
    constexpr auto kOpen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    fs::permissions(file.parent_path(), fs::perms::all, fs::perm_options::add);
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        fs::permissions(entry.path(), kOpen, fs::perm_options::add);
    // This comes after the loop, which opens up every entry of the folder, this file included.
    fs::permissions(file, fs::perms::none, fs::perm_options::replace);
    // The superuser reads any file: the copy is another user, who owns the file and may link it, but not read it.
    constexpr uid_t kNobody = 65534;
    const bool isSuperuser = geteuid() == 0;
    if (isSuperuser && chown(file.c_str(), kNobody, kNobody) != 0)
        return false;
    const pid_t copy = fork();
    if (copy == 0) {
        // The group is changed first, because a process that has given up the superuser's id may
        // no longer change it.
        if (isSuperuser && (setresgid(kNobody, kNobody, kNobody) != 0 || setresuid(kNobody, kNobody, kNobody) != 0))
            _exit(EXIT_FAILURE);
        work();
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ignored);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

std::vector<long> rowBytesOf(const std::filesystem::path& file, std::string_view table) {
    const long page = pageOf(file, table);
    const std::string bytes = engine::files::read(file).value().substr(page, kPageSize);
    // A leaf of a table's tree: its header of 8 bytes, a pointer of two for each cell, and the cells at its end.
    if (bytes[0] != 0x0d)
        throw std::runtime_error(std::string(table) + " has more than one page");
    // The page header holds the number of cells at byte 3 and the start of their content at byte
    // 5.
    const long cells = twoBytes(bytes, 3);
    const long content = twoBytes(bytes, 5);
    std::vector<long> offsets;
    // With 3 cells this takes bytes 0 to 13. The unused gap between the pointers and the content
    // is left out.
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
    // The search began at the page, so the page's own offset is added back.
    return page + static_cast<long>(found);
}

} // namespace rig
