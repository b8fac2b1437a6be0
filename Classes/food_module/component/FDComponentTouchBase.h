// The base of the components that answer touches on their owner or its descendants. It swallows what it claims.
//
// A component follows one finger at a time, the newest: a finger that lands on a prop that is already held takes the
// gesture over, and the earlier finger counts no more. So a resting palm blocks nothing, and a whole hand makes one
// gesture with one beginning and one end.
#pragma once

#include "engine/input/Listeners.h"
#include "food_module/component/FDComponentBase.h"

#include <optional>

namespace lantern {

class FDComponentTouchBase : public FDComponentBase {
public:
    FDComponentTouchBase();

    /// Asked when a gesture begins on the owner; false declines the touch.
    Callback<bool(const Touch&)> onTouchBeganFilter;

    /// The owner's position when the last gesture began.
    virtual Vec2 getTouchBeginPosition() const { return touchBeginPosition_; }
    virtual void setTouchBeginPosition(Vec2 position) { touchBeginPosition_ = position; }
    /// Attaching turns swallowing on, so call this afterwards.
    void setSwallowTouches(bool swallow) { touchListener_->swallows = swallow; }

protected:
    void onAttach() override;
    void onDetach() override;

    /// Both answer whether the touch is claimed: the first while no finger holds the owner, the second while one does.
    virtual bool onTouchBegin(const Touch& touch);
    virtual bool onTouchTakeOver(const Touch& touch);
    virtual void onTouchMove(const Touch& /*touch*/) {}
    virtual void onTouchEnd(const Touch& /*touch*/) {}
    virtual void onTouchCancel(const Touch& /*touch*/) {}

    bool isActive() const { return isEnabled() && owner(); }
    /// Whether the touch lands on the owner or a descendant while the component is active.
    bool hitsOwner(const Touch& touch) const;
    /// For good: switching the component on again does not undo it.
    void stopListening() { touchListener_->enabled = false; }

private:
    bool claim(const Touch& touch);
    bool letGo(const Touch& touch);

    Ref<TouchListener> touchListener_;
    Vec2 touchBeginPosition_;
    std::optional<int> finger_;
};

} // namespace lantern
