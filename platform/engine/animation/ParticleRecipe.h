// What a particle file says; docs/asset-formats.md explains each key.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

struct ParticleRecipe {
    /// Each particle draws its own value from between the two.
    struct Range {
        double lowest = 0;
        double highest = 0;
    };

    struct Burst {
        double time = 0;
        int count = 0;
        Vec2 position;
        std::optional<Color> color;
    };

    /// A missing or damaged file is reported, and gives a recipe that emits nothing.
    static ParticleRecipe read(std::string_view file);

    std::vector<std::string> pictures;
    bool additive = false;
    bool loose = false;

    double duration = 0;
    double rate = 0;
    std::vector<Burst> bursts;
    Size area;

    Range life{1, 1};
    double direction = 0;
    double spread = 0;
    Range speed;
    Vec2 gravity;
    double drag = 0;

    Range size{32, 32};
    Range rotation;
    Range spin;
    bool facesMotion = false;
    std::vector<Color> colors{colors::white};
    std::vector<double> sizeOverLife{1};
    std::vector<Color> colorOverLife{colors::white};
};

} // namespace lantern
