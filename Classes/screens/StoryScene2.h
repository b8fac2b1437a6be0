// The second page of the opening story: eight pictures drop in and tell how the feast is cooked. Then the street opens.
#pragma once

#include "engine/scene/Layer.h"

#include <string_view>

namespace lantern {

class StoryScene2 : public Layer {
public:
    static Ref<StoryScene2> create();
    bool init() override;

    static constexpr std::string_view pageFile = "ui/studio/story_node2.csb";
};

} // namespace lantern
