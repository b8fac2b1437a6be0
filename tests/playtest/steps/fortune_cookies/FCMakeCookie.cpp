/*
 * Brings the dough circles to their place, then taps and carries the folded cookie, as far as its
 * components allow.
 */
#include "dishes/fortune_cookies/FCMakeCookie.h"

#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style style)
{
    const Query circle = named("round?").with<FDComponentTouchMoveToPosition>();
    const Query cookie = named("cookie_cup1");
    // The cookie is one node in two rules: the component that it carries at the moment decides
    // whether it is tapped or dragged. The second style first drops a circle at (320, 800), away
    // from the usual goal.
    player.follow({
        when(circle).onlyIf(style == Style::second).once().dragTo(at(320, 800)),
        when(circle).dragTo(at(440, 274)),
        when(cookie.with<FDComponentTouchClick>()).tap(),
        when(cookie.with<FDComponentTouchMoveToPosition>()).dragTo(at(511, 425)),
    });
}

const StepScript<FCMakeCookie> script(play);

} // namespace
} // namespace lantern
