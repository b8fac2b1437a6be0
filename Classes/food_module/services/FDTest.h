// The developer's scene menu: a list with a row for every screen and cooking step, which a tap opens at once. No screen
// leads here; the game starts with it when it is launched with --scene-menu.
#pragma once

#include "engine/scene/Layer.h"

#include <span>
#include <typeinfo>

namespace lantern {

class FDTest : public Layer {
public:
    struct Row {
        std::string_view label;
        Ref<Node> (*create)();
        /// Of what `create` makes.
        const std::type_info* screen;
    };

    static Ref<FDTest> create();
    bool init() override;

    /// From the top. This is the list of every screen and step of the game, which the tests walk through too.
    static std::span<const Row> rows();
};

} // namespace lantern
