// A clean world for one test or one playtest: an off-screen picture, a seeded generator, a throw-away profile and
// silent audio. It records the log, the sounds and the opened addresses, and puts the engine back as it found it.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lantern {

class Sandbox {
public:
    /// A process has one surface, which the first sandbox opens at this size.
    explicit Sandbox(Size surfaceSize, std::uint64_t seed = 1);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// An empty folder that goes with the sandbox; the profile lies in it. Ends in a slash.
    const std::string& folder() const { return folder_; }

    /// Hears each line as it is logged.
    LogSink onLog;
    /// Every line, of whatever level, and the errors alone.
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::vector<PlayedSound> sounds;
    std::vector<std::string> openedAddresses;

    /// For a program that exits without unwinding.
    void removeFolder() const;

private:
    void record(LogLevel level, std::string_view line);

    std::string folder_;
    LogSink outerSink_;
};

} // namespace lantern
