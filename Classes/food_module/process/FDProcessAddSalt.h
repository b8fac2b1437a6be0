// A shaker that the child drags to the spot, where it sinks 50 points, turns 120 degrees to the left and shakes twice
// by itself. Keys, beside FDProcessBase's:
//     saltFile      picture    the shaker
//     saltPosition  place      where it comes to rest
//     particleFile  particles  the salt, from 20 points inside the shaker's upper right corner. It is never removed,
//                              so give it a duration; the shaking lasts 1.4 s
#pragma once

#include "food_module/process/FDProcessAddBase.h"

namespace lantern {

class FDProcessAddSalt : public FDProcessAddBase {
public:
    static Ref<FDProcessAddSalt> create();
    ~FDProcessAddSalt() override;

private:
    void readKeys(ProcessPlist& plist) override;
    void bringIn() override;
    void shake();
    void sprinkle();
    void finishShaking();

    std::string saltFile_;
    Vec2 saltPosition_;
    std::string particleFile_;
    Weak<Sprite> shaker_;
};

} // namespace lantern
