// Stands where a phone would: it hands the window's events to the game and runs its frames at an even pace.
#pragma once

#include "desktop/Accelerometer.h"
#include "desktop/Fingers.h"
#include "engine/core/Application.h"

#include <chrono>

namespace lantern {

class Shell {
public:
    Shell(Application& application, Surface& surface);

    /// Returns when the game has ended or its window was closed.
    void run();

private:
    using Time = std::chrono::steady_clock;

    void handleEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setInBackground(bool inBackground);
    void frame();
    void sleepUntilNextFrame();

    Application& application_;
    Surface& surface_;
    Fingers fingers_;
    Accelerometer accelerometer_;
    Time::time_point frameDue_ = Time::now();
    bool inBackground_ = false;
};

} // namespace lantern
