// The wok on its stove and what cooks in it. A frying step has one as a member, and beside it the stages that work on
// it: OilBottle, VegetableStrip, Seasonings and Spatula. Their props belong to the step's content layer.
#pragma once

#include "engine/render/Sprite.h"

namespace lantern {

class FDBaseScene;
struct Dish;

class Wok {
public:
    static constexpr std::string_view picture = "res/fry rice/13-16/pot2.png";
    /// The z of the stove, the wok and all that lies in it.
    static constexpr int z = 3;
    static constexpr double crossFadeSeconds = 0.5;
    static constexpr double tipInSeconds = 0.5;

    explicit Wok(FDBaseScene& scene) : scene_(scene) {}

    /// With no oil to be seen yet, and the food invisible until it is poured in.
    void setUpEmpty(std::string_view foodPicture, Vec2 foodPlace);
    /// With the food in it from an earlier step, and no oil.
    void setUpWith(std::string_view foodPicture, Vec2 foodPlace);

    FDBaseScene& scene() const { return scene_; }
    /// Null in a wok that was set up without.
    Sprite* oil() const { return oil_; }
    /// Its children turn with it and are saved with it.
    Sprite* food() const { return food_; }

    /// Slides in the vessel that holds the food, for the child to drag over the wok. `tipIn` runs once it has tipped.
    void awaitFoodFrom(Node* vessel, Callback<> tipIn);
    /// Pieces with this picture tumble from the point, in world space, for as long as a pour lasts.
    void dropPieces(std::string_view piecePicture, Vec2 from);
    /// Fades a layer of vegetables in over the food, for as long as a pour lasts.
    void addTopping(std::string_view layerPicture, double turn = 0);
    /// Cross-fades the food to its next stage, under the toppings.
    void cookTo(std::string_view foodPicture);
    /// Writes the food as it stands now, with its toppings, into the dish's saved picture.
    void saveAs(const Dish& dish) const;

private:
    void putOnStove();

    FDBaseScene& scene_;
    Ref<Sprite> oil_;
    Ref<Sprite> food_;
};

} // namespace lantern
