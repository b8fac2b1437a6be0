/*
 * Lets a sticker be dragged, pinched and turned through one listener that keeps up to two touches.
 * The first touch picks the sticker up, the second starts a pinch, and lifting the last one lets
 * it go. One pointer shared by all stickers marks the held one and keeps the others from being
 * picked up.
 */
#include "food_module/node/NailDecoSprite.h"

#include "framework/RBAudioUtil.h"

#include <algorithm>

namespace lantern {
namespace {

Weak<NailDecoSprite> heldSticker;

} // namespace

Ref<NailDecoSprite> NailDecoSprite::create(std::string_view file)
{
    return make<NailDecoSprite>(file);
}

bool NailDecoSprite::init(std::string_view file)
{
    setPicture(file);
    if (!texture())
        return false;
    initData(file);
    return true;
}

void NailDecoSprite::initData(std::string_view file)
{
    highlight_ = add(Sprite::create(file));
    highlight_->setPosition(highlight_->contentSize().centre());
    highlight_->setGlobalZ(1);
    highlight_->setOpacity(60);
    highlight_->setVisible(false);
}

bool NailDecoSprite::isHasDecoSelect()
{
    return heldSticker != nullptr;
}

void NailDecoSprite::setTouchEnable(bool enable)
{
    // Old listeners go first, so that enabling twice does not leave two, and a hold in progress
    // ends.
    removeAllListeners();
    letGo();
    if (!enable)
        return;
    const auto listener = make<TouchListener>();
    listener->swallows = true;
    listener->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { touchEnded(touch); };
    listener->onCancelled = [this](const Touch& touch) { touchcancel(touch); };
    addListener(listener);
}

void NailDecoSprite::achorMagic(Vec2 point)
{
    const Vec2 local = toLocal(point);
    const Size size = contentSize();
    if (!parent() || size.width <= 0 || size.height <= 0)
        return;
    // A point 150 along a picture 200 wide gives an anchor x of 0.75. The position must then
    // follow, as it says where the anchor lies.
    setAnchor({local.x / size.width, local.y / size.height});
    setPosition(parent()->toLocal(point));
}

Rect NailDecoSprite::getViewRect() const
{
    Vec2 scale{1, 1};
    for (const Node* node = this; node; node = node->parent())
        scale = {scale.x * node->scaleX(), scale.y * node->scaleY()};
    return Transform::placement(toWorld({}), 0, scale).apply(Rect{{}, contentSize()});
}

// The first finger must land on the sticker while none is held; the second may land anywhere. A
// third is refused.
bool NailDecoSprite::touchBegan(const Touch& touch)
{
    if (!parent()->isShown() || touches_.size() == 2)
        return false;
    if (touches_.empty()) {
        const Rect box = boundingBox();
        if (isHasDecoSelect() || !Rect{parent()->toWorld(box.origin), box.size}.contains(touch.location))
            return false;
        pickUp(touch);
        return true;
    }
    touches_.push_back(touch);
    // Moves are compared with these starting values, so that rounding does not add up during the
    // pinch.
    pinchStartSpan_ = span();
    pinchStartScale_ = scaleX();
    pinchStartRotation_ = rotation();
    return true;
}

void NailDecoSprite::pickUp(const Touch& touch)
{
    heldSticker = this;
    touches_.push_back(touch);
    bringToFront();
    highlight_->setVisible(true);
    if (!touchBeginSound_.empty())
        RBAudioUtil::getInstance().playEffect(touchBeginSound_);
    // With the anchor under the first finger, a later pinch scales and turns the sticker about
    // that spot.
    achorMagic(touch.location);
}

void NailDecoSprite::touchMoved(const Touch& touch)
{
    std::ranges::replace_if(
        touches_, [&touch](const Touch& held) { return held.id == touch.id; }, touch);
    if (touches_.size() == 1) {
        setPosition(position() + touch.delta());
    } else if (touches_.size() == 2) {
        // Two fingers that came down on one point have no distance to compare with; the pinch starts as they part.
        if (pinchStartSpan_ == Vec2{}) {
            pinchStartSpan_ = span();
            return;
        }
        // A pinch begun 100 apart at scale 0.5 gives 0.8 at 160 apart; 300 apart would give 1.5
        // and is held to the default largest scale of 1.2.
        const double scale = pinchStartScale_ * span().length() / pinchStartSpan_.length();
        setScale(std::max(minScale_, std::min(scale, maxScale_)));
        setRotation(pinchStartRotation_ + pinchStartSpan_.angleTo(span()));
    }
}

void NailDecoSprite::touchEnded(const Touch& touch)
{
    std::erase_if(touches_, [&touch](const Touch& held) { return held.id == touch.id; });
    if (touches_.empty())
        letGo();
}

void NailDecoSprite::letGo()
{
    touches_.clear();
    highlight_->setVisible(false);
    // Runs for stickers that are not held too, so it must not clear another one's hold.
    if (heldSticker.get() == this)
        heldSticker = nullptr;
}

} // namespace lantern
