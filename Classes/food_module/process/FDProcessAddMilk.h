// A bottle that the child drags to the spot and tips 60 degrees to the left. Keys, beside FDProcessBase's:
//     milkFile                picture  the bottle
//     milkPosition            place    where it comes to rest
//     flowFormat, begin, end  frames   the stream, drawn over the bottle
//     flowPositionOffset      point    the stream's centre, measured from toPosition
//     pourSoundFile           text     the sound file that loops while it pours
#pragma once

#include "food_module/process/FDProcessPourBase.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {

class FDProcessAddMilk : public FDProcessPourBase {
public:
    static Ref<FDProcessAddMilk> create();
    ~FDProcessAddMilk() override;

private:
    void readKeys(ProcessPlist& plist) override;
    void bringIn() override;
    Node* startFlow(Node& container) override;
    void stopSound() override;

    std::string milkFile_;
    Vec2 milkPosition_;
    FrameRange flowFrames_;
    Vec2 flowPositionOffset_;
    std::string pourSoundFile_;
};

} // namespace lantern
