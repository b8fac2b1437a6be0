/*
 * Moves the food into an inverted clipping node, whose stencil gathers one shape for each bite and
 * so cuts holes in the picture. After a bite the remaining food is drawn small and its opaque
 * pixels are counted. Once their share falls below `eatRate_`, eating is switched off and
 * `onEatDone` fires. `reset` empties the stencil and allows eating again.
 */
#include "food_module/component/FDComponentEat.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr std::string_view className = "FDComponentEat";
constexpr double biteAlphaThreshold = 0.01;
constexpr double measuringScale = 0.1;

} // namespace

Ref<FDComponentEat> FDComponentEat::create()
{
    return make<FDComponentEat>();
}

void FDComponentEat::setEatShape(const Ref<Sprite>& shape)
{
    expect(shape != nullptr, className, "形状遮罩不能为空！");
    eatShape_ = shape;
}

void FDComponentEat::setEatShapeVec(std::vector<Ref<Sprite>> shapes)
{
    eatShapeVec_ = std::move(shapes);
    // A single shape leaves the random choice as it was; unless that is already on, `pickShape`
    // keeps using the one from `setEatShape`.
    if (eatShapeVec_.size() > 1)
        useRandomShape_ = true;
}

void FDComponentEat::onAttach()
{
    // Attached again, the food is still in its clipping node and only the touches come back.
    if ((clippingNode_ && owner()->parent() == clippingNode_.get()) || wrapOwner())
        addTouchEventListener();
}

bool FDComponentEat::wrapOwner()
{
    // Holds the food while it has no parent, between leaving the plate and entering the clipping
    // node.
    const Ref<Node> food = owner();
    Node* plate = food->parent();
    if (!expect(plate != nullptr, className, "the food must have a parent"))
        return false;

    food->removeFromParent();
    biteStencil_ = Node::create();
    clippingNode_ = plate->add(ClippingNode::create(biteStencil_, biteAlphaThreshold), food->z());
    clippingNode_->setInverted(true);
    // The node takes over the food's depth and position, and the food moves to its origin. Food at
    // (300, 200) thus stays there on screen, now as (0, 0) inside a node at (300, 200).
    clippingNode_->setPosition(food->position());
    food->setPosition({});
    clippingNode_->addChild(food);
    return true;
}

void FDComponentEat::onDetach()
{
    removeTouchEventListener();
}

void FDComponentEat::addTouchEventListener()
{
    if (touchListener_ || !owner())
        return;
    touchListener_ = make<TouchListener>();
    touchListener_->onBegan = [this](const Touch& touch) {
        bite(touch);
        // The touch is not claimed, so a press makes one bite and the listener does not follow the
        // finger.
        return false;
    };
    owner()->addListener(touchListener_);
}

void FDComponentEat::removeTouchEventListener()
{
    if (touchListener_)
        touchListener_->remove();
    touchListener_ = nullptr;
}

void FDComponentEat::bite(const Touch& touch)
{
    if (!isEnabled() || !clippingNode_)
        return;
    // The food's bounding box and the stencil's children both lie in the clipping node's space, so
    // one converted point serves the hit test and the hole.
    const Vec2 point = clippingNode_->toLocal(touch.location);
    if (!owner()->boundingBox().contains(point))
        return;

    // Fires before the shape is picked, so a handler can still set the shape for this very bite.
    onBite(touch);
    const Sprite* shape = pickShape();
    if (!expect(shape && shape->texture(), className, "形状遮罩不能为空!"))
        return;
    // A fresh sprite for each hole lets one shape serve many bites. It takes only the texture, not
    // the scale or rotation of the shape.
    biteStencil_->add(Sprite::create(shape->texture()))->setPosition(point);

    if (checkEatFinshed() < eatRate_) {
        // Switched off before the callback, so a `reset` called from `onEatDone` stays in force.
        setEnabled(false);
        isFinishEat_ = true;
        onEatDone();
    }
}

const Sprite* FDComponentEat::pickShape() const
{
    if (!useRandomShape_)
        return eatShape_;
    return eatShapeVec_.empty() ? nullptr : randomElement(eatShapeVec_).get();
}

// The share is of the whole picture area, so transparent margins count as eaten from the start.
// Food of 400 by 300 is measured at 40 by 30; if 300 of 1200 pixels remain, the result is 0.25.
// With nothing to measure it returns 1, as if untouched.
double FDComponentEat::checkEatFinshed()
{
    if (!owner() || !clippingNode_)
        return 1;

    const Size reduced = owner()->contentSize() * measuringScale;
    const auto canvas = RenderTexture::create(reduced);
    const Vec2 position = clippingNode_->position();
    // The real node is borrowed for the measurement, shrunk and centred on the canvas, then put
    // back. Its scale returns to 1, not to an earlier value, so scale the food or the plate
    // instead.
    clippingNode_->setScale(measuringScale);
    clippingNode_->setPosition(reduced.centre());
    canvas->paint(*clippingNode_);
    clippingNode_->setScale(1);
    clippingNode_->setPosition(position);

    const Image picture = canvas->toImage();
    const auto pixels = picture.pixels();
    const auto left = std::ranges::count_if(pixels, [this](Color pixel) { return pixel.a >= alphaThreshold_; });
    const double share = static_cast<double>(left) / static_cast<double>(pixels.size());
    logDebug("{:f}", share);
    return share;
}

void FDComponentEat::reset()
{
    // The reference keeps the food alive while the clipping node is emptied.
    if (const Ref<Node> food = owner(); food && clippingNode_) {
        biteStencil_->removeAllChildren();
        clippingNode_->removeAllChildren();
        clippingNode_->addChild(food);
    }
    setEnabled(true);
    isFinishEat_ = false;
}

} // namespace lantern
