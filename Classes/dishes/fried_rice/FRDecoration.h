// The last step of the fried rice: chopsticks and tea.
#pragma once

#include "dishes/common/TableSettingScene.h"

namespace lantern {

class FRDecoration : public TableSettingScene {
public:
    static Ref<FRDecoration> create();
    FRDecoration();
};

} // namespace lantern
