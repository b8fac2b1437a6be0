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

    /// Decodes the file at this full path unless it is kept. Null if it cannot be decoded.
    std::shared_ptr<Samples> get(const std::string& path);
    /// Null unless the file at this full path is kept.
    std::shared_ptr<Samples> find(const std::string& path);
    /// Keeps the samples decoded elsewhere, in place of any that were kept for the path.
    std::shared_ptr<Samples> add(const std::string& path, Samples samples);
    std::size_t bytes() const;

private:
    struct Entry {
        std::string path;
        std::shared_ptr<Samples> samples;
    };

    /// Answers the one at the back, held while the others are trimmed so that it stays.
    std::shared_ptr<Samples> keepBack();
    void trim();

    std::size_t budget_;
    /// The one asked for last is at the back.
    std::vector<Entry> entries_;
};

} // namespace lantern
