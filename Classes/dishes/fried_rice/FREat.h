// Eating the fried rice.
#pragma once

#include "dishes/common/MealScene.h"

namespace lantern {

class FREat : public MealScene {
public:
    static Ref<FREat> create();
    FREat();
};

} // namespace lantern
