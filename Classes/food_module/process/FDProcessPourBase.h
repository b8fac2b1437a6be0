// The base of the processes whose container is dragged to the spot and tipped there by a tilt or a tap.
#pragma once

#include "food_module/process/FDProcessAddBase.h"

namespace lantern {

class FDProcessPourBase : public FDProcessAddBase {
protected:
    void awaitPour(Node* container, double angle);

    /// Starts the sound and adds the stream to the scene; the stream is removed when the pour time is up.
    virtual Node* startFlow(Node& container) = 0;
    virtual void stopSound() = 0;

private:
    double beginPour(Node& container);
    void removeFlow();
    void finishPour(Node* container);

    Weak<Node> flow_;
};

} // namespace lantern
