// Plating the fried noodles, three portions from the wok.
#pragma once

#include "dishes/common/PlatingScene.h"

namespace lantern {

class FDTakeNoodle : public PlatingScene {
public:
    static Ref<FDTakeNoodle> create() { return make<FDTakeNoodle>(); }
    FDTakeNoodle() : PlatingScene(dishes::friedNoodles) {}
    bool init() override;

private:
    void takeNoodle(int number);
};

} // namespace lantern
