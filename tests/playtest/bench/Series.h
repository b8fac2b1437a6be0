// Repeated measurements of one thing.
#pragma once

#include <algorithm>
#include <vector>

namespace lantern {

class Series {
public:
    void add(double value) { values_.push_back(static_cast<float>(value)); }
    std::size_t count() const { return values_.size(); }
    double median() const { return percentile(50); }

    /// Below 100, of a series that is not empty.
    double percentile(int percent) const
    {
        std::vector<float> sorted = values_;
        std::ranges::sort(sorted);
        return sorted.at(sorted.size() * percent / 100);
    }

private:
    std::vector<float> values_;
};

} // namespace lantern
