#include "desktop/Accelerometer.h"

#include <algorithm>
#include <array>

namespace lantern {
namespace {

/// In g a second: a key leans the device gradually, as hands would, so that a bottle is seen to tip.
constexpr double leaningSpeed = 1.5;
constexpr double shakeStrength = 2.5;
constexpr Acceleration lyingFlat{0, 0, -1};

SDL_Sensor* openFirstAccelerometer()
{
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0)
        return nullptr;
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL)
            return SDL_SensorOpen(index);
    }
    return nullptr;
}

} // namespace

Accelerometer::Accelerometer() : sensor_(openFirstAccelerometer()), jolt_(shakeStrength) {}

Accelerometer::~Accelerometer()
{
    if (sensor_)
        SDL_SensorClose(sensor_);
}

Acceleration Accelerometer::read(double seconds)
{
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    const double wantedLean = held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT];
    lean_ += std::clamp(wantedLean - lean_, -leaningSpeed * seconds, leaningSpeed * seconds);

    Acceleration reading = readSensor();
    reading.x += lean_;
    if (held[SDL_SCANCODE_SPACE]) {
        jolt_ = -jolt_;
        reading.y = jolt_;
    }
    return reading;
}

Acceleration Accelerometer::readSensor() const
{
    std::array<float, 3> force{};
    if (!sensor_ || SDL_SensorGetData(sensor_, force.data(), static_cast<int>(force.size())) != 0)
        return lyingFlat;
    // The sensor gives the force that holds the device up; the game wants the pull, in g.
    const double toPull = -1.0 / SDL_STANDARD_GRAVITY;
    return {force[0] * toPull, force[1] * toPull, force[2] * toPull};
}

} // namespace lantern
