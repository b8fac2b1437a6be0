// Washing the rice: the child fills its bowl at the tap, stirs it with the washer, and pours the water off through
// the washer's sieve.
#pragma once

#include "dishes/common/LoopSound.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDComponentMix;
class FDNodeBowl;

class FRCleanRice : public FDBaseScene {
public:
    static Ref<FRCleanRice> create();
    bool init() override;

private:
    void showBowl();
    void showSink();
    void turnHandle();
    void openFaucet();
    void closeFaucet(Node* flow);
    void showRiceBrush();
    void awaitStir();
    void finishStir(ActionId swirling);
    void turnWasherOver();
    void awaitWasherAtBowl();
    void raiseBowl();
    void drain();
    void lowerBowl();
    void finishWashing();

    Ref<FDNodeBowl> riceBowl_;
    Ref<Sprite> water_;
    Ref<Sprite> faucet_;
    Ref<Sprite> handle_;
    Weak<Sprite> washer_;
    Weak<FDComponentMix> stir_;
    LoopSound filling_{"friedrice_tap_water"};
    LoopSound draining_{"friedrice_ricecleaner_pourwater"};
};

} // namespace lantern
