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
    /// The turn shows the next page from its first frame, so its pictures are unpacked and handed to the driver
    /// before.
    void prepareNextPage();
    void addFestival();
    void soundFireworks();

    /// Built only for its pictures.
    Ref<Layout> nextPage_;
};

} // namespace lantern
