// Names of numbered pictures. The formats come from asset files too, so they are never handed to printf.
#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// The format with the number in place of its first "%d"; a format without one comes back unchanged.
std::string numbered(std::string_view format, int number);

} // namespace lantern
