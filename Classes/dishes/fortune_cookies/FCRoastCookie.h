// The fifth step of the fortune cookies: the child sets the oven's two knobs, in either order, and watches the cookies
// turn golden.
#pragma once

#include "dishes/common/LoopSound.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class KnobWindow;
class Layout;

class FCRoastCookie : public FDBaseScene {
public:
    static Ref<FCRoastCookie> create();

    bool init() override;

private:
    void openWindow();
    void countKnob(int number);
    void bake();
    void finish();

    Ref<Layout> oven_;
    Ref<KnobWindow> window_;
    int knobsSet_ = 0;
    LoopSound ovenSound_{"fourtunecookie_oven_running"};
};

} // namespace lantern
