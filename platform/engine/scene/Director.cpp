/*
 * Steps the game frame by frame: time, actions, timers and node updates first, then a requested
 * scene change, then drawing, and last the release of objects kept for the frame. A change moves
 * the new scene from requestedScene_ to runningScene_, while the old one waits in leavingScene_
 * until the transition's time is up. A set transition_ blocks further requests until the old scene
 * has been disposed of.
 */
#include "engine/scene/Director.h"

#include "engine/action/RunningAction.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace lantern {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double longestStep = 1.0 / 15;

} // namespace

Director& director()
{
    static Director instance;
    return instance;
}

void Director::frame(Drawing drawing)
{
    if (!animating_)
        return;
    // Taken even while paused, so that lastFrameTime_ keeps up and the pause is not counted on
    // resuming.
    const double seconds = takeElapsedTime();
    if (!paused_)
        advance(seconds);
    if (requestedScene_)
        beginSceneChange();
    textures().receiveDecoded();
    audio().poll();
    if (drawing == Drawing::on)
        draw();
    releaseKeptObjects();
    files().takeInEndedWrites();
}

void Director::draw()
{
    renderer().beginFrame(visibleSize_);
    // Once beginSceneChange has returned, leavingScene_ is set only with a transition of positive
    // duration, so the divisor is not 0. At 0.25 s of 0.5 s the progress is 0.5.
    if (leavingScene_)
        transition_->draw(renderer(), *leavingScene_, transitionTime_ / transition_->duration());
    else if (runningScene_)
        runningScene_->visit(renderer());
    renderer().endFrame();
}

void Director::setClock(Clock clock)
{
    clock_ = std::move(clock);
    lastFrameTime_.reset();
}

double Director::takeElapsedTime()
{
    const double time = now();
    const std::optional<double> before = std::exchange(lastFrameTime_, time);
    // A gap of 0.5 s counts as 1/15 s, and a clock that runs backwards as 0. Without an earlier
    // reading the step is frameInterval_.
    return before ? std::clamp(time - *before, 0.0, longestStep) : frameInterval_;
}

void Director::advance(double seconds)
{
    // The work of this step is listed first: what a callback starts waits for the next step, wherever its node is.
    std::vector<Ref<Node>> nodes;
    for (Scene* scene : {leavingScene_.get(), runningScene_.get()}) {
        if (scene)
            scene->collectNodes(nodes);
    }
    std::vector<Ref<RunningAction>> actions;
    for (const auto& node : nodes) {
        std::erase_if(node->actions_, [](const auto& action) { return action->isOver(); });
        actions.insert(actions.end(), node->actions_.begin(), node->actions_.end());
    }
    std::ranges::sort(actions, {}, [](const auto& action) { return action->id(); });

    for (const auto& action : actions)
        action->advance(seconds);
    Timer::advanceAll(seconds);
    // An action or timer may have taken a node out of the scene by now: its handle keeps it alive,
    // and isRunning skips it.
    for (const auto& node : nodes) {
        if (node->isRunning())
            node->update(seconds);
    }

    // If still held, these handles would keep the old scene's nodes alive through
    // completeSceneChange, beyond its dropUnused call.
    actions.clear();
    nodes.clear();
    if (leavingScene_) {
        transitionTime_ += seconds;
        if (transitionTime_ >= transition_->duration() - timeTolerance)
            completeSceneChange();
    }
}

void Director::setView(View view)
{
    visibleSize_ = view.frameSize;
    view_ = std::move(view);
}

void Director::replaceScene(Ref<Scene> scene)
{
    if (!isChangingScene())
        requestedScene_ = std::move(scene);
}

void Director::replaceSceneThrough(Ref<Transition> transition)
{
    if (isChangingScene() || !transition->nextScene())
        return;
    requestedScene_ = transition->nextScene();
    transition_ = std::move(transition);
}

void Director::beginSceneChange()
{
    input().setEnabled(false);
    // requestedScene_ is copied, not moved: while it is set, a replaceScene call from an enter
    // hook is dropped.
    leavingScene_ = std::exchange(runningScene_, requestedScene_);
    transitionTime_ = 0;
    runningScene_->enterScene();
    requestedScene_ = nullptr;
    if (!leavingScene_ || !transition_ || transition_->duration() <= 0)
        completeSceneChange();
}

void Director::completeSceneChange()
{
    if (transition_)
        transition_->onExit();
    dispose(std::exchange(leavingScene_, nullptr));
    transition_ = nullptr;
    textures().dropUnused();
    trimmer_.trimSoon();
    input().setEnabled(true);
}

void Director::dispose(Ref<Scene> scene)
{
    if (scene) {
        scene->exitScene();
        scene->cleanUp();
        // The handle goes before releaseKeptObjects, so that what the nodes' destructors hand over
        // to be kept is freed here too.
        scene = nullptr;
    }
    releaseKeptObjects();
}

void Director::stopAnimation()
{
    input().cancelAllTouches();
    animating_ = false;
}

void Director::startAnimation()
{
    animating_ = true;
    lastFrameTime_.reset();
}

void Director::shutDown()
{
    input().cancelAllTouches();
    transition_ = nullptr;
    // A requested scene that never entered is not running, so its exitScene returns at once.
    for (Ref<Scene>* scene : {&requestedScene_, &leavingScene_, &runningScene_})
        dispose(std::exchange(*scene, nullptr));
    textures().stopKeeping();
    input().setEnabled(true);
    paused_ = false;
    ended_ = false;
    startAnimation();
}

} // namespace lantern
