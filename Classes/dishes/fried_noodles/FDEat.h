// Eating the fried noodles.
#pragma once

#include "dishes/common/MealScene.h"

namespace lantern {

class FDEat : public MealScene {
public:
    static Ref<FDEat> create();
    FDEat();
};

} // namespace lantern
