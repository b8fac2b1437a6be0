// The first page of the opening story: festival night on Lantern Street. It turns to the second page by itself.
#pragma once

#include "engine/animation/Layout.h"
#include "engine/scene/Layer.h"

namespace lantern {

class StoryScene : public Layer {
public:
    static Ref<StoryScene> create();
    bool init() override;

private:
    void addFestival();
    void soundFireworks();

    /// Built only so that its pictures are unpacked before the turn, which shows the next page from its first frame.
    Ref<Layout> nextPage_;
};

} // namespace lantern
