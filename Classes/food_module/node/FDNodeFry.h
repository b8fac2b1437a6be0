// Something to fry. The child drags it into the pan, where it cross-fades through numbered pictures over the frying
// time, and may then drag it on into a dish or the trash; frying pauses while it is held. Targets are in world space.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDComponentTouchMoveToPosition;

class FDNodeFry : public FDNodeBase {
public:
    static Ref<FDNodeFry> create(std::string_view file);
    bool init(std::string_view file);

    Callback<> onFryResume;
    Callback<> onFryPause;
    /// Fires when the frying time is up and the last picture but one shows.
    Callback<> onFryDone;
    /// Fires one step later, with the last picture; frying then stops for good.
    Callback<> onFryOver;

    virtual double getFryTime() const { return fryTime_; }
    virtual void setFryTime(double seconds) { fryTime_ = seconds; }
    /// Loops behind the food while it fries.
    void setFryAnimate(Action frames);

    /// Frying starts when it is dropped near the point, or inside the area. The pictures are `begin` to `end`.
    void startDragToFry(std::string format, int begin, int end, Vec2 target, Callback<> done);
    void startDragToFry(std::string format, int begin, int end, const Rect& area);
    /// After a drop that misses, frying goes on with the first and stays paused with the second.
    void startDragToContainer(Vec2 target, Callback<> done);
    void startDragToTrash(Vec2 target, Callback<> done);

    void pauseFry();
    void resumeFry();

private:
    using FDNodeBase::init;

    void prepare(std::string format, int begin, int end);
    FDComponentTouchMoveToPosition* dragOutTo(Vec2 target, Callback<> done);
    void setFrying(bool frying);
    void showAnimation(bool shown);
    void fryTimer(double seconds);
    void finishStep(int picture);

    Ref<Sprite> food_;
    Ref<Sprite> animation_;
    double fryTime_ = 5;
    std::string format_;
    int nextPicture_ = 0;
    int lastPicture_ = 0;
    bool isFrying_ = false;
    double elapsed_ = 0;
    double stepDuration_ = 0;
    int stepCount_ = 1;
    Timer timer_;
};

} // namespace lantern
