// What the build knew when it made this program.
#pragma once

#include <string_view>

namespace lantern {

std::string_view programVersion();
/// The folder into which the build wrote the assets.
std::string_view builtAssetsFolder();

} // namespace lantern
