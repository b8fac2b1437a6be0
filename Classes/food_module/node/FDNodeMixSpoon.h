// A spoon that the child drags round in a bowl. As the path stirred inside the mixing area grows, the bowl's content,
// a sprite that stays the caller's, cross-fades through numbered pictures and may wobble and turn.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeMixSpoon : public FDNodeBase {
public:
    static Ref<FDNodeMixSpoon> create(std::string_view file);
    bool init(std::string_view file);
    ~FDNodeMixSpoon() override;

    Callback<void(double percent)> onMixProgress;
    /// Set it before `startMix`.
    Callback<> onMixReleased;

    /// The path, in points, that makes 100 percent.
    virtual double getMixLenght() const { return mixLength_; }
    virtual void setMixLenght(double length) { mixLength_ = length; }
    /// Only stored: `startMix` says whether the content turns.
    virtual bool getEnableRotate() const { return enableRotate_; }
    virtual void setEnableRotate(bool enable) { enableRotate_ = enable; }
    /// From the centre of the picture. The stirring animation shows while this point is in the mixing area.
    virtual Vec2 getSpoonCenter() const { return spoonCenter_; }
    virtual void setSpoonCenter(Vec2 point) { spoonCenter_ = point; }
    /// Whether the content wobbles while the spoon is held.
    virtual bool getEnableAnimation() const { return enableAnimation_; }
    virtual void setEnableAnimation(bool enable) { enableAnimation_ = enable; }
    void setMixAnimate(std::string_view format, int from, int to);

    /// Once for each spoon. The area is in world space; the pictures are `begin` to `end`.
    void startMix(const Rect& area, Sprite* content, std::string format, int begin, int end, bool rotate);
    /// Ends the reports of progress, and nothing else.
    void stopMix() { onMixProgress = nullptr; }

private:
    using FDNodeBase::init;

    void takeUp();
    void stirIn(const Rect& area);
    void putDown();
    void showAnimation(bool shown);
    void showProgress(double percent, bool rotate);

    Ref<Sprite> spoon_;
    Ref<Sprite> animation_;
    Weak<Sprite> content_;
    ActionId wobble_ = 0;
    double mixLength_ = 10000;
    bool enableRotate_ = false;
    Vec2 spoonCenter_{-105, -45};
    bool enableAnimation_ = false;
    std::string format_;
    int firstPicture_ = 0;
    int pictureCount_ = 0;
    int picturesShown_ = 0;
};

/// A name kept free in the toolkit; it does nothing.
inline void setMixContent(std::string_view /*file*/, int /*number*/) {}

} // namespace lantern
