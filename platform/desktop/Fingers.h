// Turns the mouse and a touch screen into the game's fingers.
#pragma once

#include "engine/core/Surface.h"
#include "engine/input/Input.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace lantern {

class Fingers {
public:
    explicit Fingers(const Surface& surface) : surface_(surface) {}

    /// Passes over the events that are not about a finger.
    void handle(const SDL_Event& event);

private:
    void handleMouse(FingerPhase phase, int x, int y) const;
    void handleTouch(FingerPhase phase, const SDL_TouchFingerEvent& touch);

    const Surface& surface_;
    /// The system's ids of the fingers on the screen; a finger's number follows from its place here.
    std::vector<std::optional<SDL_FingerID>> touching_;
};

} // namespace lantern
