// A grinder that the child drags to the spot, where it grinds by itself. Keys, beside FDProcessBase's:
//     pepperFile            picture    the grinder's body
//     pepperHandleFile      picture    its handle, which flips left and right about its anchor
//     pepperHandlePosition  point      the handle's place, from the body's lower left corner
//     pepperHandleAnchor    point      the handle's anchor, 0 to 1
//     pepperPosition        place      where the grinder comes to rest
//     particleFile          particles  the pepper, which falls from the middle of the body's lower edge
#pragma once

#include "food_module/process/FDProcessAddBase.h"

namespace lantern {

class FDProcessAddPepper : public FDProcessAddBase {
public:
    static Ref<FDProcessAddPepper> create();
    ~FDProcessAddPepper() override;

private:
    void readKeys(ProcessPlist& plist) override;
    void bringIn() override;
    void grind();
    void finishGrinding(Node& pepper);

    std::string pepperFile_;
    std::string handleFile_;
    Vec2 handlePosition_;
    Vec2 handleAnchor_;
    Vec2 pepperPosition_;
    std::string particleFile_;
    Weak<Sprite> grinder_;
    Weak<Sprite> handle_;
};

} // namespace lantern
