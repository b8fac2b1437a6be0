/*
 * Answers two texts fixed at compile time by macros.
 */
#include "engine/core/Build.h"

namespace lantern {

std::string_view programVersion()
{
    return LANTERN_VERSION;
}

std::string_view builtAssetsFolder()
{
    return LANTERN_ASSETS;
}

} // namespace lantern
