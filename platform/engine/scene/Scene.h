// The root of one screen's nodes. The director owns the running scene.
#pragma once

#include "engine/scene/Layer.h"

namespace lantern {

class Scene : public Layer {
public:
    static Ref<Scene> create();
    /// A scene whose only child is the screen.
    static Ref<Scene> showing(const Ref<Node>& screen);
};

} // namespace lantern
