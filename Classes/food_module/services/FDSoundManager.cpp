/*
 * Resolves sound keys to files and keeps track of the loops it has started. `initWithConfigFile`
 * has to run before a key can be heard; after that, the functions taking a key look up its file
 * and play or stop that. `loopEffects_` maps a looping file to the id of its effect, which is what
 * stopping it needs.
 */
#include "food_module/services/FDSoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "framework/CSVParse.h"

#include <utility>

namespace lantern {
namespace {

// Row 0 is left out, the data starting at row 1. A table with no row beyond row 0 fails too.
bool namesSoundsThroughout(const CSVParse& table)
{
    for (int row = 1; row < table.getRows(); ++row) {
        if (!table.getDatas(row, "sound_file").ends_with(".mp3"))
            return false;
    }
    return table.getRows() > 1;
}

} // namespace

FDSoundManager& FDSoundManager::getInstance()
{
    static FDSoundManager instance;
    return instance;
}

void FDSoundManager::initWithConfigFile(std::string_view path)
{
    const CSVParse table = CSVParse::create(path);
    // A key that is lacking is passed over in silence, so nothing else would tell of a table that was cut short.
    if (files().exists(path) && !namesSoundsThroughout(table))
        logError("{} is damaged: each row must name a sound", path);
    // A damaged table is still loaded, as far as its rows go.
    for (int row = 1; row < table.getRows(); ++row)
        soundTable_.try_emplace(table.getDatas(row, "key"), table.getDatas(row, "sound_file"));
}

const std::string* FDSoundManager::fileOf(std::string_view key) const
{
    const auto row = soundTable_.find(key);
    return row != soundTable_.end() ? &row->second : nullptr;
}

void FDSoundManager::playSoundWithKey(std::string_view key)
{
    if (const std::string* file = fileOf(key))
        playSound(*file);
}

void FDSoundManager::playSound(std::string_view file)
{
    audio().playEffect(file);
}

void FDSoundManager::playBgmWithKey(std::string_view key)
{
    if (const std::string* file = fileOf(key))
        audio().playBackgroundMusic(*file);
}

void FDSoundManager::playLoopEffectWithKey(std::string_view key)
{
    if (const std::string* file = fileOf(key))
        playLoopEffect(*file);
}

void FDSoundManager::playLoopEffect(std::string_view file)
{
    // A new entry starts as `noEffect`. One whose effect is no longer playing, as after
    // `stopAllEffect`, which leaves the entries in place, is given the id of a fresh loop.
    EffectId& loop = loopEffects_.try_emplace(std::string(file), noEffect).first->second;
    if (audio().isEffectPlaying(loop))
        audio().resumeEffect(loop);
    else
        loop = audio().playEffect(file, true);
}

void FDSoundManager::stopLoopEffectWithKey(std::string_view key)
{
    if (const std::string* file = fileOf(key))
        stopLoopEffect(*file);
}

void FDSoundManager::stopLoopEffect(std::string_view file)
{
    if (const auto loop = loopEffects_.find(file); loop != loopEffects_.end()) {
        audio().stopEffect(loop->second);
        loopEffects_.erase(loop);
    }
}

void FDSoundManager::stopAllLoopEffect()
{
    // The exchange empties the map at once, and the loop runs over the old contents.
    for (const auto& [file, loop] : std::exchange(loopEffects_, {}))
        audio().stopEffect(loop);
}

void FDSoundManager::stopAllEffect()
{
    audio().stopAllEffects();
}

} // namespace lantern
