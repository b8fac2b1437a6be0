// The base of the processes whose ingredient appears in the dish as one picture.
#pragma once

#include "food_module/process/FDProcessBase.h"

namespace lantern {

class FDProcessAddBase : public FDProcessBase {
public:
    /// When set, it is called as the ingredient starts to fall, in place of adding the content picture.
    Callback<> onAddContent;

protected:
    /// Calls the hook, or fades the content picture in as a registered node of the scene.
    void addContent(double fadeSeconds);
};

} // namespace lantern
