// XML property lists whose top level is a dictionary.
#pragma once

#include "engine/files/Value.h"

#include <optional>
#include <string_view>

namespace lantern {

/// A file that is missing or damaged logs one error and reads as an empty map.
ValueMap readValueMap(std::string_view file);

/// Nothing if the text is damaged.
std::optional<ValueMap> parseValueMap(std::string_view xml);

} // namespace lantern
