/*
 * Turns SDL mouse and touch events into calls of touchInWindow, each with a place given as
 * fractions of the window. The mouse has finger 0 to itself, and screen fingers are numbered from
 * 1 by their slot in touching_. That list lasts from event to event, so a finger keeps its number
 * from down to up.
 */
#include "desktop/Fingers.h"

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
            handleMouse(event.button.state == SDL_PRESSED ? FingerPhase::down : FingerPhase::up, event.button.x,
                        event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            handleMouse(FingerPhase::moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        handleTouch(FingerPhase::down, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        handleTouch(FingerPhase::moved, event.tfinger);
        break;
    case SDL_FINGERUP:
        handleTouch(FingerPhase::up, event.tfinger);
        break;
    default:
        break;
    }
}

void Fingers::handleMouse(FingerPhase phase, int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(surface_.window(), &width, &height);
    // The half aims at the middle of the pixel: x = 0 in a window 100 wide gives 0.005. The max
    // avoids dividing by a width or height of zero.
    input().touchInWindow(surface_, phase, mouseFinger,
                          {(x + 0.5) / std::max(width, 1), (y + 0.5) / std::max(height, 1)});
}

void Fingers::handleTouch(FingerPhase phase, const SDL_TouchFingerEvent& touch)
{
    // A touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    auto place = std::find(touching_.begin(), touching_.end(), touch.fingerId);
    // A finger not yet listed takes the first free slot, and the list grows only when there is
    // none. If fingers 1 and 2 are down and 1 lifts, the next to land is 1 again, while 2 keeps
    // its number.
    if (place == touching_.end())
        place = std::find(touching_.begin(), touching_.end(), std::nullopt);
    if (place == touching_.end())
        place = touching_.emplace(place);
    *place = phase == FingerPhase::up ? std::nullopt : std::optional(touch.fingerId);
    // An up event has just emptied the slot, but the number comes from the slot's place, so it
    // still matches the earlier down.
    input().touchInWindow(surface_, phase, firstScreenFinger + static_cast<int>(place - touching_.begin()),
                          {touch.x, touch.y});
}

} // namespace lantern
