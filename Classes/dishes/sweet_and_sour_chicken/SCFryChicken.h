// Frying the chicken: oil, the floured chicken, three bowls of vegetables and three seasonings, each three in any order
// or at once, then a stir that glazes it and saves the picture of the dish that all later screens show.
#pragma once

#include "dishes/common/OilBottle.h"
#include "dishes/common/Seasonings.h"
#include "dishes/common/Spatula.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class SCFryChicken : public FDBaseScene {
public:
    static Ref<SCFryChicken> create() { return make<SCFryChicken>(); }
    bool init() override;

private:
    struct Helping {
        std::string inBowl;
        std::string falling;
        Callback<> onPourStart;
        /// Fires as the bowl starts to leave.
        Callback<> onEmpty;
    };

    void showChicken(std::string_view content, Vec2 place);
    void showVegetables();
    void showVeg(int number, Vec2 place);
    void countVegetable();
    void showOthers();
    void showSpoon();
    void finishFrying();

    void showBowl(const Helping& helping, Vec2 place);
    void awaitPour(Node* bowl, const Helping& helping);
    void pour(Node* bowl, const Helping& helping);
    void finishPour(Node* bowl, const Helping& helping);

    Wok wok_{*this};
    OilBottle oil_{
        wok_, {"sweetandsourchicken_oil_in", "sweetandsourchicken_oil_pour", "voice_sweetandsourchicken_oil_pour"}};
    LoopSound pouring_{"sweetandsourchicken_ingredients_pour"};
    int bowlsPouring_ = 0;
    std::size_t vegetableCount_ = 0;
    Seasonings seasonings_{*this, [this] { showSpoon(); }};
    Spatula spatula_{wok_};
};

} // namespace lantern
