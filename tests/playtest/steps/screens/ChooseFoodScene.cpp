#include "screens/ChooseFoodScene.h"

#include "engine/animation/Skeleton.h"
#include "playtest/steps/screens/Street.h"
#include "screens/CustomScroll.h"

#include <algorithm>

namespace lantern {
namespace {

/// How far to the right of the screen's middle the house stands, be it in view or not.
double distanceTo(const CustomScroll& street, FoodHouse house)
{
    const int tag = static_cast<int>(house);
    return street.container().children().at(tag)->childTagged(tag)->worldPosition().x - at(320, 0).x;
}

Rule::Gesture strokeTowards(FoodHouse house)
{
    return [house](ScriptedPlayer& player, Node& street, Vec2) {
        const double half = std::clamp(distanceTo(dynamic_cast<CustomScroll&>(street), house), -500.0, 500.0) / 2;
        player.drag(at(320 + half, 700), at(320 - half, 700));
    };
}

void play(ScriptedPlayer& player, Style style)
{
    pickDish(player, pick(style, FoodHouse::rice, FoodHouse::cookies), style);
}

const StepScript<ChooseFoodScene> script(play);

} // namespace

void pickDish(ScriptedPlayer& player, FoodHouse house, Style style)
{
    const Query inView =
        picture(fmt::format("choose_cut/house{}.png", static_cast<int>(house))).near(at(320, 540), 160);
    // A rule waits for its subject to stand still. Houses and customer never do, so the subject is the scroll view.
    const auto enter = [&inView, style](ScriptedPlayer& child, Node&, Vec2) {
        const Node* customer = ofType<Skeleton>().first();
        const Node* building = inView.first();
        if (building && style == Style::first)
            child.tap(building->worldPosition());
        else if (building && customer)
            child.drag(customer->position(), building->worldPosition());
        child.wait(1);
    };
    const When street = when(ofType<CustomScroll>().touchable());
    player.follow({
        street.unless(inView).perform("scroll", strokeTowards(house)),
        street.alongWith(inView).perform("pick", enter, 0.9),
    });
}

} // namespace lantern
