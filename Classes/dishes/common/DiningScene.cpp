/*
 * The scene lays out the background, the customer and the front of the table, then wires up the
 * next and back buttons. A cheer swaps the customer's looping animation for a while.
 */
#include "dishes/common/DiningScene.h"

#include "dishes/common/HandOver.h"
#include "food_module/Kitchen.h"
#include "screens/BackButton.h"
#include "screens/Customer.h"
#include "screens/FDNodeRateUs.h"
#include "screens/Tableware.h"

namespace lantern {
namespace {

constexpr int customerZ = 1;
constexpr double cheerDuration = 3;

} // namespace

bool DiningScene::init()
{
    if (!FDEatBaseScene::init())
        return false;
    setBackground("res/bg_cut/down.png");
    customer_ = addChildToContentLayer(createCurrentCustomer("breath"), customerZ);
    customer_->setPosition(at(320, 450));
    addSpriteToContentLayer("res/bg_cut/up.png", contentSize().centre(), tablewareZ);

    // Both callbacks of the rating pop-up are the same, so either one leads to the next customer.
    onNextScene = [] { FDNodeRateUs::show(moveOnToNextCustomer, moveOnToNextCustomer); };
    addBackButton(*this, [this] { handOver(dish_); });
    return true;
}

void DiningScene::cheer(Callback<> done)
{
    sounds().playSound("Children laugh yeah.mp3");
    customer_->play("bring_up", Repeat::forever);
    const auto calmDown = [this] { customer_->play("breath", Repeat::forever); };
    // The customer is back to "breath" before `done` runs, so `done` may start something new with
    // them.
    run(sequence(after(cheerDuration, calmDown), call(std::move(done))));
}

} // namespace lantern
