/*
 * Drags the cutter onto the cutting lines, starting from the one nearest a corner that depends on
 * the style.
 */
#include "dishes/fortune_cookies/FCCutDough.h"

#include "food_module/component/FDComponentTouchMove.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    const Query cutter = carrying<FDComponentTouchMove>();
    // In the second style the first drag lets go at (320, 160) instead of on a line, and the
    // cutter has to be taken up again.
    player.follow({
        when(cutter).onlyIf(style == Style::second).once().dragTo(at(320, 160)),
        when(cutter).dragTo(named("line?").closestTo(pick(style, at(0, 960), at(640, 0)))),
    });
}

const StepScript<FCCutDough> script(play);

} // namespace
} // namespace lantern
