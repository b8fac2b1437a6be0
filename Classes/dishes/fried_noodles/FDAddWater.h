// The first step of the fried noodles: the child pours water into the pot, lights the fire with a knob and watches the
// thermometer until the water boils.
#pragma once

#include "dishes/common/LoopSound.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDNodeBowl;
class KnobWindow;
class NoodleCooker;

class FDAddWater : public FDBaseScene {
public:
    static Ref<FDAddWater> create();
    bool init() override;

protected:
    void onEnter() override;

private:
    void showCup();
    void awaitPour();
    void pourWater();
    void finishPour();
    void showKnob();
    void lightFire();
    void lowerThermometer();
    void heatWater();
    void finishHeating();

    Ref<NoodleCooker> cooker_;
    Weak<FDNodeBowl> cup_;
    Weak<Sprite> flow_;
    Ref<KnobWindow> knobWindow_;
    LoopSound pouring_{"friednoodles_water_pour"};
    LoopSound boiling_{"friednoodles_water_boiled"};
};

} // namespace lantern
