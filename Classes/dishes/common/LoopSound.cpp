/*
 * A flag remembers that the loop was started, and a stop clears it, so the destructor's stop after
 * an explicit one has no effect.
 */
#include "dishes/common/LoopSound.h"

#include "food_module/services/FDSoundManager.h"

#include <utility>

namespace lantern {

void LoopSound::start()
{
    isStarted_ = true;
    sounds().playLoopEffectWithKey(key_);
}

void LoopSound::stop()
{
    if (std::exchange(isStarted_, false))
        sounds().stopLoopEffectWithKey(key_);
}

} // namespace lantern
