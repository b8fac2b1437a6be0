// Plating the fried rice, three portions from the wok.
#pragma once

#include "dishes/common/PlatingScene.h"

namespace lantern {

class FRTakeRice : public PlatingScene {
public:
    static Ref<FRTakeRice> create() { return make<FRTakeRice>(); }
    FRTakeRice() : PlatingScene(dishes::friedRice) {}
    bool init() override;

private:
    void takeRice(int number);
};

} // namespace lantern
