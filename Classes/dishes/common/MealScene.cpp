/*
 * On top of the dining room, this lays the chopsticks, the tea and the dish, using the stored
 * picks. The drink component reports the start, stop and finish of a sip, and these drive the
 * slurping loop, the steam and the next button. When the food is eaten the customer cheers before
 * the base scene finishes the meal, and eating again refills the tea.
 */
#include "dishes/common/MealScene.h"

#include "dishes/common/HandOver.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentDrink.h"
#include "food_module/node/FDNodeBowl.h"
#include "screens/PlatedDish.h"
#include "screens/Tableware.h"

#include <fmt/core.h>

#include <array>

namespace lantern {
namespace {

constexpr auto slurp = "Slurps Thru Straw.mp3";
constexpr Vec2 steamPosition{0, 60};
// The index is the stored tea, and the value is the number of the cup's pictures. Tea 4, for
// example, is drawn from tea4.png in cup 4, and tea 5 from tea5.png, also in cup 4. A pick outside
// 0 to 11 makes `at` throw.
constexpr std::array cupOfTea{1, 1, 1, 4, 4, 4, 7, 7, 9, 9, 11, 11};

std::string teaPicture(int number, std::string_view layer = {})
{
    return fmt::format("res/fry rice/24-26/tea/tea{}{}.png", number, layer);
}

} // namespace

MealScene::~MealScene()
{
    // The scene may go in the middle of a sip, and the loop is run by the sound service, so it has
    // to be stopped here.
    sounds().stopLoopEffect(slurp);
}

bool MealScene::init()
{
    if (!DiningScene::init())
        return false;
    layChopsticks(*this, storedPick(dish(), chopsticksKey, 0), at(568, 420), at(573, 310));
    pourTea(storedPick(dish(), teaKey, 0));
    serveDish();
    // `finishEat` waits until the cheer is over.
    onEatFinished = [this] { cheer([this] { finishEat(); }); };
    onEatAgain = [this] { refillTea(); };
    return true;
}

void MealScene::pourTea(int tea)
{
    const int cup = cupOfTea.at(tea);
    cup_ = addChildToContentLayer(FDNodeBowl::create(teaPicture(cup, "_0"), teaPicture(cup, "_1")), tablewareZ);
    cup_->setPosition(at(128, 410));
    const auto holder = Node::create();
    cup_->addContent(holder, "drinkNode", 1);

    drink_ = holder->attach(FDComponentDrink::create(Sprite::create(teaPicture(cup, "_shadow"))));
    drink_->setDrinkSprite(Sprite::create(teaPicture(tea)));
    // The area is computed once from the cup's position, so the cup must have been placed before
    // this line.
    drink_->setTriggerDrinkArea(Rect::around(cup_->position(), cup_->contentSize()));
    drink_->setFinishDrinkHeight(60);
    drink_->setDrinkSpeed(0.5);
    drink_->onDrinkStart = [this] { beginSip(); };
    drink_->onDrinkStop = [this] { endSip(); };
    drink_->onDrinkFinish = [this] { finishTea(); };
    // This comes last because it starts the drink, which by now has its sprite, its area and its
    // callbacks.
    refillTea();
}

void MealScene::serveDish()
{
    addSpriteToContentLayer(servingPlatePicture, at(serving_.x, 317), tablewareZ);
    // The name is complete, be it that of the saved picture or of the stock one.
    Sprite* food = initEatSprite(freshPicture(dish()), at(serving_.x, 335), true);
    food->setScale(serving_.scale.x, serving_.scale.y);
}

void MealScene::beginSip()
{
    // One sip is enough to move on; neither the tea nor the food has to be finished.
    menuLayer->showNextButton();
    sounds().playLoopEffect(slurp);
}

void MealScene::endSip()
{
    // The drink is started again without a `reset`, unlike in `refillTea`.
    drink_->startDrink();
    sounds().stopLoopEffect(slurp);
}

void MealScene::finishTea()
{
    sounds().stopLoopEffect(slurp);
    fdUtils::removeParticle(cup_, steamParticles);
}

void MealScene::refillTea()
{
    // If the child eats again with tea left, the old steam is still there. Removing it first keeps
    // a second cloud from being added to it.
    fdUtils::removeParticle(cup_, steamParticles);
    fdUtils::showParticle(cup_, steamPosition, steamParticles);
    drink_->reset();
    drink_->startDrink();
}

} // namespace lantern
