// Stands where the child and the phone would: it steps the clock a frame at a time, through the game's own frame
// function, and acts only by touch, key and tilt. Points are world coordinates. Frames are not drawn unless it looks.
// Given the window, it plays on it as the shell does; otherwise it touches the world directly, and looks at the
// viewport alone.
#pragma once

#include "engine/core/Surface.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"

#include <map>

namespace lantern {

using Condition = Callback<bool()>;

class Player {
public:
    static constexpr int framesPerSecond = 60;

    /// Puts its stepped clock in the director.
    Player();
    virtual ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Hears after each frame how many real seconds the game took over it, and over the touches that came before it.
    Callback<void(double)> onFrame;

    /// From now on the frames are drawn in the window's viewport, touches reach the game through the window's pixels,
    /// and screenshots show the whole window, the bars around the frame too.
    void playOn(const Surface& window);

    // Time
    void frames(int count = 1);
    /// To the nearest frame.
    void wait(double seconds);
    /// Asks before each frame. False if the patience, in seconds, runs out first.
    [[nodiscard]] bool waitUntil(const Condition& condition, double patience = 10);
    double secondsPlayed() const { return static_cast<double>(frameCount_) / framesPerSecond; }
    void setDrawsEveryFrame(bool draws) { drawsEveryFrame_ = draws; }

    // One event of one finger. No time passes.
    void press(Vec2 point, int finger = 0);
    void moveFinger(Vec2 point, int finger = 0);
    void lift(int finger = 0);
    void cancel(int finger = 0);
    void liftAllFingers();

    // Strokes of a finger that is down, with one move in each frame.
    void slideTo(Vec2 point, double seconds = 0.3, int finger = 0);
    /// Clockwise or, for negative turns, the other way.
    void slideAround(Vec2 centre, double turns, double secondsPerTurn = 0.6, int finger = 0);

    // Whole gestures, from press to lift and one frame more.
    void tap(Vec2 point);
    void hold(Vec2 point, double seconds);
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);
    /// Starts at the top of the circle.
    void circle(Vec2 centre, double radius, double turns = 1);
    /// There and back, so many times.
    void rub(Vec2 from, Vec2 to, int times = 1);

    // The device
    /// Leans it by this many g, positive to the right, and keeps it so: each frame brings a reading. 0 is level.
    void tilt(double x) { lean_ = x; }
    double lean() const { return lean_; }
    void shake(double seconds = 1);
    void pressBack();
    /// Through the application object if there is one, and else by stopping and starting the director.
    void enterBackground();
    void enterForeground();

    // Looking. Both draw the present state; no time passes.
    Image screenshot();
    Color pixelAt(Vec2 point);
    /// On a screenshot, the pixel in which a point of the world is shown.
    Color colorOf(const Image& shot, Vec2 point) const;
    /// Where a point of the world is shown on a screenshot, in pixels from its bottom-left corner; and the other way.
    Vec2 pixelOf(const Image& shot, Vec2 point) const;
    Vec2 pointOf(const Image& shot, Vec2 pixel) const;

protected:
    virtual void afterFrame() {}

private:
    void frame();
    /// Counts the call's time as the game's.
    void callGame(const Callback<>& call);
    void finishGesture();
    Acceleration reading() const;
    /// Hands a finger to the game, through the window if there is one.
    void touch(FingerPhase phase, int finger, Vec2 point);
    /// In pixels from the window's bottom-left corner.
    Vec2 windowPixelOf(Vec2 point) const;

    const Surface* window_ = nullptr;
    long frameCount_ = 0;
    double secondsInGame_ = 0;
    bool drawsEveryFrame_ = false;
    std::map<int, Vec2> fingers_;
    double lean_ = 0;
    bool shaking_ = false;
};

} // namespace lantern
