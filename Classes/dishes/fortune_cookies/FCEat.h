// Eating a fortune cookie. When it is gone, one of the batch's notes pops up while the customer cheers.
#pragma once

#include "dishes/common/DiningScene.h"

namespace lantern {

class FCEat : public DiningScene {
public:
    static Ref<FCEat> create();
    FCEat() : DiningScene(dishes::fortuneCookies) {}

    bool init() override;

private:
    void revealFortune();
};

} // namespace lantern
