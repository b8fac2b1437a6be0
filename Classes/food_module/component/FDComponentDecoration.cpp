/*
 * Builds an editing frame as a child of the sticker and routes touches to one of two sets of
 * handlers, chosen by `enableMutiTouch_`. In button mode the place where a touch begins decides
 * whether it zooms, drags or deletes, and a timer hides the frame when touches cease. In
 * multi-touch mode the first finger chooses between dragging and turning, and a second one starts
 * a pinch. Both modes share the gesture flags and `startRotation_`, and both finish through
 * `endGesture`. The pictures must be set before attachment, since the layout, the timer and the
 * listener all depend on them.
 */
#include "food_module/component/FDComponentDecoration.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "food_module/services/fdUtils.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr auto className = "FDComponentDecoration";
constexpr Color pressedGrey{166, 166, 166};
/// By how much of its own size the frame is larger than the sticker.
constexpr double frameSlack = 0.4;
constexpr double smallestZoom = 0.4;
constexpr double largestZoom = 1.2;
constexpr int idleTicksToHide = 2;
/// The spread of two fingers that adds 1 to the scale.
constexpr double pinchPerScale = 200;
constexpr double longestTap = 10;

// The touch is brought into the node's own space, so the test still fits after the sticker has
// been turned or scaled. `sizeFactor` stretches the tested area from the node's local origin.
bool isOn(const Node& node, const Touch& touch, double sizeFactor = 1)
{
    return Rect{{}, node.contentSize() * sizeFactor}.contains(node.toLocal(touch.location));
}

// The new picture gets no parent here; `placeFrame` hangs it up at the next attachment.
void replace(Ref<Sprite>& sprite, std::string_view file)
{
    if (sprite)
        sprite->removeFromParent();
    sprite = Sprite::create(file);
}

} // namespace

Ref<FDComponentDecoration> FDComponentDecoration::create()
{
    return make<FDComponentDecoration>();
}

FDComponentDecoration::FDComponentDecoration()
    : touchListener_(make<TouchListener>()), moveArea_(director().visibleRect())
{
    touchListener_->swallows = true;
    // The mode is read for each event rather than fixed when the listener is made, so the handlers
    // follow a later `setEnableMutiTouch`. The delete button's visibility does not; `placeFrame`
    // decides that at attachment.
    touchListener_->onBegan = [this](const Touch& touch) {
        return enableMutiTouch_ ? beginWithFingers(touch) : beginWithButtons(touch);
    };
    touchListener_->onMoved = [this](const Touch& touch) {
        enableMutiTouch_ ? moveWithFingers(touch) : moveWithButtons(touch);
    };
    touchListener_->onEnded = [this](const Touch& touch) {
        enableMutiTouch_ ? endWithFingers(touch) : endWithButtons(touch);
    };
    touchListener_->onCancelled = [this](const Touch&) { endGesture(); };
}

void FDComponentDecoration::setFrame(std::string_view file)
{
    replace(frameSprite_, file);
}

void FDComponentDecoration::setZoomButtonTexture(std::string_view file)
{
    replace(zoomButton_, file);
}

void FDComponentDecoration::setDeleteButtonTexture(std::string_view file)
{
    replace(deleteButton_, file);
}

// The frame needs a loaded texture because `placeFrame` divides by its size; the buttons need only
// exist.
bool FDComponentDecoration::hasPictures() const
{
    return frameSprite_ && frameSprite_->texture() && zoomButton_ && deleteButton_;
}

void FDComponentDecoration::setEnabled(bool enabled)
{
    if (owner())
        touchListener_->enabled = enabled;
}

void FDComponentDecoration::addTouchEventListener()
{
    if (expect(owner() != nullptr, className, "请将组件添加到一个节点上!") && hasPictures())
        owner()->addListener(touchListener_);
}

void FDComponentDecoration::onAttach()
{
    if (!expect(hasPictures(), className, "请先设置ui!"))
        return;
    placeFrame();
    hideTimer_.start(1, [this](double seconds) { hideFrameTimer(seconds); });
    addTouchEventListener();
}

void FDComponentDecoration::onDetach()
{
    removeTouchEventListener();
    hideTimer_.stop();
    // The members keep their references, so attaching again lays out the same pictures.
    for (Sprite* sprite : {zoomButton_.get(), deleteButton_.get(), frameSprite_.get()}) {
        if (sprite)
            sprite->removeFromParent();
    }
}

void FDComponentDecoration::placeFrame()
{
    const Size sticker = owner()->contentSize();
    const Size frame = frameSprite_->contentSize();
    // The larger ratio makes the frame cover the sticker both ways. A 200 by 100 sticker in a 100
    // by 100 frame gives ratios 2 and 1, hence a scale of 2.4.
    const double frameScale = std::max(sticker.width / frame.width, sticker.height / frame.height) + frameSlack;
    // The distance from the frame's centre to its corner while the sticker has scale 1. In the
    // example above it is about 70.7 * 2.4, or 170, and a finger that far from the sticker's
    // centre leaves it at scale 1.
    zoomRadius_ = frame.centre().length() * frameScale;

    frameSprite_->setScale(frameScale);
    frameSprite_->setPosition(sticker.centre());
    owner()->addChild(frameSprite_);
    frameSprite_->add(zoomButton_)->setPosition(frame.at({1, 0}));
    frameSprite_->add(deleteButton_)->setPosition(frame.at({0, 1}));
    deleteButton_->setVisible(!enableMutiTouch_);
}

void FDComponentDecoration::setFrameVisible(bool visible)
{
    if (frameSprite_) {
        frameSprite_->setVisible(visible);
        isFrameHidden_ = !visible;
    }
    hideTickCount_ = 0;
}

void FDComponentDecoration::setSelect(bool selected)
{
    isSelect_ = selected;
    setFrameVisible(selected);
}

void FDComponentDecoration::hideFrameTimer(double /*seconds*/)
{
    // The timer ticks once a second and touches set the count back to 0, so the frame goes between
    // one and two seconds after the last touch event.
    if (!enableMutiTouch_ && !isFrameHidden_ && ++hideTickCount_ == idleTicksToHide)
        setFrameVisible(false);
}

void FDComponentDecoration::turnWith(const Touch& touch)
{
    const Vec2 pivot = owner()->worldPosition();
    // The angle is measured from where the touch began and added to the rotation saved then, so
    // small errors do not pile up from move to move.
    owner()->setRotation(startRotation_ + (touch.startLocation - pivot).angleTo(touch.location - pivot));
}

void FDComponentDecoration::endGesture()
{
    isMoving_ = isZooming_ = isRotating_ = false;
    touches_.clear();
    zoomButton_->setColor(colors::white);
    deleteButton_->setColor(colors::white);
}

bool FDComponentDecoration::beginWithButtons(const Touch& touch)
{
    hideTickCount_ = 0;
    // The touch that brings the frame back goes on as a drag. With the frame showing, the buttons
    // are tested before the frame because they sit on its corners and would otherwise start a
    // drag.
    if (isFrameHidden_) {
        if (!isOn(*owner(), touch))
            return false;
        setFrameVisible(true);
        isMoving_ = true;
        onFrameShown();
    } else if (isOn(*zoomButton_, touch)) {
        isZooming_ = true;
        zoomButton_->setColor(pressedGrey);
        startRotation_ = owner()->rotation();
    } else if (isOn(*deleteButton_, touch)) {
        // No flag marks this case; `moveWithButtons` knows it by neither zooming nor moving.
        deleteButton_->setColor(pressedGrey);
    } else if (isOn(*frameSprite_, touch)) {
        isMoving_ = true;
    } else {
        setFrameVisible(false);
        return false;
    }
    return true;
}

void FDComponentDecoration::moveWithButtons(const Touch& touch)
{
    hideTickCount_ = 0;
    if (isFrameHidden_)
        return;
    Node& sticker = *owner();
    if (isZooming_) {
        const double reach = sticker.worldPosition().distance(touch.location);
        // With a radius of 170, a finger 85 away gives 0.5, and one 340 away gives 2, which is
        // held at 1.2.
        sticker.setScale(std::clamp(reach / zoomRadius_, smallestZoom, largestZoom));
        turnWith(touch);
    } else if (isMoving_) {
        const Vec2 before = sticker.position();
        sticker.setPosition(before + touch.delta());
        // The area test needs the sticker in its new place, so the step is made first and taken
        // back whole if it leads outside.
        if (!fdUtils::isNodeInWorldRect(&sticker, moveArea_))
            sticker.setPosition(before);
    } else {
        deleteButton_->setColor(isOn(*deleteButton_, touch) ? pressedGrey : colors::white);
    }
}

void FDComponentDecoration::endWithButtons(const Touch& touch)
{
    endGesture();
    // Deletion is decided by where the finger lifts, so sliding off the button first calls it off.
    if (!isOn(*deleteButton_, touch))
        return;
    // This reference keeps the sticker alive through the callback and its own removal.
    const Ref<Node> sticker = owner();
    onDeleted();
    sticker->removeFromParent();
}

bool FDComponentDecoration::beginWithFingers(const Touch& touch)
{
    const bool onFrame = isOn(*frameSprite_, touch, owner()->scaleX());
    // An unselected sticker claims a touch on its frame but does not record it, so the following
    // moves change nothing.
    if (!isSelect_)
        return onFrame;
    touches_.push_back(touch);
    if (touches_.size() == 1) {
        (onFrame ? isMoving_ : isRotating_) = true;
        startRotation_ = owner()->rotation();
    } else {
        // Scale and distance are saved when the second finger lands, so the pinch starts from the
        // present size without a jump.
        pinchStartScale_ = owner()->scaleX();
        pinchStartDistance_ = pinchDistance();
    }
    return true;
}

void FDComponentDecoration::moveWithFingers(const Touch& touch)
{
    // `pinchDistance` reads the stored touches, so the moved finger's entry must be renewed first.
    std::ranges::replace_if(
        touches_, [&touch](const Touch& held) { return held.id == touch.id; }, touch);
    if (touches_.size() == 2) {
        // From scale 1, spreading the fingers from 100 to 200 apart gives 1.5. At 300 the result
        // would be 2, above the default maximum of 1.8, and the sticker keeps its last accepted
        // scale.
        const double scale = pinchStartScale_ + (pinchDistance() - pinchStartDistance_) / pinchPerScale;
        if (scale >= minScale_ && scale <= maxScale_)
            owner()->setScale(scale);
    } else if (isMoving_) {
        owner()->setPosition(owner()->position() + touch.delta());
    } else if (isRotating_) {
        turnWith(touch);
    }
}

void FDComponentDecoration::endWithFingers(const Touch& touch)
{
    // Must be worked out before `endGesture` empties the list. Lifting one finger of a pinch ends
    // the whole gesture, and the finger still down then does nothing.
    const bool isTap = touches_.size() == 1 && touch.location.distance(touch.startLocation) < longestTap;
    endGesture();
    if (!fdUtils::isNodeInWorldRect(owner(), moveArea_))
        owner()->removeFromParent();
    else if (isTap && !fdUtils::getNodeWorldBoundingBox(owner()).contains(touch.location))
        setSelect(false);
}

} // namespace lantern
