// The place for what the processes of different scenes may come to share. It holds nothing yet.
#pragma once

#include "engine/core/Ref.h"

namespace lantern {

class FDProcessManager : public Object {
public:
    static FDProcessManager& getInstance();
};

} // namespace lantern
