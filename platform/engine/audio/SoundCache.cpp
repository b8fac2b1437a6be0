/*
 * Keeps decoded sounds in a vector ordered by last use. A request through get tries find first and
 * decodes on the calling thread only after a miss. Both find and add leave their entry at the
 * back, and trimming starts at the front.
 */
#include "engine/audio/SoundCache.h"

#include <algorithm>

namespace lantern {

std::shared_ptr<Samples> SoundCache::get(const std::string& path)
{
    if (auto known = find(path))
        return known;
    auto decoded = decodeSound(path);
    return decoded ? add(path, std::move(*decoded)) : nullptr;
}

std::shared_ptr<Samples> SoundCache::find(const std::string& path)
{
    const auto known = std::ranges::find(entries_, path, &Entry::path);
    if (known == entries_.end())
        return nullptr;
    // Moves the hit to the back and keeps the order of the rest: A B C becomes B C A when A is
    // asked for.
    std::rotate(known, known + 1, entries_.end());
    return keepBack();
}

std::shared_ptr<Samples> SoundCache::add(const std::string& path, Samples samples)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.path == path; });
    entries_.push_back({path, std::make_shared<Samples>(std::move(samples))});
    return keepBack();
}

std::size_t SoundCache::bytes() const
{
    std::size_t total = 0;
    for (const auto& entry : entries_)
        total += entry.samples->bytes();
    return total;
}

std::shared_ptr<Samples> SoundCache::keepBack()
{
    // This second reference lifts the use count above 1, so trim spares the entry even if it alone
    // exceeds the budget.
    auto samples = entries_.back().samples;
    trim();
    return samples;
}

void SoundCache::trim()
{
    for (auto entry = entries_.begin(); entry != entries_.end() && bytes() > budget_;)
        entry = entry->samples.use_count() == 1 ? entries_.erase(entry) : entry + 1;
}

} // namespace lantern
