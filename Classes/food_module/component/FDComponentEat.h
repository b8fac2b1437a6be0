// Lets the player eat its owner, a food picture: every finger that lands on it cuts a bite out, until too little is
// left. It claims no touch. Attaching puts a clipping node in the owner's place and moves the owner into it, at its
// origin, so the owner must have a parent by then.
#pragma once

#include "engine/input/Listeners.h"
#include "food_module/component/FDComponentBase.h"

#include <vector>

namespace lantern {

class ClippingNode;
class Sprite;

class FDComponentEat : public FDComponentBase {
public:
    static Ref<FDComponentEat> create();

    /// Fires before the bite is cut out.
    Callback<void(const Touch&)> onBite;
    /// Fires after the last bite; the component is then off until `reset`.
    Callback<> onEatDone;

    void setEatShape(const Ref<Sprite>& shape);
    /// Once it has been given two shapes or more, every bite takes one of the list at random.
    void setEatShapeVec(std::vector<Ref<Sprite>> shapes);
    /// Makes the food whole again.
    void reset();
    /// Measures the share of the owner's rectangle, 0 to 1, in which food is left.
    double checkEatFinshed();
    void addTouchEventListener();
    void removeTouchEventListener();

    /// The food counts as eaten when the share that is left falls below this.
    virtual double getEatRate() const { return eatRate_; }
    virtual void setEatRate(double rate) { eatRate_ = rate; }
    /// The alpha from which a pixel counts as food.
    virtual int getAlphaThreshold() const { return alphaThreshold_; }
    virtual void setAlphaThreshold(int alpha) { alphaThreshold_ = alpha; }
    virtual bool getIsFinishEat() const { return isFinishEat_; }

protected:
    void onAttach() override;
    void onDetach() override;

private:
    /// Puts a clipping node in the owner's place and the owner into it.
    bool wrapOwner();
    void bite(const Touch& touch);
    const Sprite* pickShape() const;

    Weak<ClippingNode> clippingNode_;
    Ref<Node> biteStencil_;
    Ref<TouchListener> touchListener_;
    Ref<Sprite> eatShape_;
    std::vector<Ref<Sprite>> eatShapeVec_;
    bool useRandomShape_ = false;
    double eatRate_ = 0.005;
    int alphaThreshold_ = 0;
    bool isFinishEat_ = false;
};

} // namespace lantern
