// Booleans that last from one run to the next, in a property list in the writable folder. A settings file that is
// damaged reads as if nothing had been stored.
#pragma once

#include <string_view>

namespace lantern {

bool storedBool(std::string_view key, bool fallback = false);
void storeBool(std::string_view key, bool value);

} // namespace lantern
