/*
 * Builds one switch over a group of nodes and a bar, sets it to paused, then flips it from the
 * component's touch callbacks.
 */
#include "dishes/common/Stirring.h"

namespace lantern {

void runWhileHeld(FDComponentMix* stir, const std::vector<Weak<Node>>& nodes, const Weak<FDNodeProgress>& bar)
{
    // Both callbacks hold their own copy. Empty weak references, such as the oil of a wok without
    // any, are skipped.
    const auto setRunning = [nodes, bar](bool running) {
        for (Node* node : nodes) {
            if (node)
                running ? node->resumeActions() : node->pauseActions();
        }
        if (bar)
            running ? bar->start() : bar->pause();
    };
    setRunning(false);
    stir->onTouchBeganFilter = [setRunning](const Touch&) {
        setRunning(true);
        return true;
    };
    stir->onMoveEnded = [setRunning](const Touch&) { setRunning(false); };
}

} // namespace lantern
