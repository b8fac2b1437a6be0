// The scripts of the steps before the wok, and of the eggs.
#include "dishes/fried_rice/FRChooseRice.h"
#include "dishes/fried_rice/FRCleanRice.h"
#include "dishes/fried_rice/FRCookRice.h"
#include "dishes/fried_rice/FRMakeEggs.h"
#include "food_module/component/FDComponentMix.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/node/FDNodeContentSpoon.h"
#include "food_module/node/FDNodeCycleScroll.h"
#include "playtest/Playtest.h"

namespace lantern {
namespace {

using Drag = FDComponentTouchMoveToPosition;
using Tap = FDComponentTouchClick;

/// The gesture goes on for so long, and its screenshot shows what the tap has set off by then.
Rule tapAndWatch(const When& rule, double seconds)
{
    // The wait is a little longer than the moment given to perform, so the gesture is still going
    // on then: for 1.3 seconds it waits 1.4.
    const auto gesture = [seconds](ScriptedPlayer& player, Node&, Vec2 grip) {
        player.tap(grip);
        player.wait(seconds + 0.1);
    };
    return rule.perform("tap", gesture, seconds);
}

// The first style taps the vessel, and the tilt is used only by the second. Its sign gives the
// direction, so the same bowl can be emptied to one side in one step and to the other in the next.
Rule pour(std::string vessel, Style style, double tilt)
{
    const When waiting = when(picture(std::move(vessel)).with<Tap>());
    return style == Style::first ? tapAndWatch(waiting, 1.1) : waiting.tilt(tilt);
}

// Applies while no filled spoon is in sight. Its counterpart tipOut needs one, so the two take
// turns without counting the spoonfuls.
Rule scoop(Vec2 source)
{
    return when(ofType<FDNodeContentSpoon>().with<Drag>()).unless(picture("spoon?_rice?.png")).dragTo(source);
}

Rule tipOut(Vec2 overBowl)
{
    const auto carry = [overBowl](ScriptedPlayer& player, Node& spoon, Vec2 grip) {
        // The spoon itself, not the finger, has to arrive over the bowl. A spoon at (500, 700),
        // gripped at (520, 690) and bound for (293, 576), moves by (-207, -124), so the finger
        // ends at (313, 566).
        player.drag(grip, grip + overBowl - spoon.worldPosition());
        player.wait(1);
    };
    return when(ofType<FDNodeContentSpoon>().with<Drag>())
        .alongWith(picture("spoon?_rice?.png"))
        .perform("tip out", carry, 1);
}

void chooseRice(ScriptedPlayer& player, Style style)
{
    const bool swipes = style == Style::second;
    const Query strip = ofType<FDNodeCycleScroll>();
    // Sacks are touched only while this query finds a strip, that is, one that takes taps; during
    // a scroll the rules wait.
    const Query stillStrip = strip.where([](Node& node) { return dynamic_cast<FDNodeCycleScroll&>(node).takesTaps(); });
    const Query okMark = picture("tips_ok.png");
    // The sack nearest (200, 460) is taken. After the second style's swipe of 380 another one may
    // lie there, so the same condition serves both styles.
    const When sack = when(picture("rice?.png").inside(strip).closestTo(at(200, 460))).alongWith(stillStrip);
    // The first style confirms with the mark, the second with the next button.
    player.follow({
        sack.onlyIf(swipes).once().dragBy({380, 0}, 1.2),
        sack.unless(okMark).tap(),
        when(okMark).onlyIf(!swipes).once().tap(),
        scoop(at(547, 737)),
        tipOut(at(293, 576)),
    });
}

// Each rule waits for the component that its part of the washing needs: a tap for the faucet,
// stirring, a drag, and at last the emptying of the bowl.
void cleanRice(ScriptedPlayer& player, Style style)
{
    player.follow({
        tapAndWatch(when(picture("faucet1.png").with<Tap>().grippedAt({0.6, 0.8})), 1.3),
        when(carrying<FDComponentMix>().grippedAt({0.25, 0.25})).stirAt(at(340, 350), pick(style, 60, 40)),
        when(carrying<Drag>()).dragTo(at(341, 313)),
        pour("bowl1_0.png", style, 0.6),
    });
}

void cookRice(ScriptedPlayer& player, Style style)
{
    // The lid stands in two rules: it is tapped whenever it waits for that, and as long as it does
    // the function button is left alone.
    const Query lid = named("pot1_3_3");
    // The function button is pressed only while the finger's hint shows, and start only alongside
    // the rice label, so the cooker is not started on another setting. The five seconds after
    // start let the screenshot show it at work.
    player.follow({
        when(lid.with<Tap>()).tap(),
        pour("bowl1_0.png", style, -0.6),
        pour("water_cup1.png", style, -1),
        when(named("function").touchable()).alongWith(picture("finger_0.png")).unless(lid.with<Tap>()).tap(),
        tapAndWatch(when(named("start").touchable()).alongWith(named("rice_label")), 5),
        scoop(at(304, 698)),
        tipOut(at(542, 415)),
    });
}

void makeEggs(ScriptedPlayer& player, Style style)
{
    // The component tells the eggs apart: one that can be dragged is still in the box, one that
    // can be tapped is over the bowl.
    const Query inBox = named("egg?").with<Drag>();
    const When overBowl = when(named("egg?").with<Tap>());
    // The second style carries all three over before it cracks any.
    player.follow({
        tapAndWatch(style == Style::first ? overBowl : overBowl.unless(inBox), 1),
        when(inBox).dragTo(at(243, 611)),
        when(carrying<FDComponentMix>().grippedAt({0.25, 0.25})).stirAt(at(310, 370), pick(style, 55, 40), 8),
    });
}

// Washing and cooking are marked with tilts because pour leans the phone in the second style;
// choosing the rice and beating the eggs use touches alone.
const StepScript<FRChooseRice> choosing(chooseRice);
const StepScript<FRCleanRice> cleaning(cleanRice, tilts);
const StepScript<FRCookRice> cooking(cookRice, tilts);
const StepScript<FRMakeEggs> beating(makeEggs);

} // namespace
} // namespace lantern
