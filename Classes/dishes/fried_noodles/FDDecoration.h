// The last step of the fried noodles: chopsticks and tea.
#pragma once

#include "dishes/common/TableSettingScene.h"

namespace lantern {

class FDDecoration : public TableSettingScene {
public:
    static Ref<FDDecoration> create();
    FDDecoration();
};

} // namespace lantern
