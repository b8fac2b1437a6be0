/*
 * The listener's callbacks lead a touch through claim, follow and letGo, and finger_ holds the id
 * of the one being followed. Each of the three passes its event to report, which tells the
 * subclass first and onTouch second. The listener is registered only while touches are enabled.
 */
#include "engine/ui/Widget.h"

#include "engine/input/Input.h"

namespace lantern {

Ref<Widget> Widget::create()
{
    return make<Widget>();
}

Widget::Widget() : listener_(make<TouchListener>())
{
    setAnchor({0.5, 0.5});
    setCascadeOpacity(true);
    setCascadeColor(true);
    listener_->swallows = true;
    // The callbacks hold a plain pointer to the widget. A counted reference would make the widget
    // keep itself alive through its own listener.
    listener_->onBegan = [this](const Touch& touch) { return claim(touch); };
    listener_->onMoved = [this](const Touch& touch) { follow(touch); };
    listener_->onEnded = [this](const Touch& touch) { letGo(touch, true); };
    listener_->onCancelled = [this](const Touch& touch) { letGo(touch, false); };
}

void Widget::setTouchEnabled(bool enabled)
{
    // Setting the same value again changes nothing, so the listener is not added twice.
    if (std::exchange(touchEnabled_, enabled) == enabled)
        return;
    // An empty finger_ equals no touch id, so follow and letGo ignore the rest of a touch that was
    // under way.
    finger_.reset();
    if (enabled)
        addListener(listener_);
    else
        listener_->remove();
}

bool Widget::contains(Vec2 worldPoint) const
{
    return Rect{{}, contentSize()}.contains(toLocal(worldPoint));
}

bool Widget::hasFinger() const
{
    // The id alone is not enough: if the finger went up without letGo running, the stale id must
    // not keep claim from taking a new touch.
    return finger_ && input().isFingerDown(*finger_);
}

bool Widget::claim(const Touch& touch)
{
    const bool heldByAnother = hasFinger() && *finger_ != touch.id;
    if (heldByAnother || !isTouchedBy(touch))
        return false;
    finger_ = touch.id;
    fingerInside_ = true;
    report(TouchEvent::began, touch);
    return true;
}

bool Widget::isTouchedBy(const Touch& touch) const
{
    return enabled_ && isShown() && contains(touch.location);
}

void Widget::follow(const Touch& touch)
{
    if (finger_ != touch.id)
        return;
    fingerInside_ = contains(touch.location);
    report(TouchEvent::moved, touch);
}

void Widget::letGo(const Touch& touch, bool lifted)
{
    if (finger_ != touch.id)
        return;
    // Cleared before the reports, so hasFinger is already false when touched, onTouch and
    // onPressed run.
    finger_.reset();
    // Checked afresh at the lift: a widget that was hidden or disabled during the touch reports it
    // as cancelled. The result is settled before report, so hiding the widget in onTouch does not
    // hold back onPressed.
    const bool pressed = lifted && isTouchedBy(touch);
    report(pressed ? TouchEvent::ended : TouchEvent::cancelled, touch);
    if (pressed)
        onPressed();
}

void Widget::report(TouchEvent event, const Touch& touch)
{
    touched(event, touch);
    onTouch(event);
}

Ref<Widget> Widget::clone() const
{
    // The virtual blankCopy lets a subclass make its own kind. The size is set afterwards because
    // a picture brings its own. Whether touches are taken is not copied, nor are children that are
    // not widgets.
    auto copy = blankCopy();
    copy->setName(name());
    copy->setTag(tag());
    copy->setZ(z());
    copy->setContentSize(contentSize());
    copy->setAnchor(anchor());
    copy->setPosition(position());
    copy->setScale(scaleX(), scaleY());
    copy->setRotation(rotation());
    copy->setVisible(isVisible());
    copy->setColor(color());
    copy->setOpacity(opacity());
    for (const auto& child : children()) {
        if (const auto* widget = dynamic_cast<const Widget*>(child.get()))
            copy->addChild(widget->clone());
    }
    return copy;
}

} // namespace lantern
