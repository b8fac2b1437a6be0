// Makes a sticker editable. A frame round it carries a zoom button, which scales and turns it, and a delete button;
// the frame hides soon after the last touch and comes back when the sticker is touched. In multi-touch mode gestures
// take the buttons' place: one finger on the frame drags, one beside it turns, two pinch.
//
// Give it its three pictures before attaching it.
#pragma once

#include "engine/input/Listeners.h"
#include "engine/render/Sprite.h"
#include "food_module/component/FDComponentBase.h"

namespace lantern {

class FDComponentDecoration : public FDComponentBase {
public:
    static Ref<FDComponentDecoration> create();
    FDComponentDecoration();

    /// Fires when a touch brings the hidden frame back.
    Callback<> onFrameShown;
    /// Fires for the delete button, just before the sticker is removed.
    Callback<> onDeleted;

    void setFrame(std::string_view file);
    void setZoomButtonTexture(std::string_view file);
    void setDeleteButtonTexture(std::string_view file);
    /// In world space. One finger cannot drag the sticker out of it; in multi-touch mode one left outside is removed.
    void setMoveArea(const Rect& area) { moveArea_ = area; }
    void setFrameVisible(bool visible);
    /// Switches the touches only, and only once it is attached.
    void setEnabled(bool enabled) override;
    /// Attaching and detaching do these by themselves.
    void addTouchEventListener();
    void removeTouchEventListener() { touchListener_->remove(); }

    // Multi-touch mode
    virtual bool getEnableMutiTouch() const { return enableMutiTouch_; }
    virtual void setEnableMutiTouch(bool enable) { enableMutiTouch_ = enable; }
    virtual double getMaxScale() const { return maxScale_; }
    virtual void setMaxScale(double scale) { maxScale_ = scale; }
    virtual double getMinScale() const { return minScale_; }
    virtual void setMinScale(double scale) { minScale_ = scale; }
    virtual bool getIsSelect() const { return isSelect_; }
    virtual void setIsSelect(bool selected) { isSelect_ = selected; }
    /// The same, and the frame shows or hides with it.
    void setSelect(bool selected);

protected:
    void onAttach() override;
    void onDetach() override;

private:
    bool hasPictures() const;
    void placeFrame();
    void hideFrameTimer(double seconds);
    void turnWith(const Touch& touch);
    void endGesture();

    bool beginWithButtons(const Touch& touch);
    void moveWithButtons(const Touch& touch);
    void endWithButtons(const Touch& touch);

    bool beginWithFingers(const Touch& touch);
    void moveWithFingers(const Touch& touch);
    void endWithFingers(const Touch& touch);
    double pinchDistance() const { return touches_[0].location.distance(touches_[1].location); }

    Ref<Sprite> frameSprite_;
    Ref<Sprite> zoomButton_;
    Ref<Sprite> deleteButton_;
    Ref<TouchListener> touchListener_;
    Rect moveArea_;
    Timer hideTimer_;
    int hideTickCount_ = 0;
    bool isZooming_ = false;
    bool isMoving_ = false;
    /// Hidden through `setFrameVisible`, by the timer or by a touch beside the sticker.
    bool isFrameHidden_ = false;
    double startRotation_ = 0;
    double zoomRadius_ = 1;

    bool enableMutiTouch_ = false;
    bool isSelect_ = true;
    double maxScale_ = 1.8;
    double minScale_ = 0.2;
    std::vector<Touch> touches_;
    bool isRotating_ = false;
    double pinchStartDistance_ = 0;
    double pinchStartScale_ = 1;
};

} // namespace lantern
