// How one scene gives way to the next. Both scenes run while it lasts; the director owns it and keeps its time.
#pragma once

#include "engine/scene/Scene.h"

namespace lantern {

class Transition : public Object {
public:
    Transition(double duration, Ref<Scene> nextScene) : duration_(duration), nextScene_(std::move(nextScene)) {}

    double duration() const { return duration_; }
    const Ref<Scene>& nextScene() const { return nextScene_; }

    /// Draws the two scenes as they look at this fraction of the duration.
    virtual void draw(Renderer& renderer, Scene& oldScene, double progress) = 0;
    /// Runs when the time is up, just before the old scene is destroyed.
    virtual void onExit() {}

private:
    double duration_;
    Ref<Scene> nextScene_;
};

} // namespace lantern
