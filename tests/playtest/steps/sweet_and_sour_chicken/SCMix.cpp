#include "dishes/sweet_and_sour_chicken/SCMix.h"
#include "food_module/component/FDComponentAccelerateShake.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    const Query canBeTapped = picture("pot.png").with<FDComponentTouchClick>();
    const Query cloud = picture("brown_floue?.png");
    const auto tapWillDo = [style, canBeTapped] { return style == Style::first && ScriptedPlayer::sees(canBeTapped); };
    player.follow({
        when(picture("chicken_chunk.png").with<FDComponentTouchMoveToPosition>()).dragTo(at(441, 730)),
        when(picture("aluminum_flour_scoop1.png").with<FDComponentTouchMoveToPosition>()).dragTo(at(420, 730)),
        when(canBeTapped).onlyIf(style == Style::first).tap(),
        // The pot answers one tap only: once a shake has paused the coating after that, it takes more shaking.
        when(carrying<FDComponentAccelerateShake>()).unless(cloud).provided(std::not_fn(tapWillDo)).shake(),
    });
}

const StepScript<SCMix> script(play, tilts);

} // namespace
} // namespace lantern
