// The base of the scenes in which a dish is eaten: a banner crosses the top, each touch on the dish takes a bite, and
// when the dish is gone a button spins in that makes it whole again. A subclass's `init` runs this one, then
// `initEatSprite`.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class Button;
class FDComponentEat;

class FDEatBaseScene : public FDBaseScene {
public:
    bool init() override;

    /// Fires when the dish is gone, in place of `finishEat`, which is then the subclass's to call.
    Callback<> onEatFinished;
    /// Fires when the eat-again button is pressed, before the dish comes back.
    Callback<> onEatAgain;

    /// Serves the dish: a picture among the assets or, unless `isResource`, one saved in the writable folder.
    Sprite* initEatSprite(std::string_view name, Vec2 position, bool isResource);
    /// Does nothing: a scene with a drink builds its own.
    void initDrinkSprite(std::string_view /*cup*/, std::string_view /*drink*/, Vec2 /*position*/) {}
    /// Brings in the eat-again button.
    void finishEat();

protected:
    Ref<Button> eatAgainButton;
    /// Null until there is a dish.
    Ref<FDComponentEat> eatComponent;

private:
    void showBanner();
    void bite(Vec2 point);
    void clearPlate();
    void eatAgain();

    Ref<Sprite> dishSprite_;
};

} // namespace lantern
