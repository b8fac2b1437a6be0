// Plating the fried noodles, three portions from the wok.
#pragma once

#include "dishes/common/PlatingScene.h"

namespace lantern {

class FDTakeNoodle : public PlatingScene {
public:
    static Ref<FDTakeNoodle> create() { return make<FDTakeNoodle>(); }
    bool init() override;
};

} // namespace lantern
