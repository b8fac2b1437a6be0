// A bowl of water that the child drags to the spot and tips 70 degrees to the left. Keys, beside FDProcessBase's:
//     bowlTopFile             picture  the bowl's back, which gives it its size
//     bowlBottomFile          picture  its front, drawn over the water; may be empty
//     bowlWaterFile           picture  the water in it, centred like the other two
//     bowlPosition            place    where the bowl comes to rest
//     flowFormat, begin, end  frames   the stream; its top-left corner hangs from the tipped bowl's top edge, 30 points
//                                      in from the left
#pragma once

#include "food_module/process/FDProcessPourBase.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {

class FDProcessAddWater : public FDProcessPourBase {
public:
    static Ref<FDProcessAddWater> create();
    ~FDProcessAddWater() override;

private:
    void readKeys(ProcessPlist& plist) override;
    void bringIn() override;
    Node* startFlow(Node& container) override;
    void stopSound() override;

    std::string bowlTopFile_;
    std::string bowlBottomFile_;
    std::string bowlWaterFile_;
    Vec2 bowlPosition_;
    FrameRange flowFrames_;
};

} // namespace lantern
