/*
 * Sends random touches, keys, tilts and shakes into one scene after another while its step script
 * plays, until the asked number of events is reached. `run` gives each turn a seed and a budget,
 * `playTurn` opens the scene and hangs `breakIn` on the player's frames, and that now and then
 * starts a `burst` of acts. The masher draws all its chance from `random_`, reseeded for each
 * turn, so a turn can be replayed from its printed line. A draw added or moved changes what old
 * seeds do.
 */
#include "playtest/mash/Masher.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "food_module/services/FDTest.h"
#include "playtest/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace lantern {
namespace {

/// The scripted player's finger is 0; the child's are the next five.
constexpr int firstFinger = 1;
constexpr int mostFingers = 5;
constexpr double aimJitter = 25;
constexpr double palmRadius = 45;
constexpr int fewestEventsInATurn = 60;
constexpr int mostEventsInATurn = 300;
constexpr int fewestEventsInABurst = 6;
constexpr int mostEventsInABurst = 60;
/// In each frame of the step's play.
constexpr double breakInChance = 1.0 / 240;

/// What a sanitizer's report ends with, for it stops the program before any other word.
std::string lastWords;

#if defined(__SANITIZE_ADDRESS__)
// The callback takes no argument, hence the global text. It is flushed by hand, as the program is
// about to stop without the usual closing of its streams.
void sayLastWords()
{
    std::fputs(lastWords.c_str(), stdout);
    std::fflush(stdout);
}
#endif

// The value is the index that the weighted draw returns, so each act needs its weight at the same
// place. The weights add up to 75.5, which gives a tap 16 / 75.5, about 21 in 100.
enum class Act { tap, press, aimedPress, move, wildDrag, carry, lift, cancel, palm, back, tilt, shake, leave };

/// Weights, in the order of Act: most of what a child does is tapping and dragging what it sees.
constexpr std::array actWeights{16.0, 4.0, 10.0, 12.0, 6.0, 8.0, 10.0, 2.0, 2.0, 1.5, 2.0, 1.0, 1.0};

class Masher {
public:
    Masher(ScriptedPlayer& player, MashSettings settings) : player_(player), settings_(std::move(settings)) {}

    void run();

private:
    void playTurn(const std::string& scene, std::uint64_t seed, long budget);
    void breakIn();
    void burst();
    void act();
    void pause();
    void letGo();
    void leaveForHome();
    void checkForErrors();

    // Touching
    void press(Vec2 point);
    void move(int finger, Vec2 point);
    void lift(int finger);
    void cancel(int finger);
    void sent() { --eventsLeft_, ++eventsRun_; }
    int freeFinger() const;
    int downFinger();
    Vec2 anyPoint();
    Vec2 aimedPoint();
    Vec2 near(Vec2 point, double distance);

    // Chance
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    int between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random_); }
    double between(double lowest, double highest) { return std::uniform_real_distribution(lowest, highest)(random_); }

    ScriptedPlayer& player_;
    MashSettings settings_;
    std::mt19937_64 random_;
    // The masher's fingers that are down, by number, with their last points. The scripted player's
    // finger is not among them.
    std::map<int, Vec2> fingers_;
    // May fall below zero: an act that has begun is carried through, and letting go sends events
    // too.
    long eventsLeft_ = 0;
    long eventsRun_ = 0;
    std::size_t errorsSeen_ = 0;
    bool isMashing_ = false;
    std::string replay_;
};

void Masher::run()
{
    const auto first = std::ranges::find(mashedScenes(), settings_.firstScene);
    // A first scene that is not in the list means the start of the list.
    std::size_t scene = first == mashedScenes().end() ? 0 : static_cast<std::size_t>(first - mashedScenes().begin());
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(sayLastWords);
#endif
    int turns = 0;
    for (std::uint64_t seed = settings_.seed; eventsRun_ < settings_.events; ++seed, ++turns) {
        random_.seed(seed);
        // The length is the first draw after seeding. A replay draws the same one, and `--events`
        // caps it as the run's remainder did: 200 drawn with 40 left gives 40 both times.
        playTurn(mashedScenes()[scene], seed,
                 std::min<long>(between(fewestEventsInATurn, mostEventsInATurn), settings_.events - eventsRun_));
        scene = (scene + 1) % mashedScenes().size();
    }
    fmt::print("mashed: {} events in {} turns\n", eventsRun_, turns);
}

void Masher::playTurn(const std::string& scene, std::uint64_t seed, long budget)
{
    replay_ =
        fmt::format("playtest mash --seed {} --scene {} --events {}{}", seed, scene, budget, settings_.otherOptions);
    // Set before anything is played, so that a crash in this turn names this turn.
    lastWords = "replay: " + replay_ + "\n";
    player_.setReplay(replay_);
    fmt::print("{:7.2f} mash {} with {} events, after {}; replay: {}\n", player_.secondsPlayed(), scene, budget,
               eventsRun_, replay_);
    // The game's own generator gets the seed too, or a replay would meet other chances in the
    // game.
    seedRandom(seed);
    eventsLeft_ = budget;
    const Style style = chance(0.5) ? Style::first : Style::second;

    player_.open(scene);
    // The scene opens under a child's hands.
    burst();
    player_.interrupt();
    // Hooked only for the step: the burst above mashes already, and the two frames at the end pass
    // without a new one.
    player_.onFrame = [this](double) { breakIn(); };
    player_.playStep(style);
    player_.onFrame = nullptr;
    if (director().hasEnded()) {
        // The child has answered yes to leaving the game; it is started again with the next scene.
        director().shutDown();
    }
    player_.frames(2);
    checkForErrors();
}

void Masher::breakIn()
{
    // A burst steps frames itself, and those could come back here; `isMashing_` stops that. At 1
    // in 240, a burst starts after 240 frames on average.
    if (!isMashing_ && eventsLeft_ > 0 && chance(breakInChance)) {
        burst();
        player_.interrupt();
    }
}

void Masher::burst()
{
    isMashing_ = true;
    // Acts may tilt the device, and the step must get back the lean it had.
    const double lean = player_.lean();
    // With 100 left and 20 drawn, acts go on until 80 or fewer are left; with 10 left and 20
    // drawn, until none is.
    const long last = std::max(eventsLeft_ - between(fewestEventsInABurst, mostEventsInABurst), 0L);
    while (eventsLeft_ > last) {
        act();
        pause();
    }
    letGo();
    player_.tilt(lean);
    isMashing_ = false;
    checkForErrors();
}

void Masher::act()
{
    std::discrete_distribution<int> pick(actWeights.begin(), actWeights.end());
    switch (static_cast<Act>(pick(random_))) {
    case Act::tap: {
        const int finger = freeFinger();
        if (finger < 0)
            break;
        // `press` looks for the free finger again and finds the same one, since nothing has gone
        // down in between. The lift below relies on that.
        press(chance(0.7) ? aimedPoint() : anyPoint());
        player_.frames(between(0, 3));
        lift(finger);
        break;
    }
    case Act::press:
        press(anyPoint());
        break;
    case Act::aimedPress:
        press(aimedPoint());
        break;
    case Act::move:
        if (const int finger = downFinger(); finger >= 0)
            move(finger, near(fingers_[finger], 30));
        break;
    case Act::wildDrag: {
        if (fingers_.empty())
            press(anyPoint());
        const int finger = downFinger();
        for (int moves = between(3, 20); moves > 0 && finger >= 0; --moves) {
            move(finger, chance(0.3) ? anyPoint() : near(fingers_[finger], 150));
            player_.frames(between(0, 1));
        }
        break;
    }
    case Act::carry: {
        const int finger = freeFinger();
        if (finger < 0)
            break;
        const Vec2 from = aimedPoint();
        const Vec2 to = chance(0.6) ? aimedPoint() : anyPoint();
        press(from);
        const int steps = between(4, 30);
        for (int step = 1; step <= steps; ++step) {
            // With 4 steps the finger stands at 0.25, 0.5, 0.75 and 1 of the way, so the last move
            // ends on `to`.
            move(finger, blend(from, to, static_cast<double>(step) / steps));
            player_.frames(1);
        }
        // Otherwise the finger stays down for later acts, at the latest until `letGo`.
        if (chance(0.5))
            lift(finger);
        break;
    }
    case Act::lift:
        if (const int finger = downFinger(); finger >= 0)
            lift(finger);
        break;
    case Act::cancel:
        if (const int finger = downFinger(); finger >= 0)
            cancel(finger);
        break;
    case Act::palm: {
        const Vec2 centre = chance(0.5) ? aimedPoint() : anyPoint();
        for (int fingers = between(3, mostFingers); fingers > 0 && freeFinger() >= 0; --fingers)
            press(near(centre, palmRadius));
        player_.frames(between(5, 40));
        break;
    }
    case Act::back:
        player_.pressBack();
        sent();
        break;
    case Act::tilt:
        player_.tilt(between(-1.5, 1.5));
        sent();
        break;
    case Act::shake:
        player_.shake(between(0.1, 1.2));
        sent();
        break;
    case Act::leave:
        leaveForHome();
        break;
    }
}

void Masher::pause()
{
    player_.frames(chance(0.05) ? between(10, 60) : between(0, 3));
    // Frames are drawn only when someone looks, and a parent looks at the screen now and then.
    if (chance(0.05))
        director().draw();
}

void Masher::letGo()
{
    while (!fingers_.empty()) {
        // Copied first, because both branches erase the entry.
        const int finger = fingers_.begin()->first;
        if (chance(0.8))
            lift(finger);
        else
            cancel(finger);
    }
    player_.frames(1);
}

void Masher::leaveForHome()
{
    // As the phone does: the window loses its focus, and with it every touch, the scripted player's too.
    for (const auto& [finger, point] : fingers_)
        player_.cancel(finger);
    // Cleared in one go after the loop: the masher's own `cancel` would erase from the map while
    // it is walked, and count each finger as an event.
    fingers_.clear();
    input().cancelAllTouches();
    player_.enterBackground();
    sent();
    player_.frames(between(1, 40));
    player_.enterForeground();
    sent();
}

void Masher::checkForErrors()
{
    const std::vector<std::string>& errors = player_.sandbox().errors;
    // Only errors new since the last look count: 5 logged with 3 seen reports 2.
    if (errors.size() > errorsSeen_)
        player_.fail(fmt::format("{} errors were logged", errors.size() - errorsSeen_));
    errorsSeen_ = errors.size();
}

void Masher::press(Vec2 point)
{
    const int finger = freeFinger();
    if (finger < 0)
        return;
    fingers_[finger] = point;
    player_.press(point, finger);
    sent();
}

void Masher::move(int finger, Vec2 point)
{
    fingers_[finger] = point;
    player_.moveFinger(point, finger);
    sent();
}

void Masher::lift(int finger)
{
    fingers_.erase(finger);
    player_.lift(finger);
    sent();
}

void Masher::cancel(int finger)
{
    fingers_.erase(finger);
    player_.cancel(finger);
    sent();
}

int Masher::freeFinger() const
{
    for (int finger = firstFinger; finger < firstFinger + mostFingers; ++finger) {
        if (!fingers_.contains(finger))
            return finger;
    }
    return -1;
}

int Masher::downFinger()
{
    if (fingers_.empty())
        return -1;
    // The map is ordered by finger, so the same draw finds the same one in a replay.
    return std::next(fingers_.begin(), between(0, static_cast<int>(fingers_.size()) - 1))->first;
}

Vec2 Masher::anyPoint()
{
    const Rect screen = director().visibleRect();
    return {between(screen.left(), screen.right()), between(screen.bottom(), screen.top())};
}

Vec2 Masher::aimedPoint()
{
    static const Query thing = Query("anything", [](Node&) { return true; }).touchable();
    const std::vector<Node*> things = thing.all();
    if (things.empty())
        return anyPoint();
    return near(thing.grip(*things[between(0, static_cast<int>(things.size()) - 1)]), aimJitter);
}

Vec2 Masher::near(Vec2 point, double distance)
{
    const Rect screen = director().visibleRect();
    // Each axis moves on its own, so the points fill a square. What falls outside the screen is
    // pulled to its edge.
    const Vec2 moved = point + Vec2{between(-distance, distance), between(-distance, distance)};
    return {std::clamp(moved.x, screen.left(), screen.right()), std::clamp(moved.y, screen.bottom(), screen.top())};
}

} // namespace

const std::vector<std::string>& mashedScenes()
{
    static const std::vector<std::string> scenes = [] {
        std::vector<std::string> names;
        for (const FDTest::Row& row : FDTest::rows())
            names.push_back(className(*row.screen));
        return names;
    }();
    return scenes;
}

void mash(ScriptedPlayer& player, const MashSettings& settings)
{
    // Checked for every scene before the first turn, so that a missing script shows at once and
    // not after many turns.
    for (const std::string& scene : mashedScenes())
        player.check(Step::all().contains(scene), "there is a step script for " + scene);
    Masher(player, settings).run();
}

} // namespace lantern
