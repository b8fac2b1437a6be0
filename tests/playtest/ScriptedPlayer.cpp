/*
 * Waits for things to show on the screen, makes gestures at them and carries the game from step to
 * step. playStep runs a step's script and then follows on until the scene has changed, while play
 * makes a single gesture and photographs it. sceneOfStep_ marks the scene being played, so that
 * playStep, followUntil and the retry loop can tell when it has been left. A wait or claim that
 * fails goes through giveUp, which ends the process or, once interrupted_ is set, throws to the
 * nearest attempt.
 */
#include "playtest/ScriptedPlayer.h"

#include "engine/scene/Director.h"
#include "food_module/layer/OpenScreen.h"
#include "playtest/Follower.h"
#include "playtest/Tuning.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace lantern {
namespace {

/// Long enough for a scene's props to slide in.
constexpr double openingSeconds = 1.2;
constexpr double nextButtonGrowSeconds = 0.6;
constexpr double secondsBetweenGestures = 0.25;
/// A gesture's effect is photographed so long after it.
constexpr double effectSeconds = 0.8;
constexpr int framesOfStillness = 8;
constexpr double stillDistance = 0.05;
/// What never stands still is taken on the move after this long.
constexpr double patienceForStillness = 2.5;
constexpr int mostStepsInARow = 40;
constexpr double patienceForAStep = 300;

// Thrown by giveUp and caught in attempt, so it must not be raised where no attempt is under way.
struct Interruption {
    std::string reason;
};

} // namespace

ScriptedPlayer::ScriptedPlayer(const RunSettings& settings)
    : settings_(settings), sandbox_(settings.size, settings.seed), watchdog_(sandbox_),
      album_(settings.shotsFolder, settings.sheetFile),
      keepsShots_(!settings.shotsFolder.empty() || !settings.sheetFile.empty())
{
    sandbox_.onLog = [this](LogLevel level, std::string_view line) { hear(level, line); };
    // The sandbox has opened it at the size asked for.
    playOn(*Surface::current());
}

void ScriptedPlayer::launch()
{
    check(Application::current()->didFinishLaunching(), "the game launches");
    for (const auto& [key, value] : settings_.tuning) {
        retune(key, value);
        if (!settings_.measured)
            fmt::print("tuning: {} {}\n", key, value);
    }
    frames(1);
}

bool ScriptedPlayer::finish()
{
    liftAllFingers();
    // The shutdown logs what it finds, so the verdict is read after it and the log callback is
    // detached only at the end.
    watchdog_.shutDownAndCheck();
    album_.writeSheets();
    const bool passed = sandbox_.errors.empty();
    if (!passed || !settings_.measured)
        fmt::print("{}: {:.0f} s played, {} sounds, {} errors\n", passed ? "passed" : "FAILED", secondsPlayed(),
                   sandbox_.sounds.size(), sandbox_.errors.size());
    sandbox_.onLog = nullptr;
    return passed;
}

void ScriptedPlayer::afterFrame()
{
    watchdog_.afterFrame();
    // A count of 3 takes the picture after the third frame from now; 0 means that none is due.
    if (framesUntilMidShot_ > 0 && --framesUntilMidShot_ == 0)
        shot(midShotCaption_);
}

void ScriptedPlayer::hear(LogLevel level, std::string_view line)
{
    // A warning or error with the same text is printed only the first time, so one that recurs in
    // each frame doesn't flood the output.
    if (level == LogLevel::debug)
        note(std::string(line));
    else if (printedErrors_.emplace(line).second)
        fmt::print("{:7.2f}   {}: {}\n", secondsPlayed(), level == LogLevel::error ? "error" : "warning", line);
}

void ScriptedPlayer::note(const std::string& line) const
{
    if (settings_.verbose)
        fmt::print("{:7.2f}   {}\n", secondsPlayed(), line);
}

bool ScriptedPlayer::hasHeard(std::string_view file) const
{
    return std::ranges::any_of(sandbox_.sounds,
                               [file](const PlayedSound& sound) { return sound.file.find(file) != std::string::npos; });
}

void ScriptedPlayer::shot(const std::string& caption)
{
    if (keepsShots_)
        album_.add(screenshot(), screenName() + " " + caption);
    else if (!settings_.measured)
        director().draw();
}

void ScriptedPlayer::waitFor(const std::string& what, const Condition& condition, double patience)
{
    if (!waitUntil(condition, patience))
        giveUp(fmt::format("waited {} s in vain for {}", patience, what));
}

Node& ScriptedPlayer::waitFor(const Query& query, double patience)
{
    // The query runs once more after the wait, and the reference returned doesn't own the node. A
    // caller that lets frames pass has to take a Ref, as tap does.
    const auto isSeen = [&query] { return sees(query); };
    waitFor(query.description(), isSeen, patience);
    return *query.first();
}

void ScriptedPlayer::waitUntilGone(const Query& query, double patience)
{
    const auto isGone = [&query] { return !sees(query); };
    waitFor(query.description() + " to go", isGone, patience);
}

void ScriptedPlayer::waitForScreen(const std::string& name, double patience)
{
    const auto isThere = [&name] { return !director().isChangingScene() && screenName() == name; };
    waitFor("the screen " + name, isThere, patience);
}

void ScriptedPlayer::waitForTransition()
{
    waitFor("the transition to end", [] { return !director().isChangingScene(); });
}

void ScriptedPlayer::waitUntilStill(const Node& node)
{
    Vec2 last = node.worldPosition();
    int stillFrames = 0;
    const auto isStill = [&] {
        const Vec2 now = node.worldPosition();
        // The exchange yields the position at the previous check while storing the new one. A move
        // of 0.05 or more sets the count back to 0, and it takes nine quiet checks in a row to
        // pass.
        stillFrames = std::exchange(last, now).distance(now) < stillDistance ? stillFrames + 1 : 0;
        return stillFrames > framesOfStillness || director().isChangingScene();
    };
    // Running out of patience is no failure here, so the node may still be moving, or the scene
    // changing, on return.
    std::ignore = waitUntil(isStill, patienceForStillness);
}

void ScriptedPlayer::tap(const Query& query)
{
    const Ref<Node> node = &waitFor(query);
    const Watchdog::Hold hold(watchdog_, node);
    waitUntilStill(*node);
    note("tap " + describe(*node));
    // The grip is worked out after the wait, because the node may have moved since it was found.
    tap(query.grip(*node));
}

void ScriptedPlayer::perform(const Rule& rule)
{
    // The gesture is part of the condition: when play answers false, the wait simply goes on and
    // tries again. Turn 0 means the first candidate, with photographs.
    waitFor(rule.verb + " " + rule.subject.description(), [&] { return Follower::applies(rule) && play(rule, 0); });
}

bool ScriptedPlayer::play(const Rule& rule, int turn)
{
    const std::vector<Node*> candidates = rule.subject.all();
    // Turns wrap round the candidates: with three of them, turn 5 takes index 2. The subject must
    // have a match, since the modulo divides by their number.
    Ref<Node> node = candidates[turn % candidates.size()];
    const Watchdog::Hold hold(watchdog_, node);
    waitUntilStill(*node);
    // Frames have passed while the node came to rest, so what held when the rule was chosen is
    // asked again before anything is touched.
    if (director().isChangingScene() || !rule.subject.accepts(*node) || !Follower::applies(rule))
        return false;

    note(rule.verb + " " + describe(*node));
    const bool photographed = turn == 0;
    const std::string& subject = rule.subject.description();
    // The subject is cut at ".png", so one that starts with egg0.png becomes egg0. Without that
    // text find gives npos and substr keeps the whole.
    const std::string caption = rule.verb + " " + subject.substr(0, subject.find(".png"));
    midShotCaption_ = caption;
    framesUntilMidShot_ = photographed ? static_cast<int>(rule.middle * framesPerSecond) : 0;
    // The answer is ignored: a gesture broken off by an interruption still counts as played, and
    // the caller looks at the screen afresh.
    std::ignore = attempt([&] { rule.gesture(*this, *node, rule.subject.grip(*node)); });
    // Nothing below needs the node, and keeping the Ref would hold it alive through the wait that
    // follows.
    node = nullptr;
    // A gesture that ended before its middle must not leave a countdown running into the next one.
    framesUntilMidShot_ = 0;
    letGoOfEverything();

    // The first turn waits longer because its effect is photographed. A scene change ends the wait
    // early, and then there is no picture, as the screen is already going.
    const bool leaving =
        waitUntil([] { return director().isChangingScene(); }, photographed ? effectSeconds : secondsBetweenGestures);
    if (photographed && !leaving)
        shot("after " + caption);
    return true;
}

void ScriptedPlayer::letGoOfEverything()
{
    liftAllFingers();
    tilt(0);
}

void ScriptedPlayer::pressNext()
{
    waitFor(nextButton());
    wait(nextButtonGrowSeconds);
    // The button is looked up again since it may have gone while it grew; then nothing is pressed.
    if (const Node* button = nextButton().first()) {
        shot("done");
        note("press next");
        tap(nextButton().grip(*button));
    }
}

void ScriptedPlayer::follow(const std::vector<Rule>& rules)
{
    followUntil(Condition(), rules);
}

void ScriptedPlayer::followUntil(const Query& seen, const std::vector<Rule>& rules)
{
    followUntil([&seen] { return sees(seen); }, rules);
}

void ScriptedPlayer::followUntil(const Condition& done, const std::vector<Rule>& rules)
{
    letGoOfEverything();
    // Within a step a transition means that the step has been left, so it must not be waited out
    // before hasLeftStep is asked. Outside a step there is nothing to leave, and the rules start
    // on a settled screen.
    if (!sceneOfStep_)
        waitForTransition();
    if (!hasLeftStep())
        Follower(*this, rules, done).run();
    waitForTransition();
}

bool ScriptedPlayer::hasLeftStep() const
{
    // Without a step this is false. A change of scene under way already counts as having left,
    // before the running scene differs.
    return sceneOfStep_ && (director().isChangingScene() || director().runningScene() != *sceneOfStep_);
}

const Step& ScriptedPlayer::stepOf(const std::string& name)
{
    const auto step = Step::all().find(name);
    if (step == Step::all().end())
        fail("there is no step script for " + name);
    return *step->second;
}

void ScriptedPlayer::open(const std::string& name, Entry entry)
{
    const Step& step = stepOf(name);
    // Preparing may play whole steps, whose pictures don't belong in the album.
    const bool keptShots = std::exchange(keepsShots_, false);
    step.prepare(*this);
    keepsShots_ = keptShots;

    waitForTransition();
    if (entry == Entry::cut) {
        // The old screen goes first, so that nothing that it does as it goes can reach the new one.
        director().replaceScene(Scene::create());
        frames(1);
    }
    const Ref<Node> created = step.create();
    check(created != nullptr, name + " can be created");
    if (entry == Entry::cut)
        director().replaceScene(Scene::showing(created));
    else
        director().replaceSceneThrough(plainFade(Scene::showing(created)));
    frames(1);
}

void ScriptedPlayer::playStep(Style style)
{
    waitForTransition();
    const Step& step = stepOf(screenName());
    if (!settings_.measured)
        fmt::print("{:7.2f} {}\n", secondsPlayed(), screenName());
    sceneOfStep_ = director().runningScene();
    // A scene that moves on by itself within the opening seconds has its script skipped.
    if (!waitUntil([this] { return hasLeftStep(); }, openingSeconds)) {
        shot("opening");
        playInterruptibly([&] { step.play(*this, style); });
    }
    // With no rules of its own, this sees the step through to its end and waits out the
    // transition, even if the script has already left the scene.
    playInterruptibly([this] { follow({}); });
    // Cleared only now, so that the waits above still belong to the step. From here a failure ends
    // the run again.
    sceneOfStep_.reset();
    interrupted_ = false;
}

void ScriptedPlayer::playUntil(const std::string& name, Style style)
{
    for (int steps = 0; steps < mostStepsInARow; ++steps) {
        playStep(style);
        // Asked after playing, so a call made on the named screen plays on until it comes round
        // again.
        if (screenName() == name)
            return;
    }
    fail(fmt::format("{} steps have not led to {}", mostStepsInARow, name));
}

bool ScriptedPlayer::attempt(const Callback<>& play)
{
    try {
        play();
        return true;
    } catch (const Interruption& interruption) {
        note("interrupted: " + interruption.reason);
    }
    // Fingers and tilt are released here, so that a retry doesn't begin in the middle of the old
    // gesture.
    letGoOfEverything();
    return false;
}

void ScriptedPlayer::playInterruptibly(const Callback<>& play)
{
    const double deadline = secondsPlayed() + patienceForAStep;
    while (!attempt(play) && !hasLeftStep()) {
        // The deadline is looked at only after an attempt has been broken off; it doesn't cut
        // short one that is running.
        if (secondsPlayed() > deadline)
            fail(fmt::format("the step is not finished after {} s of interruptions", patienceForAStep));
        wait(secondsBetweenGestures);
    }
}

void ScriptedPlayer::check(bool holds, const std::string& claim)
{
    if (!holds)
        giveUp("it is not true that " + claim);
}

void ScriptedPlayer::giveUp(const std::string& reason)
{
    if (interrupted_)
        throw Interruption{reason};
    fail(reason);
}

void ScriptedPlayer::fail(const std::string& reason)
{
    // The process id keeps runs that fail side by side from overwriting each other's picture.
    const std::string path = std::filesystem::temp_directory_path() / fmt::format("playtest-failure-{}.png", getpid());
    const Image picture = screenshot();
    Album::write(picture, path);
    album_.add(picture, screenName() + " FAILED");
    album_.writeSheets();
    if (const Scene* scene = director().runningScene())
        fmt::print("On the screen:\n{}", describeTree(*scene));
    fmt::print("FAILED in {} after {:.1f} s: {}\nscreenshot: {}\n", screenName(), secondsPlayed(), reason, path);
    if (!replay_.empty())
        fmt::print("replay: {}\n", replay_);
    // _Exit runs no destructors and need not flush streams, so the output and the sandbox's folder
    // are seen to by hand.
    std::fflush(stdout);
    sandbox_.removeFolder();
    std::_Exit(EXIT_FAILURE);
}

} // namespace lantern
