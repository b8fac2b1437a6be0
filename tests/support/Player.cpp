/*
 * Plays the game from outside by breaking gestures down into finger events and frames. Game time
 * moves on only in frame(), which raises the frame count, hands over a tilt reading and steps the
 * director. The director's clock is computed from that count, so a frame lasts 1/60 second for the
 * game however long it really takes. Touches and frames run through callGame(), which adds up real
 * time until frame() reports it. The map of fingers that are down decides whether a move, lift or
 * slide goes ahead, so a press has to come first.
 */
#include "support/Player.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace lantern {
namespace {

constexpr double shakeStrength = 2.5;
constexpr int framesPerShake = 5;
constexpr double rubStrokeSeconds = 0.2;

int framesIn(double seconds)
{
    // Rounds to the nearest frame: 0.2 seconds gives 12 frames, while 0.005 seconds comes to 0.3
    // and gives none.
    return static_cast<int>(std::lround(seconds * Player::framesPerSecond));
}

} // namespace

Player::Player()
{
    director().setClock([this] { return secondsPlayed(); });
}

Player::~Player()
{
    // The clock set by the constructor captures this player, so it has to be replaced before the
    // player is gone.
    director().setClock(steadySeconds);
}

void Player::playOn(const Surface& window)
{
    // Only the address is kept, so the window must outlive its use here.
    window_ = &window;
    renderer().setViewport(window.viewport());
}

void Player::frame()
{
    // Counted before the director steps, so the clock already shows the new time within the frame:
    // the first one runs at 1/60 second, not at 0.
    ++frameCount_;
    callGame([this] {
        if (director().isAnimating())
            input().accelerated(reading());
        director().frame(drawsEveryFrame_ ? Director::Drawing::on : Director::Drawing::off);
    });
    // The sum is set back to zero before the callback runs, so touches sent from within it count
    // towards the next frame.
    onFrame(std::exchange(secondsInGame_, 0));
    afterFrame();
}

void Player::callGame(const Callback<>& call)
{
    const double start = steadySeconds();
    call();
    secondsInGame_ += steadySeconds() - start;
}

Acceleration Player::reading() const
{
    // Integer division groups the frames in fives and the sign alternates between groups: frames 5
    // to 9 give -2.5, frames 10 to 14 give 2.5.
    const double jolt = frameCount_ / framesPerShake % 2 == 0 ? shakeStrength : -shakeStrength;
    return {lean_, shaking_ ? jolt : 0, -1};
}

void Player::frames(int count)
{
    for (int i = 0; i < count; ++i)
        frame();
}

void Player::wait(double seconds)
{
    frames(framesIn(seconds));
}

bool Player::waitUntil(const Condition& condition, double patience)
{
    // The condition is asked before the patience is checked, so it gets a last chance after the
    // final frame. With a patience of 0 it is asked once and no frame runs.
    for (int framesLeft = framesIn(patience); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        frame();
    }
    return true;
}

void Player::press(Vec2 point, int finger)
{
    fingers_[finger] = point;
    touch(FingerPhase::down, finger, point);
}

void Player::moveFinger(Vec2 point, int finger)
{
    // A finger that is not down is ignored, so the game gets no move without a press.
    if (const auto down = fingers_.find(finger); down != fingers_.end()) {
        down->second = point;
        touch(FingerPhase::moved, finger, point);
    }
}

void Player::lift(int finger)
{
    // Taking the finger out of the map yields its last position, where the lift then happens. For
    // a finger that is not down the result is empty and no event is sent, so a second lift does
    // nothing.
    if (const auto lifted = fingers_.extract(finger))
        touch(FingerPhase::up, finger, lifted.mapped());
}

void Player::touch(FingerPhase phase, int finger, Vec2 point)
{
    if (window_) {
        // The pixel counts from the bottom, so the y fraction is turned over: pixel row 600 in a
        // window 800 high becomes 0.25.
        const Vec2 pixel = windowPixelOf(point);
        const Size window = window_->pixelSize();
        // Fractions from the top-left corner, as a touch screen reports them.
        const Vec2 fractions{pixel.x / window.width, 1 - pixel.y / window.height};
        callGame([&] { input().touchInWindow(*window_, phase, finger, fractions); });
    } else if (phase == FingerPhase::down) {
        callGame([&] { input().touchBegan(finger, point); });
    } else if (phase == FingerPhase::moved) {
        callGame([&] { input().touchMoved(finger, point); });
    } else {
        callGame([&] { input().touchEnded(finger, point); });
    }
}

void Player::cancel(int finger)
{
    fingers_.erase(finger);
    callGame([&] { input().touchCancelled(finger); });
}

void Player::liftAllFingers()
{
    // Each lift removes its finger from the map, which is what ends the loop.
    while (!fingers_.empty())
        lift(fingers_.begin()->first);
}

void Player::slideTo(Vec2 point, double seconds, int finger)
{
    if (!expect(fingers_.contains(finger), "Player", "the finger that slides is not down"))
        return;
    const Vec2 start = fingers_[finger];
    // At least one step, so that even a slide of zero seconds moves the finger to its goal.
    const int steps = std::max(framesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        // Blends from the fixed start rather than from the previous position, so rounding does not
        // build up from step to step.
        moveFinger(blend(start, point, static_cast<double>(step) / steps), finger);
        frame();
    }
}

void Player::slideAround(Vec2 centre, double turns, double secondsPerTurn, int finger)
{
    if (!expect(fingers_.contains(finger), "Player", "the finger that circles is not down"))
        return;
    const Vec2 spoke = fingers_[finger] - centre;
    // The absolute value keeps the number of steps positive for negative turns; the sign still
    // sets the direction in the angle below.
    const int steps = std::max(framesIn(std::abs(turns) * secondsPerTurn), 1);
    for (int step = 1; step <= steps; ++step) {
        // Each angle is taken from the first spoke, which keeps the radius. Half a turn at 0.6
        // seconds per turn makes 18 steps of 10 degrees.
        moveFinger(centre + spoke.rotated(360 * turns * step / steps), finger);
        frame();
    }
}

void Player::finishGesture()
{
    lift();
    frame();
}

void Player::tap(Vec2 point)
{
    press(point);
    // Lets the game live through one frame with the finger down before the lift comes.
    frame();
    finishGesture();
}

void Player::hold(Vec2 point, double seconds)
{
    press(point);
    wait(seconds);
    finishGesture();
}

void Player::drag(Vec2 from, Vec2 to, double seconds)
{
    press(from);
    slideTo(to, seconds);
    finishGesture();
}

void Player::circle(Vec2 centre, double radius, double turns)
{
    press(centre + Vec2{0, radius});
    slideAround(centre, turns);
    finishGesture();
}

void Player::rub(Vec2 from, Vec2 to, int times)
{
    press(from);
    for (int i = 0; i < times; ++i) {
        // A stroke takes 12 frames, so each time there and back takes 24.
        slideTo(to, rubStrokeSeconds);
        slideTo(from, rubStrokeSeconds);
    }
    finishGesture();
}

void Player::shake(double seconds)
{
    shaking_ = true;
    wait(seconds);
    shaking_ = false;
}

void Player::pressBack()
{
    input().keyPressed(Key::back);
    input().keyReleased(Key::back);
}

void Player::enterBackground()
{
    if (Application* application = Application::current())
        application->didEnterBackground();
    else
        director().stopAnimation();
}

void Player::enterForeground()
{
    if (Application* application = Application::current())
        application->willEnterForeground();
    else
        director().startAnimation();
}

Image Player::screenshot()
{
    // Frames are usually stepped without drawing, so the picture has to be drawn before it is
    // read.
    director().draw();
    if (!window_)
        return renderer().readFrame();
    const Size window = window_->pixelSize();
    return renderer().readFrame({0, 0, static_cast<int>(window.width), static_cast<int>(window.height)});
}

Color Player::pixelAt(Vec2 point)
{
    return colorOf(screenshot(), point);
}

Color Player::colorOf(const Image& shot, Vec2 point) const
{
    return shot.colorAt(pixelOf(shot, point));
}

Vec2 Player::pixelOf(const Image& shot, Vec2 point) const
{
    return window_ ? windowPixelOf(point) : point * (shot.width() / director().visibleSize().width);
}

Vec2 Player::pointOf(const Image& shot, Vec2 pixel) const
{
    const Size visible = director().visibleSize();
    if (!window_)
        return pixel * (visible.width / shot.width());
    const Viewport frame = window_->viewport();
    return {(pixel.x - frame.x) / frame.width * visible.width, (pixel.y - frame.y) / frame.height * visible.height};
}

Vec2 Player::windowPixelOf(Vec2 point) const
{
    const Viewport frame = window_->viewport();
    const Size visible = director().visibleSize();
    // Scales within the viewport and then adds its offset. With a viewport at x 100 that is 600
    // wide, showing 300 units, x 150 lands on pixel 400. pointOf() undoes this in the opposite
    // order.
    return {frame.x + point.x / visible.width * frame.width, frame.y + point.y / visible.height * frame.height};
}

} // namespace lantern
