// What both harnesses share: each input becomes a file among the assets of a folder of their own, and the log is
// silenced, so that a run spends its time in the reader.
#pragma once

#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lantern {

inline void putAsset(std::string_view name, const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / ("lantern-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
        files().setAssetRoot(path.string());
        setLogSink([](LogLevel /*level*/, std::string_view /*line*/) {});
        std::atexit([] { fs::remove_all(folder); });
        return path;
    }();
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace lantern
