/*
 * Stands between the game, which names files, and a back end, which works with full paths and
 * effect ids. Each sound passes through start, which remembers files that failed; poll adds those
 * whose damage shows up later. The list of loops is kept here and follows starts, stops and such
 * damage.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace lantern {

void Audio::setBackend(std::unique_ptr<AudioBackend> backend)
{
    // The last id is not reset, so an id from the old back end cannot match an effect of the new
    // one.
    backend_ = std::move(backend);
    loops_.clear();
    unplayable_.clear();
    names_.clear();
}

void Audio::poll()
{
    for (const std::string& path : backend_->poll()) {
        const auto named = names_.find(path);
        const std::string file = named != names_.end() ? named->second : path;
        // Damage ends every loop of that file, so none may stay listed as sounding.
        std::erase_if(loops_, [&](const auto& loop) { return loop.second == file; });
        if (unplayable_.insert(file).second)
            logError("{}: the sound is damaged", file);
    }
}

EffectId Audio::playEffect(std::string_view file, bool loop)
{
    // Polling first puts newly found damage on the list of unplayable files before start consults
    // it.
    poll();
    const EffectId id = ++lastId_;
    const PlayedSound sound{loop ? PlayedSound::Kind::loop : PlayedSound::Kind::effect, std::string(file)};
    const auto play = [&](const std::string& path) {
        // Recorded before the back end gets the path, so that a later report of damage can be led
        // back to the game's name.
        names_.try_emplace(path, sound.file);
        return backend_->playEffect(id, path, loop);
    };
    if (!start(sound, play))
        return noEffect;
    if (loop)
        loops_[id] = sound.file;
    return id;
}

void Audio::resumeEffect(EffectId id)
{
    backend_->resumeEffect(id);
}

void Audio::stopEffect(EffectId id)
{
    backend_->stopEffect(id);
    loops_.erase(id);
}

void Audio::stopAllEffects()
{
    backend_->stopAllEffects();
    loops_.clear();
}

bool Audio::isEffectPlaying(EffectId id) const
{
    return backend_->isEffectPlaying(id);
}

std::vector<std::string> Audio::soundingLoops() const
{
    std::vector<std::string> names;
    names.reserve(loops_.size());
    // Ids only grow and the map is sorted by them, which gives the order from oldest to newest.
    for (const auto& [id, file] : loops_)
        names.push_back(file);
    return names;
}

void Audio::playBackgroundMusic(std::string_view file, bool loop)
{
    start({PlayedSound::Kind::music, std::string(file)},
          [&](const std::string& path) { return backend_->playMusic(path, loop); });
}

bool Audio::start(const PlayedSound& sound, const Callback<bool(const std::string&)>& play)
{
    // A file that failed once is turned away here, without another search or log line, until
    // setBackend clears the list.
    if (sound.file.empty() || unplayable_.contains(sound.file))
        return false;
    const auto path = files().fullPath(sound.file);
    if (path.empty() || !play(path)) {
        logError("{}: {}", sound.file, path.empty() ? "no such sound" : "the sound is damaged");
        unplayable_.insert(sound.file);
        return false;
    }
    logDebug("sound: {}", sound.file);
    // Reached only after the back end accepted the sound. For a loop this comes before playEffect
    // lists it, so soundingLoops does not yet include it.
    onPlay(sound);
    return true;
}

Audio& audio()
{
    // Never destroyed: scenes stop their loops as they go, which can be as late as the end of the process.
    static Audio& instance = *new Audio;
    return instance;
}

} // namespace lantern
