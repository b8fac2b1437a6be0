/*
 * Hooks itself to the player's `onFrame` for as long as it lives, and decides for each frame
 * whether to draw it, which figures its time enters and whether the bare program draws next. The
 * player and the bare program must outlive it, and only one meter at a time can hold the hook.
 */
#include "playtest/bench/FrameMeter.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "playtest/Watchdog.h"

#include <bit>
#include <chrono>
#include <thread>

namespace lantern {
namespace {

/// Logic that takes longer has loaded or saved something.
constexpr double longLogic = 0.0005;

/// More often at first, so that a short scene gets its share.
bool isTurnOfBareProgram(std::size_t framesOfScene)
{
    // True for frames 1, 2, 4 and so on up to 128, then for 256, 384 and each further 128.
    constexpr std::size_t interval = 128;
    return std::has_single_bit(framesOfScene) || framesOfScene % interval == 0;
}

} // namespace

FrameMeter::FrameMeter(Player& player, Process& bareProgram, int drawEvery)
    : player_(player), bareProgram_(bareProgram), drawEvery_(drawEvery)
{
    player_.onFrame = [this](double seconds) { measure(seconds); };
}

FrameMeter::~FrameMeter()
{
    player_.onFrame = nullptr;
}

void FrameMeter::measure(double logicSeconds)
{
    logic_.add(logicSeconds);
    keepPaceOfSceneChange();
    const bool due = ++frameCount_ % drawEvery_ == 0;
    // Called even when the frame is due, since each call counts one opening frame down.
    const bool opening = isFirstOfScreen();
    if (!due && !opening && !director().isChangingScene() && logicSeconds < longLogic)
        return;

    const double seconds = logicSeconds + timeDrawing();
    SceneTimes& scene = scenes_[runningScreenName()];
    scene.longestFrame = std::max(scene.longestFrame, seconds);
    // Frames drawn only for being slow or early must not shift the median. A scene's first one
    // counts all the same and brings a bare frame with it, so `ratio` never meets an empty series.
    if (!due && scene.frames.count() > 0)
        return;
    scene.frames.add(seconds);
    if (isTurnOfBareProgram(scene.frames.count())) {
        const double bareFrame = bareProgram_.ask();
        scene.bareFrames.add(bareFrame);
        bareFrames_.add(bareFrame);
    }
}

bool FrameMeter::isFirstOfScreen()
{
    if (const std::string screen = runningScreenName(); screen != screen_) {
        screen_ = screen;
        firstFramesLeft_ = drawEvery_;
    }
    if (firstFramesLeft_ == 0)
        return false;
    --firstFramesLeft_;
    return true;
}

void FrameMeter::keepPaceOfSceneChange()
{
    if (director().isChangingScene()) {
        // A time already past gives a negative wait, which returns at once.
        const double due = previousFrame_ + director().frameInterval();
        std::this_thread::sleep_for(std::chrono::duration<double>(due - steadySeconds()));
    }
    previousFrame_ = steadySeconds();
}

double timeDrawing()
{
    const double start = steadySeconds();
    director().draw();
    renderer().waitForDriver();
    return steadySeconds() - start;
}

} // namespace lantern
