// A decoded sound, in the one form that the mixer plays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lantern {

struct Samples {
    static constexpr int rate = 44100;
    static constexpr int channels = 2;

    /// Left and right in turn.
    std::vector<std::int16_t> values;

    double seconds() const { return static_cast<double>(values.size()) / (rate * channels); }
    std::size_t bytes() const { return values.size() * sizeof(std::int16_t); }
};

/// Decodes the MP3 file at this full path, without the encoder's padding, so that a loop has no gap. Needs no sound
/// device. Nothing if the file is missing or holds no sound.
std::optional<Samples> decodeSound(const std::string& path);
/// Whether the file at this full path opens as MP3 sound, from its first frame alone: a quick look that catches a
/// missing or foreign file, though not one damaged further on.
bool beginsAsSound(const std::string& path);

} // namespace lantern
