// The first page of the opening story: festival night on Lantern Street. It turns to the second page by itself.
#pragma once

#include "engine/scene/Layer.h"

namespace lantern {

class StoryScene : public Layer {
public:
    static Ref<StoryScene> create();
    bool init() override;

private:
    void addFestival();
    void soundFireworks();
};

} // namespace lantern
