// File work that waits for the disk, done beside the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

/// Does its jobs in the order given, on a thread of its own, so that no frame waits for a sync. Each job's result is
/// handed back on the main thread in the frame after it is done (`deliver`). The director's end waits for the jobs
/// given and hands back their results, and so for the jobs that those give, so a normal end loses none; a kill loses
/// those not done, and their results are never heard of. A forked copy of the process starts a thread of its own for
/// the jobs that it gives.
class FileWorker {
public:
    using Job = std::function<bool()>;
    using Done = std::function<void(bool)>;
    /// Counts the jobs given, from 1.
    using Ticket = std::uint64_t;

    FileWorker() = default;
    ~FileWorker();
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;

    /// On the main thread. `done` gets what `job` returned.
    Ticket run(Job job, Done done);
    /// On the main thread: the results of the jobs done so far, in their order.
    void deliver();
    /// Until every job given is done; their results wait for `deliver`.
    void waitUntilDone();
    /// Until that job and those given before it are done; their results wait for `deliver`.
    void waitFor(Ticket ticket);
    /// How many calls of `waitFor` have found their job not done, and waited for it: the frames that it held up.
    int waits();
    /// No job waits or is under way, and no result waits for `deliver`.
    bool isIdle();

private:
    struct Finished {
        Done done;
        bool result = false;
    };

    friend FileWorker& fileWorker();
    void work();
    void beforeFork() { mutex.lock(); }
    void afterForkInParent() { mutex.unlock(); }
    /// The copy has no thread, and starts one for the jobs that it has, that under way in the parent too.
    void afterForkInChild();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<Job, Done>> jobs;
    std::deque<Finished> finished;
    Ticket givenJobs = 0;
    Ticket doneJobs = 0;
    int waitCount = 0;
    bool isWorking = false;
    bool hasThread = false;
    bool isEnding = false;
};

/// The one that the director delivers in each frame.
FileWorker& fileWorker();

} // namespace engine
