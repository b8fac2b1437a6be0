// Plating the sweet and sour chicken, three portions from the wok.
#pragma once

#include "dishes/common/PlatingScene.h"

namespace lantern {

class SCTakeChicken : public PlatingScene {
public:
    static Ref<SCTakeChicken> create() { return make<SCTakeChicken>(); }
    SCTakeChicken() : PlatingScene(dishes::sweetAndSourChicken) {}
    bool init() override;

private:
    void takeChicken(int number);
};

} // namespace lantern
