// A block of butter that the child drags to the spot and taps. Each tap drops a piece (contentFile) 300 points from
// the block's centre and shows the next worn picture; the tap after the last picture uses the block up. Keys, beside
// FDProcessBase's:
//     butterFile              picture  the whole block
//     butterPosition          place    where it comes to rest
//     fileFormat, begin, end  frames   the block wearing down. With begin 0 there are none and it shrinks instead
#pragma once

#include "food_module/process/FDProcessBase.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {

class FDProcessAddButter : public FDProcessBase {
public:
    static Ref<FDProcessAddButter> create();

    /// Receives each piece as it lands, still a child of the block, and takes it over. When unset, the piece becomes
    /// a registered node of the scene at contentPosition.
    Callback<void(Sprite*)> onAddContent;

private:
    void readKeys(ProcessPlist& plist) override;
    void bringIn() override;
    void awaitTaps();
    void knock();
    void dropPiece();
    void land(Sprite* piece);
    void wearDown();
    void useUp();

    std::string butterFile_;
    Vec2 butterPosition_;
    FrameRange wornFrames_;
    int currentFrame_ = 0;
    Weak<Sprite> block_;
};

} // namespace lantern
