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
        onTouchBegan();
    else if (event == TouchEvent::ended)
        onTouchEnded(touch);
    else if (event == TouchEvent::cancelled)
        input().post(touchEndEvent);
    ScrollView::touched(event, touch);
}

void CustomScroll::onTouchBegan()
{
    touchBeganTime_ = director().now();
    input().post(touchBeginEvent);
}

void CustomScroll::onTouchEnded(Touch touch) const
{
    const bool isNear = touch.startLocation.distance(touch.location) < tapDistance;
    const bool isBrief = director().now() - touchBeganTime_ < tapSeconds - timeTolerance;
    if (isNear && isBrief)
        input().post(clickEvent, &touch);
    else
        input().post(touchEndEvent);
}

} // namespace lantern
