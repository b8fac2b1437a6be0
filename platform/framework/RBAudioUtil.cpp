/*
 * Passes the file and the loop flag on to the audio engine and returns the effect's id from there.
 */
#include "framework/RBAudioUtil.h"

#include "engine/audio/Audio.h"

namespace lantern {

RBAudioUtil& RBAudioUtil::getInstance()
{
    static RBAudioUtil instance;
    return instance;
}

EffectId RBAudioUtil::playEffect(std::string_view file, bool loop)
{
    return audio().playEffect(file, loop);
}

} // namespace lantern
