/*
 * Returns freed heap memory to the system on a background thread that the first request starts.
 * Requests only set a flag, so several made before the worker wakes share one trim. The destructor
 * wakes the worker and joins it.
 */
#include "engine/core/MemoryTrimmer.h"

#include <malloc.h>
#include <pthread.h>

namespace lantern {

MemoryTrimmer::~MemoryTrimmer()
{
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    asked_.notify_one();
    if (worker_.joinable())
        worker_.join();
}

void MemoryTrimmer::trimSoon()
{
    {
        const std::scoped_lock lock(mutex_);
        isAsked_ = true;
        if (!worker_.joinable())
            worker_ = std::thread([this] { work(); });
    }
    asked_.notify_one();
}

void MemoryTrimmer::work()
{
    pthread_setname_np(pthread_self(), "trimmer");
    std::unique_lock lock(mutex_);
    while (true) {
        asked_.wait(lock, [this] { return isAsked_ || isStopping_; });
        // Woken without a request means stopping; a request still pending at that point is served
        // first.
        if (!isAsked_)
            return;
        isAsked_ = false;
        lock.unlock();
        malloc_trim(0);
        lock.lock();
    }
}

} // namespace lantern
