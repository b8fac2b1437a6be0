// Makes a stirring tool of its owner: a drag that loops a sound while the tool is held and reports a stage each time
// enough stirring has been done. Unfinished stirring carries over from one touch to the next. A cancelled touch counts
// as a lifted finger, `onMoveEnded` included. It keeps the plain drag's name, so a node cannot carry both.
#pragma once

#include "engine/core/Timer.h"
#include "food_module/component/FDComponentTouchMove.h"

namespace lantern {

class FDComponentMix : public FDComponentTouchMove {
public:
    enum class MixType { distance = 0, time = 1 };

    static Ref<FDComponentMix> create();
    FDComponentMix();
    ~FDComponentMix() override;

    /// Fires for stage after stage, for as long as the player goes on.
    Callback<> onMixDone;

    /// The goal of one stage: the finger's travel in points, or the seconds held (counted in half seconds).
    void setMixType(MixType type, double value);
    /// Moves the owner's anchor, without moving its picture, and keeps that anchor inside the area.
    void setMixArea(Vec2 centre, Size size, Vec2 anchor);
    /// A file name, not a sound key.
    virtual const std::string& getMixSoundFile() const { return mixSoundFile_; }
    virtual void setMixSoundFile(std::string_view file) { mixSoundFile_ = file; }

    /// Kept for the scene; the component reads neither.
    virtual Rect getTriggerArea() const { return triggerArea_; }
    virtual void setTriggerArea(const Rect& area) { triggerArea_ = area; }
    virtual Vec2 getTriggerAnchorInNode() const { return triggerAnchorInNode_; }
    virtual void setTriggerAnchorInNode(Vec2 anchor) { triggerAnchorInNode_ = anchor; }

protected:
    void onDetach() override;
    bool onTouchBegin(const Touch& touch) override;
    void onTouchMove(const Touch& touch) override;
    void onTouchEnd(const Touch& touch) override;
    void onTouchCancel(const Touch& touch) override { onTouchEnd(touch); }

private:
    void timeUpdate(double seconds);
    /// Adds to the counter of the type, when that is how the stirring is counted, and reports a stage at its goal.
    void count(MixType type, double& mixed, double goal, double amount);
    void stopStirring();

    Timer timer_;
    Rect triggerArea_;
    Vec2 triggerAnchorInNode_;
    std::string mixSoundFile_ = "Liquid mixing.mp3";
    MixType mixType_ = MixType::distance;
    double mixDistanceGoal_ = 0;
    double mixTimeGoal_ = 0;
    double mixedTime_ = 0;
    double mixedDistance_ = 0;
    bool isTouching_ = false;
};

} // namespace lantern
