/*
 * Stacks layers behind a mask by keeping a fill line, which starts at the mask's lower edge and
 * goes up with each layer added.
 */
#include "food_module/node/FDNodeMutiLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace lantern {
namespace {

constexpr auto className = "ComponentMultiLayer";
constexpr double maskAlphaThreshold = 0.9;

} // namespace

Ref<FDNodeMutiLayer> FDNodeMutiLayer::create(const Ref<Sprite>& mask)
{
    return make<FDNodeMutiLayer>(mask);
}

bool FDNodeMutiLayer::init(const Ref<Sprite>& mask)
{
    if (expect(mask != nullptr, className, "遮罩不能为空!"))
        fillLine_ = -mask->contentSize().height / 2;
    clippingNode_ = add(ClippingNode::create(mask, maskAlphaThreshold));
    return true;
}

void FDNodeMutiLayer::appendLayer(const Ref<Sprite>& layer, int z, double height, const Callback<>& done, Vec2 offset)
{
    if (isBusy_)
        return;
    const double layerHeight = layer->contentSize().height * std::abs(layer->scaleY());
    expect(layerHeight >= height, className, "设置高度大于了精灵高度");
    // The layer starts with its top edge on the fill line. With the line at -100, a layer 80 high
    // and a height of 30, its centre goes from -140 to -110 and its top to -70, the new line.
    const Vec2 sunk{0, fillLine_ - layerHeight / 2};
    const Vec2 risen = sunk + Vec2{0, height};
    fillLine_ += height;
    clippingNode_->addChild(layer, z);

    if (!enableAnimation_) {
        layer->setPosition(risen);
        done();
        return;
    }
    isBusy_ = true;
    const double seconds = animationDuration_ == bySpeed ? height / animationSpeed_ : animationDuration_;
    layer->setPosition(sunk + offset);
    // The busy flag is cleared before `done`, so that `done` can append the next layer.
    layer->run(sequence(moveTo(seconds, risen + Vec2{0, offset.y}), call([this] { isBusy_ = false; }), call(done)));
}

} // namespace lantern
