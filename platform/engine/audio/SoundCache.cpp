#include "engine/audio/SoundCache.h"

#include <algorithm>

namespace lantern {

std::shared_ptr<Samples> SoundCache::get(const std::string& path)
{
    if (const auto known = std::ranges::find(entries_, path, &Entry::path); known != entries_.end())
        std::rotate(known, known + 1, entries_.end());
    else if (auto decoded = decodeSound(path))
        entries_.push_back({path, std::make_shared<Samples>(std::move(*decoded))});
    else
        return nullptr;

    auto samples = entries_.back().samples;
    trim();
    return samples;
}

std::size_t SoundCache::bytes() const
{
    std::size_t total = 0;
    for (const auto& entry : entries_)
        total += entry.samples->bytes();
    return total;
}

void SoundCache::trim()
{
    for (auto entry = entries_.begin(); entry != entries_.end() && bytes() > budget_;)
        entry = entry->samples.use_count() == 1 ? entries_.erase(entry) : entry + 1;
}

} // namespace lantern
