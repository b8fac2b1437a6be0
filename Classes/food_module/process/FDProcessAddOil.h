// A bottle that the child drags to the spot and taps; it then tips 70 degrees to the left and pours a stream or drips.
// Keys, beside FDProcessBase's:
//     oilFile        picture  the bottle
//     oilPosition    place    where it comes to rest
//     flowFile       picture  the stream; its top-right corner hangs from the tipped bottle's top edge, 20 points in
//                             from the left. Empty selects drops
//     dropFile       picture  one drop, which falls from the middle of that edge; may be empty beside a stream
//     pourSoundFIle  text     (spelled so) the sound file that loops while it pours
#pragma once

#include "food_module/process/FDProcessAddBase.h"

namespace lantern {

class FDProcessAddOil : public FDProcessAddBase {
public:
    static Ref<FDProcessAddOil> create();
    ~FDProcessAddOil() override;

private:
    void readKeys(ProcessPlist& plist) override;
    void bringIn() override;
    void settle();
    void awaitTap();
    void pour();
    void startFlow();
    void stopFlow();

    std::string oilFile_;
    Vec2 oilPosition_;
    std::string dropFile_;
    std::string flowFile_;
    std::string pourSoundFile_;
    Weak<Sprite> bottle_;
    Weak<Node> flow_;
};

} // namespace lantern
