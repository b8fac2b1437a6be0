/*
 * Reads the store address from the launch settings at the time of the call and passes it to
 * openAddress, keeping nothing itself.
 */
#include "framework/NUVInternalLibManager.h"

#include "engine/core/Address.h"
#include "engine/core/Application.h"

namespace lantern {

NUVInternalLibManager& NUVInternalLibManager::getInstance()
{
    static NUVInternalLibManager instance;
    return instance;
}

void NUVInternalLibManager::rateUs() const
{
    openAddress(launchSettings().storeAddress);
}

} // namespace lantern
