// A glass or dish that fills with layers from the bottom up. The mask, centred on the prop, is its shape; whatever
// lies outside that is not drawn.
#pragma once

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeMutiLayer : public FDNodeBase {
public:
    static constexpr double bySpeed = -1;

    static Ref<FDNodeMutiLayer> create(const Ref<Sprite>& mask);
    bool init(const Ref<Sprite>& mask);

    /// Whether a layer rises into its place or is there at once.
    virtual bool getEnableAnimation() const { return enableAnimation_; }
    virtual void setEnableAnimation(bool enable) { enableAnimation_ = enable; }
    /// Points a second.
    virtual double getAnimationSpeed() const { return animationSpeed_; }
    virtual void setAnimationSpeed(double speed) { animationSpeed_ = speed; }
    /// The seconds that every rise takes, or `bySpeed`.
    virtual double getAnimationDuration() const { return animationDuration_; }
    virtual void setAnimationDuration(double seconds) { animationDuration_ = seconds; }
    void setClippingZorder(int z) { clippingNode_->setZ(z); }
    void setClippingPosition(Vec2 position) { clippingNode_->setPosition(position); }

    /// Raises the fill line by the height. While another layer is rising it does nothing, and `done` never fires.
    void appendLayer(const Ref<Sprite>& layer, int z, double height, const Callback<>& done = {}, Vec2 offset = {});

private:
    using FDNodeBase::init;

    Ref<ClippingNode> clippingNode_;
    double fillLine_ = 0;
    bool enableAnimation_ = true;
    double animationSpeed_ = 50;
    double animationDuration_ = bySpeed;
    bool isBusy_ = false;
};

} // namespace lantern
