// Gives the system back the memory that the allocator keeps after a scene goes. Large blocks go back as soon as they
// are freed (see Renderer); the small ones that a scene is made of stay with the process, spread through its heaps
// among blocks still in use, and the next scenes reuse only part of them. Trimming returns their whole pages.
//
// A trim walks every heap, one to three milliseconds, so a thread of its own does it while the frames go on; the
// allocator's own locks keep it apart from the threads that allocate meanwhile. The thread starts with the first trim.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace lantern {

class MemoryTrimmer {
public:
    MemoryTrimmer() = default;
    /// Waits for a trim that was asked for.
    ~MemoryTrimmer();
    MemoryTrimmer(const MemoryTrimmer&) = delete;
    MemoryTrimmer& operator=(const MemoryTrimmer&) = delete;

    /// Trims soon, once for all the times it is asked before the trim begins.
    void trimSoon();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable asked_;
    bool isAsked_ = false;
    bool isStopping_ = false;
    std::thread worker_;
};

} // namespace lantern
