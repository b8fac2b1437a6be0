// The decoration bar as every dish has it: along the bottom edge, with the category buttons as tabs behind it.
#pragma once

#include "food_module/layer/FDDecorationBaseScene.h"

namespace lantern {

/// The step adds its categories next. Their row is indented by this much.
inline void beginBottomBar(FDDecorationBaseScene& step, double indent)
{
    step.setDisplayPosition(FDDecorationBaseScene::DISPLAY_POSITION::bottom);
    step.setDecorationScrollFixSize({-120, 0});
    step.setDecorationBarOffset({0, 100});
    step.setDecorationBarHeightOrWidth(182);
    step.beginDecorationGroup();
    step.setCategoryGroupIconOffset({indent, -35});
}

} // namespace lantern
