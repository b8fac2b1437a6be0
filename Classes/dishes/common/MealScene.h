// Eating a fried dish, with the chopsticks and the tea that the child picked for it. A finger held on the cup drinks
// the tea; eating again refills it.
#pragma once

#include "dishes/common/DiningScene.h"

namespace lantern {

class FDComponentDrink;
class FDNodeBowl;

class MealScene : public DiningScene {
public:
    struct Serving {
        Dish dish;
        /// Of the plate and the dish, in the design area.
        double x = 0;
        /// Squeezes the picture, which was saved from above, to the slant of the plate.
        Vec2 scale;
    };

    ~MealScene() override;
    bool init() override;

protected:
    explicit MealScene(const Serving& serving) : DiningScene(serving.dish), serving_(serving) {}

private:
    void pourTea(int tea);
    void serveDish();
    void beginSip();
    void endSip();
    void finishTea();
    void refillTea();

    Serving serving_;
    Ref<FDNodeBowl> cup_;
    Ref<FDComponentDrink> drink_;
};

} // namespace lantern
