// The last step of the sweet and sour chicken: chopsticks and tea.
#pragma once

#include "dishes/common/TableSettingScene.h"

namespace lantern {

class SCDecoration : public TableSettingScene {
public:
    static Ref<SCDecoration> create();
    SCDecoration();
};

} // namespace lantern
