/*
 * Drives the game from the window: the loop takes in all waiting events, then draws a frame and
 * sleeps until the next is due. Quit, window and back key events are handled here, and the rest go
 * to Fingers. While the window is minimized no frames run and the loop waits for events instead.
 */
#include "desktop/Shell.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <thread>

namespace lantern {
namespace {

void handleKey(const SDL_KeyboardEvent& key)
{
    // A held key sends repeated downs; only the first counts as a press.
    if (key.repeat || (key.keysym.sym != SDLK_ESCAPE && key.keysym.sym != SDLK_AC_BACK))
        return;
    if (key.state == SDL_PRESSED)
        input().keyPressed(Key::back);
    else
        input().keyReleased(Key::back);
}

void setIcon(SDL_Window* window)
{
    std::optional<Image> icon = Image::load("icon.png");
    if (!icon)
        return;
    // The surface borrows the image's pixels without copying them, so icon has to outlive it. SDL
    // keeps its own copy for the window, so both may go afterwards.
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels().data(), icon->width(), icon->height(), 32,
                                           static_cast<int>(icon->row(0).size_bytes()), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, pixels);
    SDL_FreeSurface(pixels);
}

} // namespace

Shell::Shell(Application& application, Surface& surface)
    : application_(application), surface_(surface), fingers_(surface)
{
}

void Shell::run()
{
    frame();
    // The benchmark times the start by this line.
    renderer().waitForDriver();
    logDebug("The first frame is drawn");
    // Unpacking it would hold up the first frame, which matters more.
    setIcon(surface_.window());

    while (!director().hasEnded()) {
        handleEvents();
        if (!inBackground_) {
            frame();
            sleepUntilNextFrame();
        }
    }
}

void Shell::handleEvents()
{
    SDL_Event event;
    // Blocks in the background, where the loop would otherwise spin without a pause. The poll
    // below then takes whatever else has queued up.
    if (inBackground_ && SDL_WaitEvent(&event))
        handle(event);
    while (SDL_PollEvent(&event))
        handle(event);
}

void Shell::handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        director().end();
    else if (event.type == SDL_WINDOWEVENT)
        handleWindow(event.window);
    else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP)
        handleKey(event.key);
    else
        fingers_.handle(event);
}

void Shell::handleWindow(const SDL_WindowEvent& event)
{
    // Losing focus only cancels the touches; the frames go on.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        setInBackground(true);
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        setInBackground(false);
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        input().cancelAllTouches();
}

void Shell::setInBackground(bool inBackground)
{
    // Compares with the state before, so that a repeated event, or a maximize in the foreground,
    // doesn't notify the application again.
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    if (inBackground)
        application_.didEnterBackground();
    else
        application_.willEnterForeground();
}

void Shell::frame()
{
    renderer().setViewport(surface_.viewport());
    // Comes before the director's frame, so that the frame works with the newest reading.
    input().accelerated(accelerometer_.read(director().frameInterval()));
    director().frame();
    surface_.present();
}

void Shell::sleepUntilNextFrame()
{
    // Counting from the last due time, not from now, keeps small oversleeping from adding up. At
    // 20 ms a frame, one due at 100 is followed by one due at 120; if it is already 150 by then,
    // the due time becomes 150 and there is no sleep.
    const std::chrono::duration<double> interval(director().frameInterval());
    // A frame that came late is not made up for by hurrying the next ones.
    frameDue_ = std::max(frameDue_ + std::chrono::duration_cast<Time::duration>(interval), Time::now());
    std::this_thread::sleep_until(frameDue_);
}

} // namespace lantern
