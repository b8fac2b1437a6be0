// A spoon slides in from the left, and as the child stirs with it the mixture cross-fades through numbered pictures.
// At the last one the spoon leaves to the right; the mixture stays. Its plist has none of the base's keys, only these:
//     spoonFile      picture  the spoon
//     spoonPosition  place    where it comes to rest
//     mixFileFormat  format   the mixture's pictures, numbered from `begin` up to `end`
//     mixPosition    place    where the mixture stands
//     needRotate     flag     whether the mixture turns while it is stirred
#pragma once

#include "food_module/process/FDProcessBase.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {

class FDComponentMix;

class FDProcessSpoonMix : public FDProcessBase {
public:
    static Ref<FDProcessSpoonMix> create();
    ~FDProcessSpoonMix() override;

    /// Fires at every touch that starts stirring.
    Callback<> onAddContent;

    /// When set before `doProcess`, it takes the place of the plist's format.
    virtual const std::string& getMixFileFormat() const { return mixFileFormat_; }
    virtual void setMixFileFormat(std::string format) { mixFileFormat_ = std::move(format); }

protected:
    void readCommonKeys(ProcessPlist& /*plist*/) override {}
    void readKeys(ProcessPlist& plist) override;
    void bringIn() override;

private:
    void awaitStirring();
    void setStirring(bool stirring);
    void showNextPicture();
    void finish();

    std::string mixFileFormat_;
    std::string spoonFile_;
    Vec2 spoonPosition_;
    FrameRange pictures_;
    Vec2 mixPosition_;
    bool needRotate_ = false;
    int currentFrame_ = 0;
    Ref<Sprite> spoon_;
    Ref<Sprite> mixSprite_;
    Weak<FDComponentMix> mix_;
};

} // namespace lantern
