// Keeps decoded sounds within a memory budget by dropping those that were asked for longest ago. A sound that
// somebody else still holds, as a channel does while it plays, is never dropped.
#pragma once

#include "engine/audio/Samples.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace lantern {

class SoundCache {
public:
    explicit SoundCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

    /// Null if the file at this full path cannot be decoded.
    std::shared_ptr<Samples> get(const std::string& path);
    std::size_t bytes() const;

private:
    struct Entry {
        std::string path;
        std::shared_ptr<Samples> samples;
    };

    void trim();

    std::size_t budget_;
    /// The one asked for last is at the back.
    std::vector<Entry> entries_;
};

} // namespace lantern
