#include "engine/audio/Samples.h"

// The mixer could load these files itself, but it holds the device's lock while it decodes: the music would stutter
// whenever a long line is spoken.
#include <mpg123.h>

#include <SDL_audio.h>

#include <array>
#include <memory>

namespace lantern {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

bool resample(Samples& samples, int fromRate)
{
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, Samples::channels, fromRate, AUDIO_S16SYS, Samples::channels,
                          Samples::rate) < 0)
        return false;
    conversion.len = static_cast<int>(samples.bytes());
    samples.values.resize(samples.values.size() * conversion.len_mult);
    conversion.buf = reinterpret_cast<Uint8*>(samples.values.data());
    if (SDL_ConvertAudio(&conversion) < 0)
        return false;
    samples.values.resize(conversion.len_cvt / sizeof(std::int16_t));
    return true;
}

Samples readAll(mpg123_handle* decoder)
{
    Samples samples;
    std::array<std::int16_t, 16384> block;
    for (int status = MPG123_OK; status == MPG123_OK;) {
        std::size_t bytes = 0;
        status = mpg123_read(decoder, block.data(), sizeof block, &bytes);
        samples.values.insert(samples.values.end(), block.begin(), block.begin() + bytes / sizeof(std::int16_t));
    }
    return samples;
}

/// Reads as far as the first frame; null if the file is missing or does not begin as MP3 sound.
Decoder openSound(const std::string& path, long& rate)
{
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0) != MPG123_OK ||
        mpg123_open_fixed(decoder.get(), path.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) != MPG123_OK)
        decoder.reset();
    return decoder;
}

} // namespace

bool beginsAsSound(const std::string& path)
{
    long rate = 0;
    return openSound(path, rate) != nullptr;
}

std::optional<Samples> decodeSound(const std::string& path)
{
    long rate = 0;
    const Decoder decoder = openSound(path, rate);
    if (!decoder)
        return std::nullopt;

    const off_t promisedFrames = mpg123_length(decoder.get());
    auto samples = readAll(decoder.get());
    const bool isWhole = !samples.values.empty() && std::ssize(samples.values) >= promisedFrames * Samples::channels;
    if (!isWhole || (rate != Samples::rate && !resample(samples, static_cast<int>(rate))))
        return std::nullopt;
    samples.values.shrink_to_fit();
    return samples;
}

} // namespace lantern
