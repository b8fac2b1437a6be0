// A bowl: a back picture, a front picture and named contents between them. Its position is the centre of its pictures,
// and the contents are placed from there.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeBowl : public FDNodeBase {
public:
    /// Either picture may be left out with an empty name. The back picture gives the bowl its size.
    static Ref<FDNodeBowl> create(std::string_view backFile, std::string_view frontFile);
    bool init(std::string_view backFile, std::string_view frontFile);

    /// Both replace an earlier content of that name, unless the name is empty. Contents lie at z 1 to 999.
    Sprite* addContent(std::string_view file, std::string_view name, int z, Vec2 position = {});
    void addContent(const Ref<Node>& content, std::string_view name, int z, Vec2 position = {});
    /// Shows or hides a content by its opacity. Without such a content `done` is not called.
    void setContentVisible(std::string_view name, bool visible, bool animated, const Callback<>& done = {});
    /// Shows or hides the two pictures and leaves the contents.
    void setBowlVisible(bool visible);

    virtual double getAnimationDuration() const { return animationDuration_; }
    virtual void setAnimationDuration(double seconds) { animationDuration_ = seconds; }

private:
    using FDNodeBase::init;

    double animationDuration_ = 0.3;
    Ref<Sprite> bowlSprite_;
    Ref<Sprite> frontSprite_;
};

} // namespace lantern
