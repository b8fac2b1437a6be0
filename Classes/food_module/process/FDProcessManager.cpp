/*
 * Creates the single instance on the first call and returns that same one afterwards.
 */
#include "food_module/process/FDProcessManager.h"

namespace lantern {

FDProcessManager& FDProcessManager::getInstance()
{
    static FDProcessManager instance;
    return instance;
}

} // namespace lantern
