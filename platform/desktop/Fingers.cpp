#include "desktop/Fingers.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr int mouseFinger = 0;
constexpr int firstScreenFinger = 1;

bool isRealLeftButton(const SDL_MouseButtonEvent& button)
{
    // A touch screen also poses as a mouse.
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

} // namespace

void Fingers::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (isRealLeftButton(event.button))
            handleMouse(event.button.state == SDL_PRESSED ? Phase::down : Phase::up, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            handleMouse(Phase::moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        handleTouch(Phase::down, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        handleTouch(Phase::moved, event.tfinger);
        break;
    case SDL_FINGERUP:
        handleTouch(Phase::up, event.tfinger);
        break;
    default:
        break;
    }
}

void Fingers::handleMouse(Phase phase, int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(surface_.window(), &width, &height);
    report(phase, mouseFinger, {(x + 0.5) / std::max(width, 1), (y + 0.5) / std::max(height, 1)});
}

void Fingers::handleTouch(Phase phase, const SDL_TouchFingerEvent& touch)
{
    // A touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    auto place = std::find(touching_.begin(), touching_.end(), touch.fingerId);
    if (place == touching_.end())
        place = std::find(touching_.begin(), touching_.end(), std::nullopt);
    if (place == touching_.end())
        place = touching_.emplace(place);
    *place = phase == Phase::up ? std::nullopt : std::optional(touch.fingerId);
    report(phase, firstScreenFinger + static_cast<int>(place - touching_.begin()), {touch.x, touch.y});
}

void Fingers::report(Phase phase, int finger, Vec2 windowFractions) const
{
    // A finger cannot leave a phone's screen, so one that is dragged out of the frame stays at its edge.
    const Vec2 fractions = surface_.toFrameFractions(windowFractions);
    const Vec2 inFrame{std::clamp(fractions.x, 0.0, 1.0), std::clamp(fractions.y, 0.0, 1.0)};
    const Vec2 location = director().visibleSize().at(inFrame);
    if (phase == Phase::moved)
        input().touchMoved(finger, location);
    else if (phase == Phase::up)
        input().touchEnded(finger, location);
    else if (inFrame == fractions)
        input().touchBegan(finger, location);
}

} // namespace lantern
