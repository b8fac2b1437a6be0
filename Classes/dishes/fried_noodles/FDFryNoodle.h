// Frying the noodles: oil, the noodles from the strainer, vegetables, seasonings, then a stir that browns them and
// saves the picture of the dish that all later screens show.
#pragma once

#include "dishes/common/OilBottle.h"
#include "dishes/common/Seasonings.h"
#include "dishes/common/Spatula.h"
#include "dishes/common/VegetableStrip.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDFryNoodle : public FDBaseScene {
public:
    static Ref<FDFryNoodle> create() { return make<FDFryNoodle>(); }
    bool init() override;

private:
    void showStrainer();
    void pourNoodles();
    void finishPour();
    void offerVegetables();
    void showVeg();
    void showOthers();
    void showSpoon();
    void finishFrying();
    std::string noodlesAtStage(int stage) const;

    int noodleIndex_ = 1;
    Wok wok_{*this};
    OilBottle oil_{wok_, {"friednoodles_sieve_in", "friednoodles_oil_pour", "voice_friednoodles_oil_pour"}};
    Weak<FDNodeBowl> strainer_;
    VegetableStrip vegetables_{wok_,
                               {.entrySound = "friednoodles_ingredientsselectionbar_popup",
                                .tapVoice = "voice_friednoodles_selectionbar_click",
                                .pourLoop = "friednoodles_cuttedfood_pour",
                                .glide = 1136}};
    Seasonings seasonings_{*this, [this] { showSpoon(); }};
    Spatula spatula_{wok_};
};

} // namespace lantern
