// Eating the sweet and sour chicken.
#pragma once

#include "dishes/common/MealScene.h"

namespace lantern {

class SCEat : public MealScene {
public:
    static Ref<SCEat> create();
    SCEat();
};

} // namespace lantern
