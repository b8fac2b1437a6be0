// A looping sound, by its key, that cannot outlive its owner: as a member of a step it ends with the step, even when
// the child goes home in the middle of a pour.
#pragma once

#include <string>
#include <string_view>

namespace lantern {

class LoopSound {
public:
    explicit LoopSound(std::string_view key) : key_(key) {}
    ~LoopSound() { stop(); }
    LoopSound(const LoopSound&) = delete;
    LoopSound& operator=(const LoopSound&) = delete;

    void start();
    /// Does nothing unless this object started the loop, so a step that is fading out never silences the next one.
    void stop();

private:
    std::string key_;
    bool isStarted_ = false;
};

} // namespace lantern
