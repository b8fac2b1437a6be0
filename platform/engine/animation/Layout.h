// A prop or window put together in a ".csb" file from sprites, buttons and plain nodes, which are found by name:
//
//     auto* window = add(Layout::create("ui/studio/noodle_rotater.csb"));
//     window->part<Sprite>("rotater")->attach(knob);
//     window->play("guide", Repeat::forever);
//
// An animation changes only the properties that it has keys for, so the game may move the other parts meanwhile.
#pragma once

#include "engine/animation/Puppet.h"

namespace lantern {

class Layout : public Puppet {
public:
    static Ref<Layout> create(std::string_view file) { return make<Layout>(file); }
    explicit Layout(std::string_view file) : Puppet(file, Extent::authored) {}
};

} // namespace lantern
