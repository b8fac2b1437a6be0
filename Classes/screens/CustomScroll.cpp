/*
 * Sorts touches by phase: a start is timed and announced, a move goes straight to ScrollView, and
 * an end or a cancel is judged as tap or not. ScrollView gets each touch last, after the event has
 * been posted.
 */
#include "screens/CustomScroll.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace lantern {
namespace {

/// A tap stays below both.
constexpr double tapDistance = 10;
constexpr double tapSeconds = 0.2;

} // namespace

Ref<CustomScroll> CustomScroll::create()
{
    return make<CustomScroll>();
}

void CustomScroll::touched(TouchEvent event, const Touch& touch)
{
    if (event == TouchEvent::began)
        onTouchBegan(touch, event);
    else if (event == TouchEvent::moved)
        ScrollView::touched(event, touch);
    else
        onTouchEnded(touch, event);
}

void CustomScroll::onTouchBegan(const Touch& touch, TouchEvent event)
{
    touchBeganTime_ = director().now();
    input().post(touchBeginEvent);
    ScrollView::touched(event, touch);
}

void CustomScroll::onTouchEnded(const Touch& touch, TouchEvent event)
{
    // Only the start and the end are compared, so a finger that strays and comes back in time
    // still taps.
    const bool isNear = touch.startLocation.distance(touch.location) < tapDistance;
    const bool isBrief = director().now() - touchBeganTime_ < tapSeconds - timeTolerance;
    if (event == TouchEvent::ended && isNear && isBrief) {
        // This copy lives until the end of the block, so a listener must not keep the pointer.
        Touch tap = touch;
        input().post(clickEvent, &tap);
    } else {
        input().post(touchEndEvent);
    }
    ScrollView::touched(event, touch);
}

} // namespace lantern
