// The old scene is lifted by its bottom-right corner and turned to the left like the page of a book.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Transition.h"

namespace lantern {

class PageTurnTransition : public Transition {
public:
    static Ref<PageTurnTransition> create(double duration, const Ref<Scene>& nextScene);
    using Transition::Transition;

    void draw(Renderer& renderer, Scene& oldScene, double progress) override;

private:
    Ref<Texture> page_;
};

} // namespace lantern
