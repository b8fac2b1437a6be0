#include "dishes/sweet_and_sour_chicken/SCHitAndCut.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

void play(ScriptedPlayer& player, Style)
{
    // Both tools are taken on the left, because their right ends stick out of the screen.
    const Vec2 head{0.15, 0.6};
    const Vec2 blade{0.3, 0.7};
    player.follow({
        when(picture("hammer.png").with<FDComponentTouchMoveToPosition>().grippedAt(head)).dragTo(at(327, 462)),
        when(picture("hammer0.png").with<FDComponentTouchClick>().grippedAt(head)).tap(),
        when(picture("knife.png").with<FDComponentTouchMoveToPosition>().grippedAt(blade)).dragTo(at(226, 500)),
        when(picture("knife0.png").touchable()).alongWith(named("line1_1")).dragBy({200, 0}),
        when(picture("knife1.png").touchable()).alongWith(named("line2_?")).dragBy({0, -200}),
    });
}

const StepScript<SCHitAndCut> script(play);

} // namespace
} // namespace lantern
