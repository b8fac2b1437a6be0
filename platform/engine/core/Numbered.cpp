/*
 * Only the first placeholder is replaced, by plain text search: "a%d_%d" with 7 becomes "a7_%d".
 */
#include "engine/core/Numbered.h"

namespace lantern {

std::string numbered(std::string_view format, int number)
{
    constexpr std::string_view placeholder = "%d";
    std::string name(format);
    if (const auto place = name.find(placeholder); place != std::string::npos)
        name.replace(place, placeholder.size(), std::to_string(number));
    return name;
}

} // namespace lantern
