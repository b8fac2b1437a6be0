/*
 * Plays the dinner table: opening a category, choosing from its strip, drinking, eating and
 * answering the pop-up. setTable and dine each hand the player a set of rules, and the longer
 * gestures, pickFromCategory and eatUp, run from within those rules. The style changes which item,
 * answer or length of hold is used, while the course of the step stays the same.
 */
#include "playtest/steps/common/Table.h"

#include "food_module/component/FDComponentEat.h"
#include "food_module/node/FDNodeBowl.h"
#include "food_module/node/FDNodeCycleScroll.h"
#include "screens/FDNodeRateUs.h"

namespace lantern {
namespace {

/// As fractions of the dish's picture: round the edge, the middle, then what is left between.
constexpr Vec2 mouthfuls[] = {{0.2, 0.35}, {0.5, 0.22}, {0.8, 0.35}, {0.8, 0.68},  {0.5, 0.8},   {0.2, 0.68},
                              {0.5, 0.5},  {0.33, 0.5}, {0.67, 0.5}, {0.33, 0.15}, {0.67, 0.85}, {0.67, 0.15}};
/// Longer than any customer cheers.
constexpr double longestCheer = 10;

Query eatAgainButton()
{
    return picture("eat_again.png");
}

// A strip counts as resting only while takesTaps() holds, so waiting for this query also waits
// until it can be tapped.
Query restingStrip()
{
    return ofType<FDNodeCycleScroll>().where(
        [](Node& strip) { return static_cast<FDNodeCycleScroll&>(strip).takesTaps(); });
}

// Bites at fixed places until the dish loses its FDComponentEat. That is asked before each tap, so
// a dish that is done after nine bites gets no tenth.
void eatUp(ScriptedPlayer& player, Node& dish, Vec2 /*grip*/)
{
    for (const Vec2 mouthful : mouthfuls) {
        if (!Query::carries<FDComponentEat>(&dish))
            break;
        player.tap(dish.toWorld(dish.contentSize().at(mouthful)));
        player.wait(0.4);
    }
    player.check(!Query::carries<FDComponentEat>(&dish), "twelve bites finish the dish");
    player.wait(0.5);
    player.shot("eaten");
    player.waitFor(eatAgainButton(), longestCheer);
    player.wait(1);
}

} // namespace

// The strip's position is the reference for both the swipe and the choice. With its middle at x =
// 320 the second style swipes from 570 to 70, then takes the icon nearest 420; the first takes the
// one nearest 220.
void pickFromCategory(ScriptedPlayer& player, Style style, Vec2 tab)
{
    player.tap(tab);
    const Vec2 middle = player.waitFor(restingStrip()).worldPosition();
    player.wait(1.5);
    if (style == Style::second)
        player.drag(middle + Vec2{250, 0}, middle - Vec2{250, 0}, 1);
    // The swipe sets the strip moving, so it must rest again before an icon is looked for.
    player.waitFor(restingStrip());
    player.tap(picture("icon_*/*.png").closestTo(middle + Vec2{pick(style, -100, 100), 0}));
}

void setTable(ScriptedPlayer& player, Style style)
{
    const auto choose = [style](ScriptedPlayer& chooser, Node&, Vec2 tab) { pickFromCategory(chooser, style, tab); };
    player.follow({
        when(picture("dec_icon_chopsticks_?.png")).once().perform("pick from", choose),
        when(picture("dec_icon_tea_?.png")).once().perform("pick from", choose),
    });
}

void dine(ScriptedPlayer& player, Style style)
{
    const Query dish = carrying<FDComponentEat>();
    const Query popUp = ofType<FDNodeRateUs>();
    // While the pop-up shows, only its own rule applies; the others are held back by
    // unless(popUp). The single bite at the end also waits until the eat-again button is out of
    // sight.
    player.follow({
        when(named(pick(style, "no", "ok")).inside(popUp)).tap(),
        when(ofType<FDNodeBowl>()).unless(popUp).once().hold(pick(style, 2.5, 0.9)),
        when(dish).unless(popUp).once().perform("eat up", eatUp, 1.3),
        when(eatAgainButton()).unless(popUp).once().tap(),
        when(dish).unless(popUp).unless(eatAgainButton()).once().tap(),
    });
}

} // namespace lantern
