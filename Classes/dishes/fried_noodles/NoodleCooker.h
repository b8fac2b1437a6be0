// The stove with the noodle pot on it, as it stands in the first two noodle steps. It starts cold and empty.
#pragma once

#include "engine/animation/Layout.h"

namespace lantern {

class NoodleCooker : public Layout {
public:
    static Ref<NoodleCooker> create() { return make<NoodleCooker>(); }
    NoodleCooker() : Layout("ui/studio/noodle_cooker.csb") {}

    void lightFire();
    void boil();
    void startSteam();
    /// Also keeps steam that starts later from being seen.
    void hideSteam();
};

} // namespace lantern
