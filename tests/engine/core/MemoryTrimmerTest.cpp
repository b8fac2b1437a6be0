#include "engine/core/MemoryTrimmer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

namespace lantern {
namespace {

double residentMib()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

TEST(MemoryTrimmerTest, GivesBackThePagesOfSmallBlocksFreedAmongBlocksThatAreKept)
{
    // 64 MiB of small blocks, of which one in every 64 stays, so that the heap cannot simply shrink from its end.
    constexpr int blockCount = 64 * 1024;
    constexpr int blockBytes = 1024;
    constexpr int keptEvery = 64;
    std::vector<std::unique_ptr<char[]>> blocks(blockCount);
    for (auto& block : blocks)
        block = std::make_unique<char[]>(blockBytes);
    for (int index = 0; index < blockCount - 1; ++index) {
        if (index % keptEvery != 0)
            blocks[index].reset();
    }
    const double freed = residentMib();
    {
        MemoryTrimmer trimmer;
        trimmer.trimSoon();
        trimmer.trimSoon();
    }
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // Their allocators keep heaps of their own, which the trim does not reach; the thread's handover is still checked.
    static_cast<void>(freed);
#else
    EXPECT_GT(freed - residentMib(), 32);
#endif
}

} // namespace
} // namespace lantern
