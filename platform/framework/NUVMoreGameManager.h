// The more-games view: a small card over the running scene that offers nothing to buy or install. Any tap closes it,
// and so does the back key. There is at most one.
#pragma once

#include "engine/scene/Node.h"

namespace lantern {

class NUVMoreGameManager {
public:
    enum class Animation { none = 0, pop = 2 };

    static NUVMoreGameManager& getInstance();

    void show(Animation animation);
    bool isShowing() const { return view_ && view_->isRunning(); }

    Callback<> onShown;
    /// Also fires when the view goes with its scene.
    Callback<> onClosed;

private:
    Weak<Node> view_;
};

} // namespace lantern
