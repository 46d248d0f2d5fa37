/*
 * Brings a folder of outputs up to date by running only the jobs whose digest has changed. The
 * digest covers the baker's own executable and the job's ingredients, and a ledger in the folder
 * remembers it for each output. Stale outputs are removed first, then the jobs run in parallel and
 * share the ledger under its lock.
 */
#include "art/baker/oven.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace baker {
namespace {

std::string digestOf(const std::string& content) {
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, content.data(), std::ssize(content)), g_free);
    return digest.get();
}

/// What each output was last baked from: one line of digest and name per file.
class Ledger {
public:
    explicit Ledger(const fs::path& folder) : folder(folder) {
        // Without a ledger file nothing is current. Lines are cut at the first space, so names may
        // contain spaces but digests may not.
        if (fs::exists(file()))
            for (const std::string& line : split(readFile(file()), '\n'))
                if (const size_t space = line.find(' '); space != std::string::npos)
                    digests[line.substr(space + 1)] = line.substr(0, space);
    }

    bool isCurrent(const Job& job, const std::string& digest) {
        const std::lock_guard lock(mutex);
        return std::ranges::all_of(job.outputs, [&](const std::string& output) {
            // The lookup inserts an empty digest for an unknown output, so even this check needs
            // the lock. An output deleted by hand is baked again.
            return digests[output] == digest && fs::exists(folder / output);
        });
    }

    void record(const Job& job, const std::string& digest) {
        const std::lock_guard lock(mutex);
        for (const std::string& output : job.outputs)
            digests[output] = digest;
        // The ledger is written out at each change, so a run that breaks off keeps the jobs
        // already through.
        std::string text;
        for (const auto& [output, itsDigest] : digests)
            text += fmt::format("{} {}\n", itsDigest, output);
        writeFile(file(), text);
    }

    // Takes no lock, so it must run before the parallel part. Files that the ledger does not list
    // are left alone.
    void removeAllBut(const std::set<std::string>& wanted) {
        for (auto entry = digests.begin(); entry != digests.end();)
            if (wanted.contains(entry->first)) {
                ++entry;
            } else {
                fs::remove(folder / entry->first);
                entry = digests.erase(entry);
            }
    }

private:
    fs::path file() const { return folder / ".baked"; }

    fs::path folder;
    std::mutex mutex;
    std::map<std::string, std::string> digests;
};

} // namespace

size_t bake(const std::vector<Job>& jobs, const fs::path& resourceFolder) {
    std::set<std::string> wanted;
    for (const Job& job : jobs)
        for (const std::string& output : job.outputs) {
            // Two jobs with one output would write over each other in parallel; this stops them
            // before anything is deleted.
            if (!wanted.insert(output).second)
                fail("{} is made twice", output);
            fs::create_directories((resourceFolder / output).parent_path());
        }
    Ledger ledger(resourceFolder);
    ledger.removeAllBut(wanted);

    // A changed baker may bake the same sources differently.
    const std::string bakerDigest = digestOf(readFile("/proc/self/exe"));
    std::atomic<size_t> made = 0;
    inParallel(jobs.size(), [&](size_t i) {
        const Job& job = jobs[i];
        const std::string digest = digestOf(bakerDigest + job.ingredients);
        if (ledger.isCurrent(job, digest))
            return;
        // Until the job is through, its outputs match no source.
        ledger.record(job, "unfinished");
        std::vector<fs::path> outputs;
        for (const std::string& output : job.outputs)
            fs::remove(outputs.emplace_back(resourceFolder / output));
        within(job.outputs.front(), [&] { job.make(outputs); });
        ledger.record(job, digest);
        ++made;
    });
    return made;
}

} // namespace baker
