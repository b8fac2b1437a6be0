// The third step of the sweet and sour chicken: the child drags three vegetables onto the board, in any order, and
// cuts each with two taps on a knife. The one that is touched first keeps the others waiting until its bowl has left.
#pragma once

#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class FDComponentTouchMoveToPosition;
class FDNodeBowl;
class FDNodeCutObject;

class SCCutVeg : public FDBaseScene {
public:
    static Ref<SCCutVeg> create() { return make<SCCutVeg>(); }
    bool init() override;

private:
    struct Vegetable {
        FDNodeCutObject* slices = nullptr;
        FDComponentTouchMoveToPosition* drag = nullptr;
        std::string inBowl;
    };

    void showVeg(std::string_view sliceFormat, std::string_view inBowl, Vec2 place);
    void choose(const Vegetable& vegetable);
    void bringKnife();
    void cutWith(Sprite* knife);
    void finishCutting(Sprite* knife);
    void bringBowl();
    void slideInto(FDNodeBowl* bowl);
    void fill(FDNodeBowl* bowl);
    void finishVegetable();

    /// Of the vegetables that are not cut yet.
    std::vector<FDComponentTouchMoveToPosition*> vegetableDrags_;
    Vegetable chosen_;
};

} // namespace lantern
