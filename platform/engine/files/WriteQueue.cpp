/*
 * Runs jobs on one worker thread. A job passes from `jobs_` through `underWay_` to an outcome, all
 * guarded by one mutex, and one condition variable serves both the worker that waits for jobs and
 * the callers that wait for writes. The worker lets go of the lock while it makes and writes the
 * bytes, so jobs can be added meanwhile.
 */
#include "engine/files/WriteQueue.h"

#include <algorithm>
#include <utility>

namespace lantern {

// `worker_` is the last member, so whatever its thread uses is built before it starts and outlives
// its join.
WriteQueue::WriteQueue(Write write)
    : write_(std::move(write)), worker_([this](const std::stop_token& stop) { work(stop); })
{
}

WriteQueue::~WriteQueue()
{
    waitForAll();
    worker_.request_stop();
}

void WriteQueue::add(std::string path, MakeBytes makeBytes)
{
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({std::move(path), std::move(makeBytes)});
    }
    // Waking only one thread might pick a caller in `waitFor` instead of the worker, and the job
    // would lie there.
    changed_.notify_all();
}

bool WriteQueue::isWriting(std::string_view path) const
{
    const std::scoped_lock lock(mutex_);
    return isWritingLocked(path);
}

void WriteQueue::waitFor(std::string_view path) const
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !isWritingLocked(path); });
}

void WriteQueue::waitForAll() const
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return jobs_.empty() && !underWay_; });
}

std::vector<WriteQueue::Outcome> WriteQueue::takeOutcomes()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(outcomes_, {});
}

bool WriteQueue::isWritingLocked(std::string_view path) const
{
    return underWay_ == path || std::ranges::any_of(jobs_, [&](const Job& job) { return job.path == path; });
}

WriteQueue::Outcome WriteQueue::carryOut(Job job) const
{
    Outcome outcome{std::move(job.path)};
    // What is thrown here would otherwise end the game; it costs only this file.
    try {
        std::optional<std::string> bytes = job.makeBytes();
        outcome.made = bytes.has_value();
        if (bytes)
            outcome.failure = write_(outcome.path, *bytes);
        if (outcome.failure)
            outcome.bytes = std::move(*bytes);
    } catch (const std::exception& exception) {
        outcome.thrown = exception.what();
    } catch (...) {
        outcome.thrown = "an unknown exception";
    }
    return outcome;
}

void WriteQueue::work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !jobs_.empty(); })) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Set under the same lock that took the job off the queue, so `isWriting` never misses the
        // path in between.
        underWay_ = job.path;
        lock.unlock();
        Outcome outcome = carryOut(std::move(job));
        lock.lock();
        // Stored before the waiting callers wake, so whoever returns from `waitFor` finds the
        // outcome ready to take.
        outcomes_.push_back(std::move(outcome));
        underWay_.reset();
        changed_.notify_all();
    }
}

} // namespace lantern
