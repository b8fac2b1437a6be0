// Boiling the water, cooking the noodles and draining them.
#include "dishes/fried_noodles/FDAddWater.h"
#include "dishes/fried_noodles/FDChooseNoddle.h"
#include "dishes/fried_noodles/FDPourNoodle.h"
#include "food_module/component/FDComponentRotate.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/node/FDNodeCycleScroll.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

// Both rules are built from the same condition and the style picks one: a tap, or a tilt to the
// left.
Rule tipToTheLeft(Style style)
{
    const When waiting = when(carrying<FDComponentTouchClick>());
    return pick(style, waiting.tap(), waiting.tilt(-0.9));
}

/// The first round lets go of the knob half way; the second turns it far past the mark.
void addWater(ScriptedPlayer& player, Style style)
{
    player.follow({
        tipToTheLeft(style),
        when(carrying<FDComponentRotate>().grippedAt({0.5, 0.8})).turn(pick(style, 92, 300)),
    });
}

// Chooses from the left end of the strip in the first style and from the right end in the second,
// then confirms with the mark.
void chooseNoodles(ScriptedPlayer& player, Style style)
{
    const Query okMark = picture("tips_ok.png");
    const Query noodles = picture("2/noodle?.png").inside(ofType<FDNodeCycleScroll>());
    // The strip is looked up each time that it is asked for, and may be null; the condition below
    // tests for that before it asks about taps.
    const auto strip = [] { return dynamic_cast<FDNodeCycleScroll*>(ofType<FDNodeCycleScroll>().first()); };
    // Once the mark shows, no more noodles are tapped, so the choice stands until it is confirmed.
    player.follow({
        when(noodles.closestTo(at(pick(style, 0, 640), 786)))
            .unless(okMark)
            .provided([&] { return strip() && strip()->takesTaps(); })
            .tap(),
        when(okMark).tap(),
    });
}

// Draining needs a single rule: whatever waits for a tap is tapped or tilted.
void drainNoodles(ScriptedPlayer& player, Style style)
{
    player.follow({tipToTheLeft(style)});
}

// The two steps that use tipToTheLeft are marked with tilts; choosing noodles is done by taps in
// both styles.
const StepScript<FDAddWater> addWaterScript(addWater, tilts);
const StepScript<FDChooseNoddle> chooseNoodlesScript(chooseNoodles);
const StepScript<FDPourNoodle> drainNoodlesScript(drainNoodles, tilts);

} // namespace
} // namespace lantern
