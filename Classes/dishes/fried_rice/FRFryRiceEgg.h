// The last turn at the wok for the fried rice: the beaten egg is stirred in, then vegetables, then the seasonings. The
// final stir saves the picture of the dish that all later screens show.
#pragma once

#include "dishes/common/Seasonings.h"
#include "dishes/common/Spatula.h"
#include "dishes/common/VegetableStrip.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FRFryRiceEgg : public FDBaseScene {
public:
    static Ref<FRFryRiceEgg> create() { return make<FRFryRiceEgg>(); }
    bool init() override;

private:
    void showEggBowl();
    void awaitPour();
    void pourEgg();
    void finishPour();
    void showSpoon();
    void scrambleEgg(int stage);
    void finishEgg();
    void showVeg();
    void showOthers();
    void showSpoon2();
    void finishFrying();

    int riceIndex_ = 1;
    Wok wok_{*this};
    Weak<Sprite> wokEgg_;
    Weak<FDNodeBowl> bowl_;
    Weak<Sprite> fallingEgg_;
    LoopSound pouring_{"friedrice_stirredegg_pour"};
    Spatula spatula_{wok_};
    VegetableStrip vegetables_{wok_,
                               {.entrySound = "friedrice_foodoptions_in",
                                .tapVoice = "voice_friedrice_foodoptions_click",
                                .pourLoop = "friedrice_foodoptions_shake",
                                .glide = 300}};
    Seasonings seasonings_{*this, [this] { showSpoon2(); }};
};

} // namespace lantern
