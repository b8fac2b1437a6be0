/*
 * Drives the animated parts of the stove, which are looked up by name in the layout.
 */
#include "dishes/fried_noodles/NoodleCooker.h"

#include "food_module/Kitchen.h"

#include <array>

namespace lantern {
namespace {

constexpr std::array wisps{"smoke1", "smoke2", "smoke3"};

} // namespace

void NoodleCooker::lightFire()
{
    auto* fire = part<Sprite>("fire");
    fire->setVisible(true);
    fire->run(forever(FDActionHelper::createAnimate("res/fried noodles_cut/1/fire%d.png", 1, 3)));
}

void NoodleCooker::boil()
{
    part<Sprite>("water")->run(forever(FDActionHelper::createAnimate("res/fried noodles_cut/1/pot_water%d.png", 0, 2)));
}

void NoodleCooker::startSteam()
{
    constexpr Vec2 rise{0, 200};
    // A wisp appears at once, climbs 200 in half a second while it fades, then drops back by the
    // same amount, so that the endless loop does not drift upwards.
    for (const char* wisp : wisps)
        part(wisp)->run(forever(sequence(fadeIn(0), together(moveBy(0.5, rise), fadeOut(0.5)), moveBy(0, -rise))));
}

void NoodleCooker::hideSteam()
{
    for (const char* wisp : wisps)
        part(wisp)->setVisible(false);
}

} // namespace lantern
