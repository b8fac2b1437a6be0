// The game's command line.
#pragma once

#include "engine/core/Application.h"

#include <string>

namespace lantern {

struct Options {
    /// Zero for a window that fits the desktop.
    Size size;
    std::string profile;
    std::string assets;
    bool verbose = false;
    LaunchSettings launch;
};

/// Fills in the defaults. Exits after --help and --version, and with a message on a bad option or missing assets.
Options readOptions(int argc, char** argv);

} // namespace lantern
