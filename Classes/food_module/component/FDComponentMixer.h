// Watches a tool that another component drags, and reports in percent how much mixing has been done with the tool's
// working point inside an area. Progress adds up over any number of touches; at 100 the mixer is off for good.
#pragma once

#include "engine/core/Timer.h"
#include "engine/input/Listeners.h"
#include "food_module/component/FDComponentBase.h"

namespace lantern {

class FDComponentMixer : public FDComponentBase {
public:
    enum class MixerType { path = 0, time = 1 };

    static constexpr const char* componentName = "16FDComponentMixer";

    static Ref<FDComponentMixer> create();
    FDComponentMixer();

    /// Nothing is computed while this is unset.
    Callback<void(double percent)> onMixPercent;
    /// Fires for a cancelled touch too.
    Callback<> onMixTouchEnded;

    virtual MixerType getMixerType() const { return mixerType_; }
    virtual void setMixerType(MixerType type) { mixerType_ = type; }
    /// The points of path, or the seconds, that make 100 percent.
    virtual double getMixDoneLength() const { return mixDoneLength_; }
    virtual void setMixDoneLength(double length) { mixDoneLength_ = length; }
    /// The working point, measured from the owner's anchor.
    virtual Vec2 getEffectLocalPosition() const { return effectLocalPosition_; }
    virtual void setEffectLocalPosition(Vec2 point) { effectLocalPosition_ = point; }
    /// In world space; the visible area until it is set.
    void setEffectiveArea(const Rect& area) { effectiveArea_ = area; }
    virtual double getMixPercent() const { return mixPercent_; }

    /// It can only be switched off.
    void setEnabled(bool enabled) override;
    bool isOwnerInEffectArea() const;

protected:
    void onAttach() override;
    void onDetach() override;

private:
    static bool isTouchInRecursionChildren(const Node* node, const Touch& touch);
    bool beginTouch(const Touch& touch);
    void followOwner();
    void endTouch();
    void timerSchedule(double seconds);
    void computeCompleteAndCallback();

    Ref<TouchListener> touchListener_;
    Timer timer_;
    MixerType mixerType_ = MixerType::path;
    double mixDoneLength_ = 5000;
    Vec2 effectLocalPosition_;
    Rect effectiveArea_;
    double movedLength_ = 0;
    double mixedTime_ = 0;
    double mixPercent_ = 0;
    Vec2 lastPosition_;
};

} // namespace lantern
