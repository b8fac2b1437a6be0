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
    void setMixType(MixType type, double goal);
    /// Moves the owner's anchor, without moving its picture, and keeps that anchor inside the area.
    void setMixArea(Vec2 centre, Size size, Vec2 anchor);
    /// A file name, not a sound key.
    const std::string& getMixSoundFile() const { return mixSoundFile_; }
    void setMixSoundFile(std::string file) { mixSoundFile_ = std::move(file); }

    /// Kept for the scene; the component reads neither.
    Rect getTriggerArea() const { return triggerArea_; }
    void setTriggerArea(const Rect& area) { triggerArea_ = area; }
    Vec2 getTriggerAnchorInNode() const { return triggerAnchorInNode_; }
    void setTriggerAnchorInNode(Vec2 anchor) { triggerAnchorInNode_ = anchor; }

protected:
    void onDetach() override;
    bool onTouchBegin(const Touch& touch) override;
    void onTouchMove(const Touch& touch) override;
    void onTouchEnd(const Touch& touch) override;
    void onTouchCancel(const Touch& touch) override { onTouchEnd(touch); }

private:
    void timeUpdate(double seconds);
    void count(MixType type, double amount);
    void stopStirring();

    Timer timer_;
    Rect triggerArea_;
    Vec2 triggerAnchorInNode_;
    std::string mixSoundFile_ = "Liquid mixing.mp3";
    MixType mixType_ = MixType::distance;
    double goal_ = 0;
    double mixed_ = 0;
    bool isTouching_ = false;
};

} // namespace lantern
