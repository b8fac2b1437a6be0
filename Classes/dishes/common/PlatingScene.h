// The step after the wok: the spatula takes three portions of the dish, as it was saved, and the child carries each to
// the plate. The full plate moves to the middle under fireworks.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

struct Dish;

class PlatingScene : public FDBaseScene {
protected:
    struct Style {
        std::string_view portionSound;
        /// With a place for the portion's number.
        std::string_view praiseFormat;
        /// The drag hint runs from this far off the middle of the spatula to a point in the world.
        Vec2 hintOffset;
        Vec2 hintEnd;
    };

    /// The whole of a subclass's `init` but its two hooks.
    bool initPlating(const Dish& dish, const Style& style);

private:
    void takePortion(int number);
    void loadSpatula(int number);
    void unloadSpatula(int number);
    void finishPortion(int number);
    void presentPlate();

    Style style_;
    std::string dishPicture_;
    Weak<Sprite> wok_;
    Weak<Sprite> wokFood_;
    Weak<Sprite> plate_;
    Weak<Sprite> platePortion_;
    Weak<Sprite> spatula_;
    Weak<Sprite> spatulaPortion_;
};

} // namespace lantern
