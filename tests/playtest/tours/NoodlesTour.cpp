// Fried noodles, twice: first by taps, then by tilting, with the knob turned too far and another kind of noodles.
#include "dishes/fried_noodles/Noodles.h"
#include "engine/core/Numbered.h"
#include "food_module/component/FDComponentAccelerateRotate.h"
#include "food_module/component/FDComponentRotate.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/node/FDNodeCycleScroll.h"
#include "playtest/steps/common/WokRules.h"
#include "playtest/tours/DishRounds.h"

#include <set>

namespace lantern {
namespace {

void pourWater(ScriptedPlayer& player, Style style)
{
    const When cup = when(carrying<FDComponentAccelerateRotate>());
    player.perform(pick(style, cup.tap(), cup.tilt(-0.9)));
    player.waitUntilGone(picture("water_cup1.png"));
}

void turnKnob(ScriptedPlayer& player, Style style)
{
    const Node& knob = player.waitFor(carrying<FDComponentRotate>());
    player.wait(1.5);
    player.shot("the guide");

    // The last argument of circle() is in whole turns, so 100 degrees go in as about 0.28.
    const auto turn = [&](double degrees) { player.circle(knob.worldPosition(), 90, degrees / 360); };
    if (style == Style::first) {
        turn(100);
        player.check(!ScriptedPlayer::sees(named("fire")), "a knob let go half way lights no fire");
    }
    // The first style adds 72 to its 100 degrees, 172 in all, while the second makes 300 in one
    // go. Either way the knob must rest within 1 degree of 180, so it has to settle on the mark
    // both when turned too little and when turned too far.
    turn(pick(style, 72, 300));
    player.check(std::abs(knob.rotation() - 180) < 1, fmt::format("the knob rests on its mark ({})", knob.rotation()));
    player.check(ScriptedPlayer::sees(named("fire")), "the knob lights the fire");
}

void boilWater(ScriptedPlayer& player, Style style)
{
    player.waitForScreen("FDAddWater");
    pourWater(player, style);
    turnKnob(player, style);
    player.waitFor(picture("pot_water1.png"));
    player.check(ScriptedPlayer::sees(named("thermometer2_2")), "the thermometer stands in the boiling water");
    player.shot("boiling");
    player.playStep(style);
}

/// Answers the kind that went into the pot.
int cookNoodles(ScriptedPlayer& player, Style style)
{
    player.waitForScreen("FDChooseNoddle");
    // The strip takes taps once it has slid in.
    player.waitFor("the strip to stand", [] {
        // Before the strip exists first() gives null, the cast keeps it null, and the wait goes
        // on.
        const auto* strip = dynamic_cast<FDNodeCycleScroll*>(ofType<FDNodeCycleScroll>().first());
        return strip && strip->takesTaps();
    });
    // The styles look near opposite edges, so that the two rounds find different noodles. The tag
    // sits on the picture's parent, not on the picture.
    const Node& item = *player.waitFor(picture("2/noodle?.png").closestTo(at(pick(style, 640, 0), 786))).parent();
    // The kind is part of later file names, which is how the tour recognises these noodles in the
    // pot, the strainer and the wok.
    const int kind = item.tag();
    player.tap(item.worldPosition());
    player.wait(1);
    player.shot("marked");
    player.tap(picture("tips_ok.png"));
    player.waitFor(named("smoke1"));
    player.wait(0.15);
    player.shot("steaming");
    player.check(ScriptedPlayer::sees(picture(noodlesInPotPicture(kind))), "the tapped noodles are in the pot");
    player.playStep(style);
    return kind;
}

/// Half way through the pour, when both the pot and the strainer show some of the noodles.
void drainNoodles(ScriptedPlayer& player, int kind, Style style)
{
    player.waitForScreen("FDPourNoodle");
    player.waitFor(picture(noodlesInPotPicture(kind)));
    const Node& pot = player.waitFor(carrying<FDComponentTouchClick>());
    if (style == Style::first)
        player.tap(pot.worldPosition());
    else
        player.tilt(-0.9);
    const Query drained = picture(numbered("griddle_noodle%d.png", kind));
    // An opacity above 110 marks the middle of the pour. Until the picture is there at all, the
    // wait goes on.
    player.waitFor("the noodles half poured", [&] {
        const Node* noodles = drained.first();
        return noodles && noodles->opacity() > 110;
    });
    player.shot("pouring");
    // Levels the device after the second style's tilt, before the step script takes over.
    player.tilt(0);
    player.playStep(style);
}

// Stops at the strainer picture and then at the wok picture of the chosen kind, so noodles that
// changed kind between the steps would not meet these waits.
void followNoodlesToWok(ScriptedPlayer& player, int kind, Style style)
{
    drainNoodles(player, kind, style);
    player.followUntil(picture(numbered("griddle_noodle%d.png", kind)), wokRules(style));
    player.wait(1);
    player.shot("strainer");
    player.followUntil(picture(numbered("fry_noodle%d_0.png", kind)), wokRules(style));
}

void play(ScriptedPlayer& player)
{
    std::set<int> chosen;
    tourDish(player, FoodHouse::noodles, dishes::friedNoodles, [&chosen](ScriptedPlayer& cook, Style style) {
        boilWater(cook, style);
        const int kind = cookNoodles(cook, style);
        // insert() answers false for a kind that is already in the set, so a repeated choice fails
        // here.
        cook.check(chosen.insert(kind).second, "each round chooses other noodles");
        followNoodlesToWok(cook, kind, style);
    });
}

const Tour tour("noodles", play);

} // namespace
} // namespace lantern
