// Plays effects and background music from MP3 files, which it finds through the search paths. There is one, reached
// through `audio()`; it is silent until the shell gives it the device's back end.
//
// A file that is missing or damaged logs one error, however often it is asked for. An empty name plays nothing.
//
// An effect whose sound has not been decoded yet is decoded off the main thread; it counts as playing meanwhile, and
// sounds from the first poll that finds its samples in. Damage that only the whole decode finds is logged by that
// poll, and ends the effect.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Callback.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

struct PlayedSound {
    enum class Kind { effect, loop, music };

    Kind kind = Kind::effect;
    /// As the game named it.
    std::string file;

    bool operator==(const PlayedSound&) const = default;
};

class Audio {
public:
    /// Hears of every sound that starts; tests listen here.
    Callback<void(const PlayedSound&)> onPlay;

    /// Ends all that was playing, and forgets which files were reported.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    /// Back to silence: before the shell lets go of the devices, and between tests.
    void shutDown() { setBackend(silentBackend()); }

    /// `noEffect` if the file cannot be played.
    EffectId playEffect(std::string_view file, bool loop = false);
    /// These two leave alone an effect that has ended or was stopped.
    void resumeEffect(EffectId id);
    void stopEffect(EffectId id);
    void stopAllEffects();
    bool isEffectPlaying(EffectId id) const;
    /// Starts the effects whose sounds have been decoded, and reports those found damaged. Once a frame, and at each
    /// effect that is played.
    void poll();
    /// The files of the looping effects that nobody has stopped, oldest first.
    std::vector<std::string> soundingLoops() const;

    /// Takes the place of the music that was playing.
    void playBackgroundMusic(std::string_view file, bool loop = true);

private:
    /// Hands the file's path to `play`, and tells the listener or the log how that went.
    bool start(const PlayedSound& sound, const Callback<bool(const std::string&)>& play);

    std::unique_ptr<AudioBackend> backend_ = silentBackend();
    EffectId lastId_ = noEffect;
    std::map<EffectId, std::string> loops_;
    std::set<std::string> unplayable_;
    /// The effects' files by their full paths, which is how the back end reports them.
    std::map<std::string, std::string> names_;
};

Audio& audio();

} // namespace lantern
