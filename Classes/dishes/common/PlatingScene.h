// The step after the wok: the spatula takes three portions of the dish, as it was saved, and the child carries each to
// the plate. The full plate moves to the middle under fireworks. A subclass's `init` runs this one and takes the first
// portion.
#pragma once

#include "dishes/common/Dish.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class PlatingScene : public FDBaseScene {
public:
    bool init() override;

protected:
    struct Portion {
        /// From 1.
        int number = 1;
        std::string_view landingSound;
        std::string praise;
        /// The drag hint runs from this far off the middle of the spatula to a point in the world.
        Vec2 hintOffset = {};
        Vec2 hintEnd;
        /// Fires once it is on the plate, unless it was the last.
        Callback<> takeNext;
    };

    explicit PlatingScene(const Dish& dish) : dishPicture_(freshPicture(dish)) {}

    void takePortion(Portion portion);

private:
    void loadSpatula();
    void unloadSpatula();
    void finishPortion();
    void presentPlate();

    std::string dishPicture_;
    Portion portion_;
    Weak<Sprite> wok_;
    Weak<Sprite> wokFood_;
    Weak<Sprite> plate_;
    Weak<Sprite> platePortion_;
    Weak<Sprite> spatula_;
    Weak<Sprite> spatulaPortion_;
};

} // namespace lantern
