/*
 * Passes paths to a single decoding thread and collects its results until takeDecoded empties the
 * list. One mutex guards both queues. It is released while a file is decoded, so add and
 * takeDecoded need not wait for that.
 */
#include "engine/audio/SoundWorker.h"

#include <utility>

namespace lantern {

SoundWorker::SoundWorker() : worker_([this](const std::stop_token& stop) { work(stop); }) {}

SoundWorker::~SoundWorker()
{
    {
        const std::scoped_lock lock(mutex_);
        // After a stop request the wait still answers true while paths remain, so without this the
        // thread would decode them all before the join.
        paths_.clear();
    }
    worker_.request_stop();
    worker_.join();
}

void SoundWorker::add(std::string path)
{
    {
        const std::scoped_lock lock(mutex_);
        paths_.push_back(std::move(path));
    }
    changed_.notify_one();
}

std::vector<SoundWorker::Decoded> SoundWorker::takeDecoded()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(decoded_, {});
}

void SoundWorker::work(const std::stop_token& stop)
{
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return !paths_.empty(); })) {
        std::string path = std::move(paths_.front());
        paths_.pop_front();
        lock.unlock();
        std::optional<Samples> samples = decodeSound(path);
        lock.lock();
        decoded_.push_back({std::move(path), std::move(samples)});
    }
}

} // namespace lantern
