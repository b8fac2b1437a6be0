// A node that can be pressed. It is anchored at its centre, passes its opacity and tint to its children and takes
// touches once `setTouchEnabled` allows it: one finger at a time, swallowed, and none while it is hidden, disabled or
// at scale 0. A touch that is lifted outside the widget is reported as cancelled.
#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

#include <optional>

namespace lantern {

enum class TouchEvent { began, moved, ended, cancelled };

class Widget : public Node {
public:
    static Ref<Widget> create();
    Widget();

    Callback<void(TouchEvent)> onTouch;
    /// Fires after `onTouch` for a touch that ends on the widget.
    Callback<> onPressed;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool swallow) { listener_->swallows = swallow; }

    bool contains(Vec2 worldPoint) const;
    /// A copy of the widget's look and place and of its child widgets, without callbacks.
    Ref<Widget> clone() const;

protected:
    virtual Ref<Widget> blankCopy() const { return create(); }
    /// What a subclass does with a touch that it has claimed, before `onTouch` hears of it.
    virtual void touched(TouchEvent /*event*/, const Touch& /*touch*/) {}
    /// Whether a finger is down on the widget and has not slid off it.
    bool isHeld() const { return hasFinger() && fingerInside_; }
    bool hasFinger() const;

    void onExit() override { finger_.reset(); }

private:
    bool isTouchedBy(const Touch& touch) const;
    bool claim(const Touch& touch);
    void follow(const Touch& touch);
    void letGo(const Touch& touch, bool lifted);
    void report(TouchEvent event, const Touch& touch);

    Ref<TouchListener> listener_;
    std::optional<int> finger_;
    bool fingerInside_ = false;
    bool touchEnabled_ = false;
    bool enabled_ = true;
};

} // namespace lantern
