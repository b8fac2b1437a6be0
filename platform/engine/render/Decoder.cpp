#include "engine/render/Decoder.h"

#include "engine/render/PendingPixels.h"

#include <pthread.h>

#include <algorithm>

namespace lantern {
namespace {

/// The main thread and the driver's own threads need the rest. Each worker holds a picture or two while it decodes,
/// so that more than four would hold much more memory at once for little time gained.
int workerCount()
{
    constexpr int most = 4;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores / 2, 1, most);
}

} // namespace

Decoder::Decoder() : Decoder(workerCount()) {}

Decoder::Decoder(int workers) : workerCount_(workers) {}

Decoder::~Decoder()
{
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

std::shared_ptr<PendingPixels> Decoder::start(Read read, Size expected)
{
    auto pixels = std::make_shared<PendingPixels>(*this, std::move(read), expected);
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(pixels);
        if (workers_.empty()) {
            for (int i = 0; i < workerCount_; ++i)
                workers_.emplace_back([this] { work(); });
        }
    }
    queued_.notify_one();
    return pixels;
}

void Decoder::work()
{
    // For profilers and debuggers.
    pthread_setname_np(pthread_self(), "decoder");
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        if (const std::shared_ptr<PendingPixels> pixels = nextInQueue())
            decode(*pixels, lock);
    }
}

std::shared_ptr<PendingPixels> Decoder::nextInQueue()
{
    while (!queue_.empty()) {
        std::shared_ptr<PendingPixels> pixels = queue_.front().lock();
        queue_.pop_front();
        if (pixels && pixels->stage_ == PendingPixels::Stage::queued)
            return pixels;
    }
    return nullptr;
}

void Decoder::decode(PendingPixels& pixels, std::unique_lock<std::mutex>& lock)
{
    pixels.stage_ = PendingPixels::Stage::decoding;
    lock.unlock();
    pixels.decode();
    lock.lock();
    pixels.stage_ = PendingPixels::Stage::done;
    finished_.notify_all();
}

} // namespace lantern
