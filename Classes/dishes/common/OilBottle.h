// The first stage at the wok: the child drags the bottle over it and pours the oil, which starts to bubble.
#pragma once

#include "dishes/common/LoopSound.h"
#include "dishes/common/Wok.h"

namespace lantern {

class FDNodeBowl;

class OilBottle {
public:
    struct SoundKeys {
        std::string_view entry;
        std::string_view pourLoop;
        std::string_view praise;
    };

    OilBottle(Wok& wok, const SoundKeys& keys) : wok_(wok), keys_(keys), pouring_(keys.pourLoop) {}

    /// `done` fires when the bottle has left again.
    void bringIn(Callback<> done);

private:
    void awaitPour();
    void pour();
    void finishPour();

    Wok& wok_;
    SoundKeys keys_;
    LoopSound pouring_;
    Callback<> done_;
    Weak<FDNodeBowl> bottle_;
    Weak<Node> flow_;
};

} // namespace lantern
