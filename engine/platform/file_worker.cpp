#include "engine/platform/file_worker.h"

#include <pthread.h>

#include <memory>
#include <thread>
#include <utility>

namespace engine {

FileWorker::~FileWorker() {
    // The director's end has waited for the jobs; those given since would need what static destruction has ended.
    std::unique_lock lock(mutex);
    isEnding = true;
    // All but the one under way, which the thread still reads.
    jobs.erase(jobs.begin() + (isWorking ? 1 : 0), jobs.end());
    changed.notify_all();
    changed.wait(lock, [this] { return !hasThread; });
}

FileWorker::Ticket FileWorker::run(Job job, Done whenDone) {
    const std::scoped_lock lock(mutex);
    jobs.emplace_back(std::move(job), std::move(whenDone));
    if (!std::exchange(hasThread, true))
        std::thread([this] { work(); }).detach();
    changed.notify_all();
    return ++givenJobs;
}

void FileWorker::deliver() {
    std::unique_lock lock(mutex);
    // Most frames have nothing to hand back, and a deque allocates even when it is made empty: none is made then.
    if (finished.empty())
        return;
    std::deque<Finished> results;
    results.swap(finished);
    lock.unlock();
    for (const Finished& result : results) {
        if (result.done)
            result.done(result.result);
    }
}

void FileWorker::waitUntilDone() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !isWorking; });
}

void FileWorker::waitFor(Ticket ticket) {
    std::unique_lock lock(mutex);
    if (doneJobs < ticket)
        ++waitCount;
    changed.wait(lock, [&] { return doneJobs >= ticket; });
}

int FileWorker::waits() {
    const std::scoped_lock lock(mutex);
    return waitCount;
}

bool FileWorker::isIdle() {
    const std::scoped_lock lock(mutex);
    return jobs.empty() && !isWorking && finished.empty();
}

void FileWorker::work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return !jobs.empty() || isEnding; });
        if (jobs.empty()) {
            hasThread = false;
            changed.notify_all();
            return;
        }
        // It stays first while it runs, so that a forked copy does it again; a deque keeps it in place meanwhile.
        const Job& job = jobs.front().first;
        isWorking = true;
        lock.unlock();
        const bool result = job();
        lock.lock();
        isWorking = false;
        finished.push_back({std::move(jobs.front().second), result});
        jobs.pop_front();
        ++doneJobs;
        changed.notify_all();
    }
}

void FileWorker::afterForkInChild() {
    // The parent's thread waits on the copy's condition too, and no copy of that thread wakes: a notice would wait for
    // it for ever. The copy starts with a fresh one; the old one is not ended, since that too would wait for it.
    std::construct_at(&changed);
    // The parent's job under way is still first, and is done again here.
    isWorking = false;
    hasThread = false;
    mutex.unlock();
    if (!jobs.empty()) {
        hasThread = true;
        std::thread([this] { work(); }).detach();
    }
}

FileWorker& fileWorker() {
    static FileWorker instance;
    // Its lock is free in a forked copy, which may be the game itself.
    static const int registered = pthread_atfork([] { instance.beforeFork(); }, [] { instance.afterForkInParent(); },
                                                 [] { instance.afterForkInChild(); });
    (void)registered;
    return instance;
}

} // namespace engine
