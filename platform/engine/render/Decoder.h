// A few worker threads that decode picture files, so that a scene can be built while its pictures are unpacked. The
// texture cache owns the one there is; the threads start with the first picture and end with the cache.
//
// A worker runs only the reading that it is handed, which touches nothing but its own file or bytes and the pixels that
// it makes. Whoever needs the pixels takes them from the `PendingPixels`: it decodes them on the spot if no worker has
// begun, and otherwise waits for that one picture.
#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lantern {

class PendingPixels;

class Decoder {
public:
    /// Reads a picture's file and decodes it; nothing when it is damaged. It may throw.
    using Read = std::function<std::optional<Image>()>;

    /// Half as many workers as the machine has cores, at most four.
    Decoder();
    explicit Decoder(int workers);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Hands the reading to the next free worker. The pixels are damaged unless they are of the expected size.
    std::shared_ptr<PendingPixels> start(Read read, Size expected);

private:
    friend class PendingPixels;
    void work();
    /// These take the lock held.
    std::shared_ptr<PendingPixels> nextInQueue();
    void decode(PendingPixels& pixels, std::unique_lock<std::mutex>& lock);

    int workerCount_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable finished_;
    /// A picture that nothing waits for any more is not decoded.
    std::deque<std::weak_ptr<PendingPixels>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace lantern
