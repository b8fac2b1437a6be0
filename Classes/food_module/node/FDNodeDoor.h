// An oven or cupboard door that swings open on its hinge when it is tapped.
#pragma once

#include "engine/render/Sprite.h"
#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeDoor : public FDNodeBase {
public:
    /// The side of the hinge.
    enum class Direction { left = 0, right = 1, top = 2, bottom = 3 };

    static Ref<FDNodeDoor> create(std::string_view file);
    virtual bool init(std::string_view file);

    /// Shows the tap hint. Every tap then swings the door, and `done` fires when it is open.
    void readyToOpen(Direction hinge, Callback<> done);
    /// A door does not close.
    void readyToClose(const Callback<>& /*done*/) {}

private:
    using FDNodeBase::init;

    Ref<Sprite> door_;
};

} // namespace lantern
