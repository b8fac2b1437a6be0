// The device's accelerometer where there is one, and keys that stand in for it: Left and Right tilt, Space shakes.
#pragma once

#include "engine/input/Listeners.h"

#include <SDL.h>

namespace lantern {

class Accelerometer {
public:
    Accelerometer();
    ~Accelerometer();
    Accelerometer(const Accelerometer&) = delete;
    Accelerometer& operator=(const Accelerometer&) = delete;

    /// The reading for a frame of this length.
    Acceleration read(double seconds);

private:
    Acceleration readSensor() const;

    SDL_Sensor* sensor_ = nullptr;
    double lean_ = 0;
    double jolt_;
};

} // namespace lantern
