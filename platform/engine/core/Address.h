// Opens a web address in the player's browser. Tests put an opener of their own in the browser's place.
#pragma once

#include "engine/core/Callback.h"

#include <string>

namespace lantern {

using AddressOpener = Callback<void(const std::string& address)>;

/// An empty address opens nothing.
void openAddress(const std::string& address);
/// An empty opener restores the browser.
void setAddressOpener(AddressOpener opener);

} // namespace lantern
