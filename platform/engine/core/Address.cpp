/*
 * Hands an address to the replacement opener if one is set, and otherwise to SDL, whose failure is
 * only logged.
 */
#include "engine/core/Address.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace lantern {

namespace {

AddressOpener replacementOpener;

} // namespace

void openAddress(const std::string& address)
{
    if (address.empty())
        return;
    if (replacementOpener)
        replacementOpener(address);
    else if (SDL_OpenURL(address.c_str()) != 0)
        logWarning("cannot open {}: {}", address, SDL_GetError());
}

void setAddressOpener(AddressOpener opener)
{
    replacementOpener = std::move(opener);
}

} // namespace lantern
