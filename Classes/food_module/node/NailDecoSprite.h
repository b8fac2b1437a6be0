// A sticker that one finger moves and two fingers scale and turn. While it is held it shows a faint copy of itself
// over everything else, and no other sticker can be picked up. It takes no touches until `setTouchEnable` allows it.
#pragma once

#include "engine/input/Listeners.h"
#include "engine/render/Sprite.h"

namespace lantern {

class NailDecoSprite : public Sprite {
public:
    /// Null when the picture is missing.
    static Ref<NailDecoSprite> create(std::string_view file);
    virtual bool init(std::string_view file);

    /// Whether any sticker is held.
    static bool isHasDecoSelect();

    virtual void setTouchEnable(bool enable);
    virtual double getMinScale() const { return minScale_; }
    virtual void setMinScale(double scale) { minScale_ = scale; }
    virtual double getMaxScale() const { return maxScale_; }
    virtual void setMaxScale(double scale) { maxScale_ = scale; }
    /// The sound file played when it is picked up.
    void setTouchBeginEffct(std::string file) { touchBeginSound_ = std::move(file); }
    /// Only stored.
    void setactiveRect(const Rect& area) { activeRect_ = area; }

    /// Puts the anchor under this point of the world without moving the picture.
    void achorMagic(Vec2 point);
    /// In the world, as if it were not turned.
    Rect getViewRect() const;

protected:
    void onExit() override { letGo(); }

private:
    using Sprite::init;

    void initData(std::string_view file);
    virtual bool touchBegan(const Touch& touch);
    void pickUp(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchcancel(const Touch& touch) { touchEnded(touch); }
    void letGo();
    Vec2 span() const { return touches_[1].location - touches_[0].location; }

    Ref<Sprite> highlight_;
    std::vector<Touch> touches_;
    double minScale_ = 0.3;
    double maxScale_ = 1.2;
    Vec2 pinchStartSpan_;
    double pinchStartScale_ = 1;
    double pinchStartRotation_ = 0;
    Rect activeRect_;
    std::string touchBeginSound_;
};

} // namespace lantern
