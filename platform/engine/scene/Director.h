// Runs the game: it owns the running scene, changes scenes between frames and has the one frame function, which the
// window and the playtests both call. There is one, reached through `director()`.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/MemoryTrimmer.h"
#include "engine/scene/Transition.h"

#include <optional>

namespace lantern {

/// The surface that the game draws on.
struct View {
    std::string name;
    /// In pixels, as it was at launch.
    Size frameSize;
};

class Director {
public:
    enum class Drawing { on, off };

    /// Advances timers, actions and nodes by the time on the clock, draws, and frees what was removed.
    void frame(Drawing drawing = Drawing::on);
    /// Draws the present state again without advancing it.
    void draw();
    void setClock(Clock clock);
    double now() const { return clock_(); }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    const std::optional<View>& view() const { return view_; }
    void setView(View view);
    /// The world's origin is the bottom-left corner of the visible area. Its size is the view's until it is set.
    Size visibleSize() const { return visibleSize_; }
    Rect visibleRect() const { return {{}, visibleSize_}; }
    void setVisibleSize(Size size) { visibleSize_ = size; }

    /// The change comes with the next frame. The first request wins: further ones are dropped until it is complete.
    void replaceScene(Ref<Scene> scene);
    void replaceSceneThrough(Ref<Transition> transition);
    bool isChangingScene() const { return requestedScene_ || transition_; }
    /// During a transition, the scene that is coming in. Null before the first frame.
    Scene* runningScene() const { return runningScene_; }

    /// A paused game is drawn and touched, but its time stands still.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While the animation is stopped a frame does nothing at all. Stopping cancels the touches in flight.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    /// Asks the shell to close the game.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    /// Destroys the scenes and lifts pause, stop and end: before the surface goes away, and between tests.
    void shutDown();

private:
    double takeElapsedTime();
    void advance(double seconds);
    void beginSceneChange();
    void completeSceneChange();
    static void dispose(Ref<Scene> scene);

    Clock clock_ = steadySeconds;
    std::optional<double> lastFrameTime_;
    double frameInterval_ = everyFrame;
    std::optional<View> view_;
    Size visibleSize_;

    Ref<Scene> runningScene_;
    Ref<Scene> requestedScene_;
    Ref<Scene> leavingScene_;
    Ref<Transition> transition_;
    double transitionTime_ = 0;

    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    /// What the old scene was made of goes back to the system before the next change piles a new scene on top.
    MemoryTrimmer trimmer_;
};

Director& director();

} // namespace lantern
