// The one place through which the game plays sound, by a key of the sound table or by file name. A key that the table
// lacks is silent. Loops are remembered by file, so one started by key can be stopped by file and the reverse.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lantern {

class FDSoundManager {
public:
    static FDSoundManager& getInstance();

    /// Adds the table's keys; of several rows of one key, the first ever read holds.
    void initWithConfigFile(std::string_view path);

    void playSoundWithKey(std::string_view key);
    void playSound(std::string_view file);
    void playBgmWithKey(std::string_view key);

    /// A file that is looping already goes on; no second loop of it starts.
    void playLoopEffectWithKey(std::string_view key);
    void playLoopEffect(std::string_view file);
    void stopLoopEffectWithKey(std::string_view key);
    void stopLoopEffect(std::string_view file);
    void stopAllLoopEffect();
    void stopAllEffect();

private:
    const std::string* fileOf(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> soundTable_;
    std::map<std::string, int, std::less<>> loopEffects_;
};

inline FDSoundManager& sounds()
{
    return FDSoundManager::getInstance();
}

} // namespace lantern
