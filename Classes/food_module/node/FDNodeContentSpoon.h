// A spoon that carries a picture of its load. The player drags it onto a source, where it scoops, or onto a target,
// where it tips the load out. Each gesture is prepared by one call, and the next may be prepared from the callback
// that ends it. The scene loads the spoon, plays the sounds and counts the spoonfuls.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeContentSpoon : public FDNodeBase {
public:
    static Ref<FDNodeContentSpoon> create(std::string_view spoonFile);
    bool init(std::string_view spoonFile);

    /// Fires when the spoon is picked up, for either gesture.
    Callback<> onDragBegan;
    Callback<> onScoopBegan;
    Callback<> onScoopFinished;
    /// In this order: the spoon has tipped; the pour duration is over; the spoon is level again.
    Callback<> onPourBegan;
    Callback<> onPourTimeUp;
    Callback<> onPourFinished;

    /// Replaces the load, placed from the spoon picture's centre. An empty name empties the spoon and answers null.
    Sprite* setContent(std::string_view file, Vec2 position);
    void setContent(const Ref<Sprite>& content);
    void removeContent();
    Sprite* getContent() const { return content_; }
    /// How far the load slides while it fades. Once an offset has been given the load slides, even by a later zero.
    void setMoveContentOffset(Vec2 offset);

    /// The targets are in world space.
    void readyToScoop(Vec2 target);
    void readyToPour(Vec2 target);
    /// Returns to where the spoon stood when the last pour was prepared.
    void backToOriginalPosition(const Callback<>& done = {});

    virtual double getRotateAngel() const { return rotateAngel_; }
    virtual void setRotateAngel(double degrees) { rotateAngel_ = degrees; }
    virtual double getPourDuration() const { return pourDuration_; }
    virtual void setPourDuration(double seconds) { pourDuration_ = seconds; }

private:
    using FDNodeBase::init;

    void awaitDragTo(Vec2 target, Callback<> onArrived);
    void endDrag();
    void scoop();
    void pour();
    void spillContent();

    double rotateAngel_ = -30;
    double pourDuration_ = 0;
    Ref<Sprite> spoonSprite_;
    Ref<Sprite> content_;
    Vec2 originalPosition_;
    bool moveContent_ = false;
    Vec2 moveContentOffset_;
};

} // namespace lantern
