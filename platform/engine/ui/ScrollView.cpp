/*
 * Dragging and coasting both move the container through scrollBy, which keeps it within bounds. A
 * touch move scrolls at once and adds to draggedThisFrame_; the next update turns that sum into a
 * speed. Once the finger is gone, further updates coast on that speed until it drops too low or
 * the container can go no further.
 */
#include "engine/ui/ScrollView.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace lantern {
namespace {

/// The seconds over which the finger's speed is averaged, and those in which coasting loses two thirds of its speed.
constexpr double speedMemory = 0.06;
constexpr double coastingTime = 0.3;
/// Points a second.
constexpr double slowestCoasting = 30;
constexpr double fastestCoasting = 4000;

} // namespace

Ref<ScrollView> ScrollView::create()
{
    return make<ScrollView>();
}

ScrollView::ScrollView() : container_(Node::create())
{
    setAnchor({0, 0});
    setTouchEnabled(true);
    container_->setCascadeOpacity(true);
    addChild(container_);
}

void ScrollView::setInertiaEnabled(bool enabled)
{
    inertiaEnabled_ = enabled;
    if (!enabled)
        velocity_ = {};
}

void ScrollView::touched(TouchEvent event, const Touch& touch)
{
    if (event == TouchEvent::began) {
        velocity_ = {};
    } else if (event == TouchEvent::moved) {
        // Both points are made local before they are subtracted, so the container keeps up with
        // the finger even when the view is scaled.
        const Vec2 dragged = toLocal(touch.location) - toLocal(touch.previousLocation);
        const Vec2 alongAxis = direction_ == Direction::horizontal ? Vec2{dragged.x, 0} : Vec2{0, dragged.y};
        draggedThisFrame_ += alongAxis;
        scrollBy(alongAxis);
    }
}

void ScrollView::update(double seconds)
{
    // Emptied on each update, even with inertia off; otherwise an old drag would count towards a
    // later speed.
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    if (!inertiaEnabled_ || !isTouchEnabled()) {
        velocity_ = {};
    } else if (hasFinger() && seconds > 0) {
        // A running average: a frame of 1/60 s weighs about 0.24. A finger that rests before
        // lifting adds zeros, so the view hardly coasts. The check on seconds guards the division.
        velocity_ = blend(velocity_, dragged / seconds, 1 - std::exp(-seconds / speedMemory));
    } else if (isCoasting()) {
        coast(seconds);
    }
}

void ScrollView::coast(double seconds)
{
    const double speed = velocity_.length();
    // The cap comes before the slowing: 5000 points a second counts as 4000 and is about 1470
    // after 0.3 s. Dividing by the speed below relies on update calling this only while the
    // velocity is not zero.
    const double slowed = std::min(speed, fastestCoasting) * std::exp(-seconds / coastingTime);
    velocity_ = slowed < slowestCoasting ? Vec2{} : velocity_ * (slowed / speed);
    scrollBy(velocity_ * seconds);
}

void ScrollView::scrollBy(Vec2 offset)
{
    const Size window = contentSize();
    const Size whole = container_->contentSize();
    const Vec2 before = container_->position();
    const Vec2 wanted = before + offset;
    // A window 300 high over a container of 1000 allows -700 to 0. For a container smaller than
    // the window the lower bound becomes 0 too, which pins it to the bottom-left corner.
    const Vec2 allowed{std::clamp(wanted.x, std::min(0.0, window.width - whole.width), 0.0),
                       std::clamp(wanted.y, std::min(0.0, window.height - whole.height), 0.0)};
    // Nothing moved, so the container is at an end: coasting stops and onContainerMoved stays
    // silent. A step cut short by the bound still counts as a move.
    if (allowed == before) {
        velocity_ = {};
        return;
    }
    container_->setPosition(allowed);
    onContainerMoved();
}

void ScrollView::drawWithChildren(Renderer& renderer, const DrawState& state)
{
    renderer.pushScissor(state.transform.apply(Rect{{}, contentSize()}));
    Widget::drawWithChildren(renderer, state);
    renderer.popScissor();
}

} // namespace lantern
