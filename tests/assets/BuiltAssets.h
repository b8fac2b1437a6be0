// Lists of the files that the build has made.
#pragma once

#include "engine/core/Build.h"

#include <filesystem>
#include <set>
#include <string>

namespace lantern {

/// The names of the assets that end in one of the extensions.
inline std::set<std::string> builtAssets(const std::set<std::string>& extensions)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(builtAssetsFolder())) {
        if (extensions.contains(entry.path().extension()))
            names.insert(entry.path().lexically_relative(builtAssetsFolder()));
    }
    return names;
}

} // namespace lantern
