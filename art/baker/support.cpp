/*
 * Reads and writes whole files, finds sources on disk and spreads numbered work over threads.
 * Failed reads, writes, parses and look-ups throw at once through fail, while inParallel holds
 * errors back until every index has been tried.
 */
#include "art/baker/support.h"

#include <json/reader.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace baker {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        fail("cannot read {}", file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const fs::path& file, std::string_view content) {
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out a full disk as an error; the destructor would swallow it.
    if (!out.write(content.data(), std::ssize(content)).flush())
        fail("cannot write {}", file.string());
}

Json::Value readJson(const fs::path& file) {
    Json::CharReaderBuilder reader;
    reader["collectComments"] = false;
    reader["rejectDupKeys"] = true;
    // Anything but space or comments after the root value is an error.
    reader["failIfExtra"] = true;
    std::istringstream in(readFile(file));
    Json::Value root;
    if (std::string errors; !Json::parseFromStream(reader, in, &root, &errors))
        fail("{}: {}", file.string(), errors);
    return root;
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    // The extension includes its dot and must match in case.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

fs::path locate(const std::string& name, const fs::path& from, const fs::path& artRoot) {
    // The order matters: a file beside the manifest hides one of the same name under the art root.
    for (const fs::path& folder : {from.parent_path(), artRoot})
        if (fs::path file = (folder / name).lexically_normal(); fs::is_regular_file(file))
            return file;
    fail("no file \"{}\"", name);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in{std::string(text)};
    // Empty pieces inside are kept but one at the end is not: "a,,b" gives three pieces, "a,"
    // gives one and an empty text none.
    for (std::string piece; std::getline(in, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    constexpr size_t kMostThreads = 8;
    constexpr int kMostErrorsShown = 12;

    std::vector<std::string> errors(count);
    std::atomic<size_t> next = 0;
    // The core count may be reported as 0, hence the lower bound of 1. Three jobs on 16 cores get
    // three threads, and no jobs get none.
    std::vector<std::jthread> threads(
        std::min(count, std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostThreads)));
    for (std::jthread& thread : threads)
        thread = std::jthread([&] {
            // The atomic counter hands each index to exactly one thread, so slow jobs do not hold
            // up the others.
            for (size_t i = next++; i < count; i = next++)
                try {
                    work(i);
                } catch (const std::exception& error) {
                    // Each index has its own slot, so no lock is needed. An exception leaving the
                    // thread would end the program.
                    errors[i] = error.what();
                }
        });
    // Destroying the threads joins them, so the errors are complete before they are read.
    threads.clear();

    std::string report;
    int shown = 0;
    // Going by index makes the report independent of which thread finished first. The count runs
    // on past the limit, but only the first 12 messages are kept.
    for (const std::string& error : errors)
        if (!error.empty() && shown++ < kMostErrorsShown)
            report += (report.empty() ? "" : "\n") + error;
    if (shown > 0)
        throw std::runtime_error(report);
}

} // namespace baker
