/*
 * Opens an SDL window with its OpenGL ES context and maps between that window and the game's
 * frame. Both ways of opening start SDL's video first and then run the constructor, which asks for
 * the context, creates window and context, and fixes the frame's size from the pixels it really
 * got. From then on the viewport and the pointer mapping are worked out anew from the current
 * window size at each call, so a resize needs no bookkeeping here.
 */
#include "engine/core/Surface.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace lantern {

namespace {

constexpr Size preferredSize{640, 960};
constexpr int shortestSide = 100;
constexpr int longestSide = 8192;
/// Leaves room for a title bar.
constexpr double shareOfDesktop = 0.9;
// Widths over heights.
constexpr double widestShape = 4.0 / 5;
// Together with the widest shape this bounds the frame: at a height of 1000 its width lies between
// 500 and 800.
constexpr double narrowestShape = 1.0 / 2;

// Read by the constructor alone, so a change leaves a surface that is already open as it was.
ContextAttributes requestedAttributes;
Surface* openSurface = nullptr;

[[noreturn]] void stopBecause(std::string_view problem)
{
    // SDL keeps only its latest error, so this must run before another SDL call can replace the
    // message.
    stopWithError(fmt::format("{} ({})", problem, SDL_GetError()));
}

void startVideo()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        stopBecause("There is no display to open a window on");
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
bool fellBackOnUnseenDriver()
{
    // The driver has a name only once video has started, so startVideo comes first. A hint that is
    // set, also through the environment, means that somebody chose the unseen driver, and then it
    // is accepted.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// SDL applies these when it creates the window and its context, so they must be set before both.
void requestContext(const ContextAttributes& bits)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

std::optional<int> parseSide(std::string_view digits)
{
    int side = 0;
    const char* end = digits.data() + digits.size();
    // Stopping short of the end refuses "640px". Empty or overflowing digits leave the side at 0,
    // which the lower limit refuses.
    if (std::from_chars(digits.data(), end, side).ptr != end || side < shortestSide || side > longestSide)
        return std::nullopt;
    return side;
}

Size wholePixels(Size size)
{
    return {std::round(size.width), std::round(size.height)};
}

double scaleToFit(Size size, Size room)
{
    // The smaller ratio wins, so that neither side exceeds the room.
    return std::min(room.width / size.width, room.height / size.height);
}

Size sizeThatFitsTheDesktop()
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return preferredSize;
    const Size room = Size{desktop.w, desktop.h} * shareOfDesktop;
    // Shrinks but never enlarges: a usable desktop of 1920x1040 leaves 1728x936, the scale is 936
    // / 960 = 0.975, and the window becomes 624x936.
    return wholePixels(preferredSize * std::min(1.0, scaleToFit(preferredSize, room)));
}

Size cutToPlayableShape(Size size)
{
    // At most one side is cut: 1000x1000 becomes 800x1000, and 400x1000 becomes 400x800.
    return wholePixels(
        {std::min(size.width, size.height * widestShape), std::min(size.height, size.width / narrowestShape)});
}

} // namespace

void Surface::setContextAttributes(ContextAttributes attributes)
{
    requestedAttributes = attributes;
}

std::unique_ptr<Surface> Surface::openWindow(const std::string& title, Size size)
{
    startVideo();
    if (fellBackOnUnseenDriver())
        stopWithError("There is no display to open a window on");
    return std::unique_ptr<Surface>(new Surface(title, size == Size{} ? sizeThatFitsTheDesktop() : size));
}

std::unique_ptr<Surface> Surface::openOffscreen(Size size)
{
    // Must precede the start of video, which picks the driver. The override priority also beats a
    // driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Otherwise SDL turns Ctrl+C into a quit event, which nobody reads here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    startVideo();
    return std::unique_ptr<Surface>(new Surface("off screen", size));
}

Size Surface::sizeFromOption(const std::string& text)
{
    const std::string_view whole = text;
    const std::size_t cross = whole.find('x');
    const auto width = parseSide(whole.substr(0, cross));
    // Without an "x" the whole text was parsed as the width, so the height is left empty to have
    // the text refused.
    const auto height = cross == std::string_view::npos ? std::nullopt : parseSide(whole.substr(cross + 1));
    if (!width || !height)
        stopWithError(fmt::format("\"{}\" is not a size such as 640x960, with sides from {} to {}", text, shortestSide,
                                  longestSide));
    return {*width, *height};
}

Surface* Surface::current()
{
    return openSurface;
}

Surface::Surface(const std::string& title, Size size)
{
    requestContext(requestedAttributes);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // A failed window leaves the context null too, so one check covers both.
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_)
        stopBecause("The game needs OpenGL ES 2, and this system does not offer it");
    // The shell paces the frames itself, whatever the display's rate.
    SDL_GL_SetSwapInterval(0);
    // Measured rather than taken from the requested size, since a high-density display or the
    // window manager may give other pixels.
    frameSize_ = cutToPlayableShape(pixelSize());
    openSurface = this;
}

Surface::~Surface()
{
    // Undone in reverse order: the context needs its window, and both need the video subsystem.
    openSurface = nullptr;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Surface::pixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    // At least one pixel, so that the scales and fractions computed from it never divide by a zero
    // window side.
    return {std::max(width, 1), std::max(height, 1)};
}

Viewport Surface::viewport() const
{
    const Size window = pixelSize();
    const Size frame = wholePixels(frameSize_ * scaleToFit(frameSize_, window));
    const Vec2 corner = window.centre() - frame.centre();
    // An odd leftover is rounded down: a 640x960 frame in a 1001x960 window starts at 180, not
    // 180.5.
    return {static_cast<int>(std::floor(corner.x)), static_cast<int>(std::floor(corner.y)),
            static_cast<int>(frame.width), static_cast<int>(frame.height)};
}

Vec2 Surface::toFrameFractions(Vec2 windowFractions) const
{
    const Viewport frame = viewport();
    // Window fractions count from the top and the viewport from the bottom, hence the flip. A
    // point on the black bars gives fractions below 0 or above 1.
    const Vec2 pixel = pixelSize().at({windowFractions.x, 1 - windowFractions.y}) - Vec2{frame.x, frame.y};
    return {pixel.x / frame.width, pixel.y / frame.height};
}

void Surface::present()
{
    SDL_GL_SwapWindow(window_);
}

} // namespace lantern
