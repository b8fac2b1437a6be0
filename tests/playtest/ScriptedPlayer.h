// Plays the real game by looking at the screen. It waits on what it sees, never for long: when its patience runs out it
// ends the run with a screenshot and a list of what is shown. Logged errors are printed and fail the run at its end.
#pragma once

#include "playtest/Album.h"
#include "playtest/Rule.h"
#include "playtest/Scripts.h"
#include "playtest/Watchdog.h"

#include <map>
#include <set>

namespace lantern {

struct RunSettings {
    Size size{640, 960};
    std::uint64_t seed = 1;
    std::string shotsFolder;
    std::string sheetFile;
    bool verbose = false;
    /// Tuning values that replace those of "config/fdConfig.plist", by key: {"move_duration", 0.3}.
    std::map<std::string, double> tuning;
    /// For the benchmark: nothing but faults is printed, and nothing is drawn unasked.
    bool measured = false;
};

class ScriptedPlayer : public Player {
public:
    /// Seconds of the game's time.
    static constexpr double usualPatience = 40;

    explicit ScriptedPlayer(const RunSettings& settings);

    /// Starts the game, whose start-up hook has been called.
    void launch();
    /// Ends the game, writes the sheets and answers whether the run passed.
    bool finish();

    // Looking
    /// The class of the running screen.
    static std::string screenName() { return runningScreenName(); }
    /// The running screen, which must be of this class.
    template <class Screen>
    Screen& screen()
    {
        auto* running = dynamic_cast<Screen*>(runningScreen());
        check(running != nullptr, "the screen is a " + className(typeid(Screen)));
        return *running;
    }
    static bool sees(const Query& query) { return query.first() != nullptr; }
    /// Whether a sound whose file contains the text has been played in this run.
    bool hasHeard(std::string_view file) const;
    const Sandbox& sandbox() const { return sandbox_; }
    /// Draws a frame and, where screenshots are wanted, keeps it.
    void shot(const std::string& caption);

    // Waiting
    void waitFor(const std::string& what, const Condition& condition, double patience = usualPatience);
    Node& waitFor(const Query& query, double patience = usualPatience);
    void waitUntilGone(const Query& query, double patience = usualPatience);
    /// Until a screen of this class runs and its transition is over.
    void waitForScreen(const std::string& name, double patience = usualPatience);

    // Acting
    using Player::tap;
    /// Waits until it is there and still.
    void tap(const Query& query);
    /// Plays one rule once, as soon as it applies.
    void perform(const Rule& rule);
    /// Waits for the next button, photographs the finished stage and presses it.
    void pressNext();
    /// Goes round the rules, playing each that applies, until the scene has changed. Presses next whenever it shows,
    /// and closes dialogs that no rule asked for. Where several things fit a rule, it takes them in turn.
    void follow(const std::vector<Rule>& rules);
    /// The same, but stops as soon as the condition holds or, with a query, something fits it.
    void followUntil(const Condition& done, const std::vector<Rule>& rules);
    void followUntil(const Query& seen, const std::vector<Rule>& rules);

    // Scenes
    enum class Entry {
        /// The running screen goes, and then the new one is shown at once.
        cut,
        /// As the game changes screens: through the fade, at whose end the running screen goes.
        fade,
    };
    /// Opens the screen of a step script directly.
    void open(const std::string& name, Entry entry = Entry::cut);
    /// Plays the running screen's step script, and whatever else it takes, until the next screen is there.
    void playStep(Style style = Style::first);
    /// Plays one step after the other, at least one, until this screen runs.
    void playUntil(const std::string& name, Style style = Style::first);

    // Judging
    /// Ends the run unless the claim holds.
    void check(bool holds, const std::string& claim);
    [[noreturn]] void fail(const std::string& reason);
    /// The command that a failure prints, to repeat what led to it.
    void setReplay(std::string command) { replay_ = std::move(command); }
    /// Someone else plays too. Until the step is over, a wait or a claim that fails gives up the gesture or script
    /// under way, not the run: the step is followed on from wherever it now is, and must still be finished.
    void interrupt() { interrupted_ = true; }

private:
    friend class Follower;

    void afterFrame() override;
    void hear(LogLevel level, std::string_view line);
    void note(const std::string& line) const;
    const Step& stepOf(const std::string& name);
    void waitForTransition();
    void waitUntilStill(const Node& node);
    /// False if the thing went away before it stood still.
    bool play(const Rule& rule, int turn);
    void letGoOfEverything();
    bool hasLeftStep() const;
    /// False if an interruption has broken it off.
    bool attempt(const Callback<>& play);
    /// Plays again, from the state it is in, what an interruption has broken off, unless the step has been left.
    void playInterruptibly(const Callback<>& play);
    /// Fails the run, or only the gesture if it has been interrupted.
    [[noreturn]] void giveUp(const std::string& reason);

    RunSettings settings_;
    Sandbox sandbox_;
    Watchdog watchdog_;
    Album album_;
    std::set<std::string, std::less<>> printedErrors_;
    bool keepsShots_;
    /// Set while a step script plays.
    std::optional<Weak<Scene>> sceneOfStep_;
    int framesUntilMidShot_ = 0;
    std::string midShotCaption_;
    std::string replay_;
    bool interrupted_ = false;
};

} // namespace lantern
