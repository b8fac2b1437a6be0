// Frying the rice: oil into the wok, the cooked rice after it, then a stir until it is golden.
#pragma once

#include "dishes/common/OilBottle.h"
#include "dishes/common/Spatula.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FRFryRice : public FDBaseScene {
public:
    static Ref<FRFryRice> create() { return make<FRFryRice>(); }
    bool init() override;

private:
    void showRiceBowl();
    void pourRice();
    void finishPour();
    void showSpoon();
    void finishFrying();
    std::string riceAtStage(int stage) const;

    int riceIndex_ = 1;
    Wok wok_{*this};
    OilBottle oil_{wok_, {"friedrice_oil_in", "friedrice_oil_pour", "voice_friedrice_oil_pour"}};
    Weak<FDNodeBowl> bowl_;
    LoopSound pouring_{"friedrice_cookedrice_pour"};
    Spatula spatula_{wok_};
};

} // namespace lantern
