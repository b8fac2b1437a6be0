/*
 * A dish reaches the choice screen through static fields of ChooseServeOrEat, so they are filled
 * before that screen is opened.
 */
#include "dishes/common/HandOver.h"

#include "food_module/layer/OpenScreen.h"
#include "screens/ChooseServeOrEat.h"
#include "screens/PlatedDish.h"

namespace lantern {

void setOut(const Dish& dish)
{
    ChooseServeOrEat::foodName = dish.code;
    // What the cookies save is a note and not a picture of the food, hence the fixed picture.
    if (dish.code == dishes::fortuneCookies.code) {
        ChooseServeOrEat::foodFile = fortuneCookiePicture;
    } else {
        ChooseServeOrEat::foodFile = freshPicture(dish);
        ChooseServeOrEat::chopstickIndex = storedPick(dish, chopsticksKey, 0);
        ChooseServeOrEat::teaIndex = storedPick(dish, teaKey, 0);
    }
}

void handOver(const Dish& dish)
{
    setOut(dish);
    openScreen<ChooseServeOrEat>();
}

} // namespace lantern
