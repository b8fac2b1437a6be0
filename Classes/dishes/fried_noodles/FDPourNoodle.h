// The third step of the fried noodles: the child tips the pot into a strainer, and the water drains away.
#pragma once

#include "dishes/common/LoopSound.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDNodeBowl;

class FDPourNoodle : public FDBaseScene {
public:
    static Ref<FDPourNoodle> create();
    bool init() override;

private:
    void showStrainer(int kind);
    void showPot(int kind);
    void awaitPour();
    void pour();
    void takePotAway();
    void finish();

    Ref<Sprite> drainBowl_;
    Ref<FDNodeBowl> strainer_;
    Weak<FDNodeBowl> pot_;
    LoopSound pouring_{"friednoodles_cookednoodles_pour"};
};

} // namespace lantern
