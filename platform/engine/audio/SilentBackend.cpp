/*
 * Stands in for a sound device by remembering only the ids of looping effects, which count as
 * playing until they are stopped.
 */
#include "engine/audio/AudioBackend.h"

#include <set>

namespace lantern {
namespace {

class SilentBackend : public AudioBackend {
public:
    bool playEffect(EffectId id, const std::string&, bool loop) override
    {
        // An effect that does not loop leaves no trace, so isEffectPlaying answers false as soon
        // as this returns.
        if (loop)
            loops_.insert(id);
        return true;
    }

    bool playMusic(const std::string&, bool) override { return true; }
    void resumeEffect(EffectId) override {}
    void stopEffect(EffectId id) override { loops_.erase(id); }
    void stopAllEffects() override { loops_.clear(); }
    bool isEffectPlaying(EffectId id) const override { return loops_.contains(id); }

private:
    std::set<EffectId> loops_;
};

} // namespace

std::unique_ptr<AudioBackend> silentBackend()
{
    return std::make_unique<SilentBackend>();
}

} // namespace lantern
