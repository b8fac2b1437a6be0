// What makes the sound for `Audio`: a sound device, or nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lantern {

/// Names one playing of an effect. Ids are not reused, so an old one never touches a newer sound.
using EffectId = int;
constexpr EffectId noEffect = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Both are given the full path of a file that exists, and answer false if it is damaged. An effect whose file is
    /// still being decoded counts as playing, and starts when a later call finds its samples in; if the decode finds
    /// the file damaged, the effect ends and `poll` names the file.
    virtual bool playEffect(EffectId id, const std::string& path, bool loop) = 0;
    virtual bool playMusic(const std::string& path, bool loop) = 0;

    virtual void resumeEffect(EffectId id) = 0;
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual bool isEffectPlaying(EffectId id) const = 0;
    /// Starts the effects whose samples are in, and answers the full paths of the files found damaged since the last
    /// call.
    virtual std::vector<std::string> poll() { return {}; }
};

/// Plays nothing: an effect is over at once, unless it loops.
std::unique_ptr<AudioBackend> silentBackend();
/// Plays on the sound device. Without one it logs a warning and answers the silent back end.
std::unique_ptr<AudioBackend> deviceBackend();

} // namespace lantern
