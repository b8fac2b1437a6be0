/*
 * Runs a sip from a timer that starts with the component: it first adds up how long a finger is
 * held, then lowers the liquid inside the clipping node tick by tick. A sip ends in `stopDrink`
 * when the finger lifts, or in `finish` when the liquid is low enough. Both drop the touch
 * listener, so another sip needs a new `startDrink`, and after `finish` a `reset` before it.
 */
#include "food_module/component/FDComponentDrink.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace lantern {
namespace {

constexpr double maskAlphaThreshold = 0.9;
constexpr double dregsHeight = 3;

bool check(bool condition, std::string_view text)
{
    return expect(condition, "FDComponentDrink", text);
}

} // namespace

Ref<FDComponentDrink> FDComponentDrink::create(const Ref<Sprite>& mask)
{
    return make<FDComponentDrink>(mask);
}

FDComponentDrink::FDComponentDrink()
{
    timer_.start(everyFrame, [this](double seconds) { drinkTimer(seconds); });
}

bool FDComponentDrink::init(const Ref<Sprite>& mask)
{
    mask_ = mask;
    if (check(mask != nullptr, "遮罩不能为空!"))
        finishDrinkHeight_ = dregsHeight - mask->contentSize().height;
    if (!clippingNode_)
        clippingNode_ = ClippingNode::create(mask, maskAlphaThreshold);
    triggerDrinkArea_ = director().visibleRect();
    return true;
}

void FDComponentDrink::onAttach()
{
    // Detaching leaves the clipping node in place, so the parent check keeps a second attachment
    // from adding it twice.
    if (clippingNode_->stencil() && !clippingNode_->parent())
        owner()->addChild(clippingNode_);
}

void FDComponentDrink::onDetach()
{
    removeTouchListener();
    isDrinking_ = false;
}

void FDComponentDrink::setDrinkSprite(const Ref<Sprite>& liquid)
{
    if (!check(liquid != nullptr, "drinkSprite不能为空!"))
        return;
    if (drinkSprite_)
        drinkSprite_->removeFromParent();
    drinkSprite_ = liquid;
    clippingNode_->addChild(liquid);
    // `reset` returns the liquid here, so place the sprite for a full cup before handing it over.
    drinkSpriteStartPosition_ = liquid->position();
}

void FDComponentDrink::startDrink()
{
    check(owner() != nullptr, "owner不能为空!");
    if (isFinished_)
        logDebug("* FDComponentDrink: 已经喝完, 请重置 *");
    else if (autoDrink_)
        beginSip();
    else
        addTouchListener();
}

void FDComponentDrink::stopDrink()
{
    check(owner() != nullptr, "owner不能为空!");
    heldTime_ = 0;
    // A finger lifted before the sip began only clears the held time; the listener stays and the
    // player can press again. The flag drops before the callback, so `onDrinkStop` may call
    // `startDrink` at once.
    if (std::exchange(isDrinking_, false)) {
        removeTouchListener();
        onDrinkStop();
    }
}

void FDComponentDrink::setEnableAutoDrink(bool automatic)
{
    autoDrink_ = automatic;
    if (automatic)
        removeTouchListener();
    else
        addTouchListener();
}

void FDComponentDrink::reset()
{
    if (!drinkSprite_)
        return;
    // A sip in progress ends through `stopDrink`, so `onDrinkStop` fires before the liquid is put
    // back.
    if (isDrinking_)
        stopDrink();
    heldTime_ = 0;
    finger_.reset();
    isFinished_ = false;
    drinkSprite_->setPosition(drinkSpriteStartPosition_);
}

void FDComponentDrink::addTouchListener()
{
    // A listener already waiting is kept, so repeated calls to `startDrink` do not stack them.
    if (touchListener_ || !owner())
        return;
    touchListener_ = make<TouchListener>();
    touchListener_->swallows = true;
    touchListener_->onBegan = [this](const Touch& touch) { return press(touch); };
    touchListener_->onEnded = [this](const Touch& touch) { release(touch); };
    // A touch the system cancels must end the sip like a lifted finger, or the liquid would go on
    // sinking.
    touchListener_->onCancelled = touchListener_->onEnded;
    owner()->addListener(touchListener_);
}

void FDComponentDrink::removeTouchListener()
{
    if (touchListener_)
        touchListener_->remove();
    touchListener_ = nullptr;
    // Nothing would hear this finger lifted.
    finger_.reset();
}

bool FDComponentDrink::press(const Touch& touch)
{
    if (!triggerDrinkArea_.contains(touch.location))
        return false;
    finger_ = touch.id;
    return true;
}

void FDComponentDrink::release(const Touch& touch)
{
    // A later press replaces the recorded finger, and lifting the earlier one then changes
    // nothing.
    if (finger_ != touch.id)
        return;
    finger_.reset();
    stopDrink();
}

void FDComponentDrink::drinkTimer(double seconds)
{
    check(triggerDrinkTime_ > 0, "_triggerDrinkTime必须大于0");
    if (isDrinking_) {
        sink();
    } else if (finger_ && !autoDrink_ && !isFinished_) {
        heldTime_ += seconds;
        // Summed frame times can fall a hair short of the limit through rounding; the tolerance
        // keeps that from costing another frame.
        if (heldTime_ >= triggerDrinkTime_ - timeTolerance)
            beginSip();
    }
}

void FDComponentDrink::beginSip()
{
    isDrinking_ = true;
    onDrinkStart();
}

void FDComponentDrink::sink()
{
    if (!drinkSprite_)
        return;
    check(drinkSpeed_ > 0, "_drinkSpeed必须大于0");
    const Vec2 level = drinkSprite_->position();
    drinkSprite_->setPosition({level.x, level.y - drinkSpeed_});
    // Tests the level read before this step. With a height of 100 and a speed of 1, reading -100
    // goes on, while reading -101 finishes with the picture at -102.
    if (level.y < -finishDrinkHeight_)
        finish();
}

void FDComponentDrink::finish()
{
    // All state is settled before the callback, so `onDrinkFinish` may call `reset` and
    // `startDrink` straight away.
    isFinished_ = true;
    isDrinking_ = false;
    heldTime_ = 0;
    removeTouchListener();
    onDrinkFinish();
}

} // namespace lantern
