// A figure of jointed pictures from an ".ExportJson" file:
//
//     auto* customer = add(Skeleton::create("res/npc_mosk/npc1/npc1.ExportJson"));
//     customer->play("take", Repeat::forever);
//     customer->bone("Layer1")->setDisplay(plate);
//
// Its content is the box around its pictures at rest, and its anchor is set so that its position is the figure's
// origin.
#pragma once

#include "engine/animation/Bone.h"
#include "engine/animation/Puppet.h"

namespace lantern {

class Skeleton : public Puppet {
public:
    static Ref<Skeleton> create(std::string_view file) { return make<Skeleton>(file); }
    explicit Skeleton(std::string_view file) : Puppet(file, Extent::measured) {}

    /// Never null.
    Bone* bone(std::string_view name) { return part<Bone>(name); }
};

} // namespace lantern
