#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundCache.h"
#include "engine/audio/SoundWorker.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace lantern {
namespace {

constexpr int channelCount = 32;
constexpr int bufferFrames = 1024;
/// About fifty seconds of decoded sound: the voices and effects of a step or two. Beyond it the sounds heard longest
/// ago are let go; one that is playing is kept, whatever its size. One let go costs a worker about a millisecond for
/// each second of sound when it is played again, and it starts a frame or so later.
constexpr std::size_t decodedBudget = std::size_t{8} << 20;

int repeats(bool loop)
{
    return loop ? -1 : 0;
}

class DeviceBackend : public AudioBackend {
public:
    DeviceBackend() { Mix_AllocateChannels(channelCount); }

    ~DeviceBackend() override
    {
        std::ranges::for_each(channels_, &Channel::clear);
        music_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playEffect(EffectId id, const std::string& path, bool loop) override
    {
        takeDecoded();
        // Just found damaged by the worker: not worth decoding again.
        if (std::ranges::find(damaged_, path) != damaged_.end())
            return false;
        if (auto samples = cache_.find(path)) {
            start(id, loop, std::move(samples));
            return true;
        }
        if (!decoding_.contains(path)) {
            if (!beginsAsSound(path))
                return false;
            decoding_.insert(path);
            worker_.add(path);
        }
        waiting_.push_back({id, path, loop});
        return true;
    }

    bool playMusic(const std::string& path, bool loop) override
    {
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music)
            return false;
        music_.reset(music);
        return Mix_PlayMusic(music, repeats(loop)) == 0;
    }

    void resumeEffect(EffectId id) override
    {
        if (const auto channel = channelOf(id))
            Mix_Resume(*channel);
    }

    void stopEffect(EffectId id) override
    {
        std::erase_if(waiting_, [&](const Waiting& effect) { return effect.id == id; });
        if (const auto channel = channelOf(id))
            channels_[*channel].clear();
    }

    void stopAllEffects() override
    {
        waiting_.clear();
        std::ranges::for_each(channels_, &Channel::clear);
    }

    bool isEffectPlaying(EffectId id) const override
    {
        return std::ranges::find(waiting_, id, &Waiting::id) != waiting_.end() || channelOf(id).has_value();
    }

    std::vector<std::string> poll() override
    {
        takeDecoded();
        return std::exchange(damaged_, {});
    }

private:
    struct Channel {
        EffectId id = noEffect;
        bool loop = false;
        std::shared_ptr<Samples> samples;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};

        void clear()
        {
            // Freeing the chunk halts it; only then may its samples go.
            chunk.reset();
            *this = {};
        }
    };

    /// An effect whose samples are being decoded.
    struct Waiting {
        EffectId id = noEffect;
        std::string path;
        bool loop = false;
    };

    void start(EffectId id, bool loop, std::shared_ptr<Samples> samples)
    {
        clearEndedChannels();
        // A free channel, or else that of the oldest effect; a loop is the last to give way.
        const auto channel =
            std::ranges::min_element(channels_, {}, [](const Channel& c) { return std::tie(c.loop, c.id); });
        channel->clear();
        channel->id = id;
        channel->loop = loop;
        channel->chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples->values.data()), samples->bytes()));
        channel->samples = std::move(samples);
        Mix_PlayChannel(static_cast<int>(channel - channels_.begin()), channel->chunk.get(), repeats(loop));
    }

    /// Keeps what the worker has decoded, and starts the effects that waited for it, oldest first.
    void takeDecoded()
    {
        for (SoundWorker::Decoded& decoded : worker_.takeDecoded()) {
            const std::string& path = decoded.path;
            decoding_.erase(path);
            const auto samples = decoded.samples ? cache_.add(path, std::move(*decoded.samples)) : nullptr;
            if (!samples)
                damaged_.push_back(path);
            for (const Waiting& effect : waiting_) {
                if (samples && effect.path == path)
                    start(effect.id, effect.loop, samples);
            }
            std::erase_if(waiting_, [&](const Waiting& effect) { return effect.path == path; });
        }
    }

    std::optional<int> channelOf(EffectId id) const
    {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (channels_[channel].id == id && Mix_Playing(channel))
                return channel;
        }
        return std::nullopt;
    }

    void clearEndedChannels()
    {
        for (int channel = 0; channel < channelCount; ++channel) {
            if (!Mix_Playing(channel))
                channels_[channel].clear();
        }
    }

    SoundCache cache_{decodedBudget};
    std::array<Channel, channelCount> channels_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    /// The files handed to the worker whose samples have not been taken yet.
    std::set<std::string> decoding_;
    /// Oldest first.
    std::vector<Waiting> waiting_;
    /// The files whose damage the worker found, until they are polled.
    std::vector<std::string> damaged_;
    SoundWorker worker_;
};

} // namespace

std::unique_ptr<AudioBackend> deviceBackend()
{
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so SDL converts for the device and the samples are played as they are.
    if (hasDriver && Mix_OpenAudioDevice(Samples::rate, AUDIO_S16SYS, Samples::channels, bufferFrames, nullptr, 0) == 0)
        return std::make_unique<DeviceBackend>();

    logWarning("No sound device ({}); playing without sound", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silentBackend();
}

} // namespace lantern
