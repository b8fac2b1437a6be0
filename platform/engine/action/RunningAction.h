// An action on its way. Its node owns it; the director advances it once a frame.
#pragma once

#include "engine/action/Action.h"
#include "engine/core/Ref.h"

namespace lantern {

class RunningAction : public Object {
public:
    RunningAction(Node& node, Action action);

    ActionId id() const { return id_; }
    bool isOver() const { return performance_.stopped; }
    void stop() { performance_.stopped = true; }
    /// Does nothing while the node is paused or outside the running scene.
    void advance(double seconds);

private:
    ActionId id_;
    Performance performance_;
    Action action_;
    double elapsed_ = 0;
    bool started_ = false;
};

} // namespace lantern
