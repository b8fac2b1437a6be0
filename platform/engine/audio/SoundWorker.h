// Decodes sounds on a thread of its own, one after another in the order they were asked for, so that the frame that
// first plays a long line does not wait for it. Only the device's back end uses it.
//
// The worker touches nothing but the paths it is handed and the samples it makes; each result waits here until the
// caller's thread takes it.
#pragma once

#include "engine/audio/Samples.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace lantern {

class SoundWorker {
public:
    struct Decoded {
        std::string path;
        /// Nothing if the file turned out damaged.
        std::optional<Samples> samples;
    };

    SoundWorker();
    /// Lets go of the paths that are waiting and finishes the one under way.
    ~SoundWorker();
    SoundWorker(const SoundWorker&) = delete;
    SoundWorker& operator=(const SoundWorker&) = delete;

    void add(std::string path);
    /// The sounds decoded since the last call, in the order they were asked for.
    std::vector<Decoded> takeDecoded();

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<std::string> paths_;
    std::vector<Decoded> decoded_;
    std::jthread worker_;
};

} // namespace lantern
