// The content of a layout or skeleton file, as new nodes and the timelines that move them.
#pragma once

#include "engine/animation/Timeline.h"
#include "engine/scene/Node.h"

#include <map>
#include <optional>

namespace lantern {

struct PuppetFile {
    /// Nothing, after an error that names the file, when it is missing or damaged.
    static std::optional<PuppetFile> read(std::string_view file);

    Size size;
    std::vector<Ref<Node>> parts;
    std::map<std::string, Timeline, std::less<>> timelines;
};

} // namespace lantern
