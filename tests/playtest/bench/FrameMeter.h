// Times the frames that a player steps through, scene by scene, and draws them for it. In between it has the bare
// program draw too, so that both meet the machine in the same mood. All times are in seconds.
//
// A frame's time is that of its touches, its logic, its drawing and the wait until the driver is done. To keep the run
// short, only one frame in a few is drawn, and besides each one whose logic took long. What the others would have cost
// once only (a picture's upload, a shader, strokes on a canvas) falls to the next that is drawn.
//
// The frames of a change of scene keep the game's own pace, one each frame interval as the shell shows them: that time
// is what the workers have to unpack the next screen's pictures while the old one fades. Run faster, the first frame
// of every screen would wait for pictures that in the game are long ready. These frames are all drawn, as are the
// first few of every screen, when most pictures come in and go to the driver: the game spreads that work over the
// frames that it draws, and one drawn frame in a few would take it all at once.
#pragma once

#include "playtest/bench/Process.h"
#include "playtest/bench/Series.h"
#include "support/Player.h"

#include <map>

namespace lantern {

class FrameMeter {
public:
    struct SceneTimes {
        Series frames;
        /// The bare frame while this scene ran.
        Series bareFrames;
        double longestFrame = 0;

        double ratio() const { return frames.median() / bareFrames.median(); }
    };
    /// By class name.
    using Scenes = std::map<std::string, SceneTimes>;

    FrameMeter(Player& player, Process& bareProgram, int drawEvery);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    const Scenes& scenes() const { return scenes_; }
    /// Every frame, without its drawing.
    const Series& logic() const { return logic_; }
    const Series& bareFrames() const { return bareFrames_; }

private:
    void measure(double logicSeconds);
    void keepPaceOfSceneChange();
    /// Whether this is one of the first frames since the screen that runs last changed.
    bool isFirstOfScreen();

    Player& player_;
    Process& bareProgram_;
    int drawEvery_;
    long frameCount_ = 0;
    /// When the logic of the frame before ended.
    double previousFrame_ = 0;
    std::string screen_;
    int firstFramesLeft_ = 0;
    Scenes scenes_;
    Series logic_;
    Series bareFrames_;
};

/// Draws the present state and waits for the driver; answers how long that took.
double timeDrawing();

} // namespace lantern
