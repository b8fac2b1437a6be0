// A few worker threads that decode picture files, so that a scene can be built while its pictures are unpacked. The
// texture cache owns the one there is; the threads start with the first picture and end with the cache.
//
// The workers see only the bytes that they are handed and the pixels that they make. Whoever needs the pixels takes
// them from the `PendingPixels`, and decodes them on the spot if no worker has begun.
#pragma once

#include "engine/core/Geometry.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lantern {

class PendingPixels;

class Decoder {
public:
    /// Half as many workers as the machine has cores, at most four.
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Hands the file's bytes to the next free worker. The pixels are damaged unless they are of the expected size.
    std::shared_ptr<PendingPixels> start(std::string bytes, Size expected);

private:
    friend class PendingPixels;
    void work();
    /// These take the lock held.
    std::shared_ptr<PendingPixels> nextInQueue();
    void decode(PendingPixels& pixels, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    /// A picture that nothing waits for any more is not decoded.
    std::deque<std::weak_ptr<PendingPixels>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace lantern
