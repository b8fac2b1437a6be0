/*
 * Shows the finished dish on a laid table and drops two signs that lead on to eating or serving.
 * The static foodName and foodFile have to be set before the scene is created: the name picks the
 * tableware and the eating screen, the file is the picture shown and passed on to serving. A sign
 * gets its touch component only when it lands, so it cannot be tapped while falling.
 */
#include "screens/ChooseServeOrEat.h"

#include "dishes/common/Dish.h"
#include "dishes/fortune_cookies/FCEat.h"
#include "dishes/fried_noodles/FDEat.h"
#include "dishes/fried_rice/FREat.h"
#include "dishes/sweet_and_sour_chicken/SCEat.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "screens/PlatedDish.h"
#include "screens/ServeScene.h"
#include "screens/Swaying.h"
#include "screens/Tableware.h"

#include <map>

namespace lantern {
namespace {

constexpr int signZ = 3;
constexpr double swingAngle = 8;
constexpr double swingSeconds = 4;

void eat()
{
    const std::map<std::string_view, Callback<>> eatingScenes{
        {dishes::friedRice.code, opener<FREat>()},
        {dishes::friedNoodles.code, opener<FDEat>()},
        {dishes::sweetAndSourChicken.code, opener<SCEat>()},
        {dishes::fortuneCookies.code, opener<FCEat>()},
    };
    sounds().playSoundWithKey("voice_sweetandsourchicken_well_done_2");
    // A code that is not in the map still gets the voice, but no screen opens.
    if (const auto scene = eatingScenes.find(ChooseServeOrEat::foodName); scene != eatingScenes.end())
        scene->second();
}

void serve()
{
    // Handed over before the screen opens, so that it is in place when the scene is built.
    ServeScene::foodFile = ChooseServeOrEat::foodFile;
    openScreen<ServeScene>();
}

void landEatSign(Sprite& sign)
{
    sounds().playSound("eat or serve.mp3");
    sign.run(swaying(swingAngle, swingSeconds));
    sign.attach(FDComponentTouchClick::create())->onClick = [](const Touch&) { eat(); };
}

void landServeSign(Sprite& sign)
{
    // The signs land at 1.1 and 1.3 seconds. With this extra 0.3 the second starts to sway at 1.6,
    // half a second behind the first, so the two swing out of step. It can be tapped from its
    // landing on.
    sign.run(sequence(delay(0.3), swaying(swingAngle, swingSeconds)));
    sign.attach(FDComponentTouchClick::create())->onClick = [](const Touch&) { serve(); };
}

} // namespace

Ref<ChooseServeOrEat> ChooseServeOrEat::create()
{
    return make<ChooseServeOrEat>();
}

bool ChooseServeOrEat::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("ui/choose/bg.jpg");
    if (foodName != dishes::fortuneCookies.code)
        addChopsticksAndTea();
    addDish();
    dropSign("ui/choose/eat_it.png", at(180, 957), 0.3, landEatSign);
    dropSign("ui/choose/serve_it.png", at(467, 885), 0.5, landServeSign);
    return true;
}

void ChooseServeOrEat::addChopsticksAndTea()
{
    layChopsticks(*this, chopstickIndex, at(568, 420), at(573, 310));
    layTeaCup(*this, teaIndex, at(128, 410));
}

void ChooseServeOrEat::addDish()
{
    addSpriteToContentLayer(servingPlatePicture, at(320, 317), tablewareZ);
    addChildToContentLayer(createPlatedDish(foodFile), tablewareZ)->setPosition(at(320, 335));
}

void ChooseServeOrEat::dropSign(std::string_view file, Vec2 hook, double wait, void (*land)(Sprite&))
{
    // The sign starts above the top edge, straight over its hook, so the move is a plain vertical
    // fall.
    Sprite* sign = addSpriteToContentLayer(file, {hook.x, contentSize().height + 300 + getDesignOffsetY()}, signZ);
    // Anchored at the middle of its top edge, the sign hangs from the hook and sways about it.
    sign->setAnchor({0.5, 1});
    sign->run(sequence(delay(wait), eased(ease::bounceOut, moveTo(0.8, hook)), call([sign, land] { land(*sign); })));
}

} // namespace lantern
