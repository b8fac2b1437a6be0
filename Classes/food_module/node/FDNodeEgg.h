// A name kept free in the toolkit: a prop that shows nothing and has no size.
#pragma once

#include "food_module/node/FDNodeBase.h"

namespace lantern {

class FDNodeEgg : public FDNodeBase {
public:
    static Ref<FDNodeEgg> create(std::string_view file) { return make<FDNodeEgg>(file); }
    bool init(std::string_view /*file*/) { return true; }

private:
    using FDNodeBase::init;
};

} // namespace lantern
