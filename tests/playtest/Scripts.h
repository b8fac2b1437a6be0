// Tours and step scripts. Each registers itself, as a constant in a file of its own:
//
//     const Tour tour("rice", play);
//     const StepScript<FRMakeEggs> script(play);
//     const StepScript<FRCleanRice> script(play, tilts);
#pragma once

#include "engine/core/Application.h"
#include "playtest/Query.h"

#include <map>

namespace lantern {

class ScriptedPlayer;

/// The second round does it differently: it tilts or shakes instead of tapping, picks others, serves instead of eating.
enum class Style { first, second };

template <class T>
T pick(Style style, T inFirstRound, T inSecondRound)
{
    return style == Style::first ? inFirstRound : inSecondRound;
}

struct Tour {
    /// Starts with the game just launched.
    using Play = void (*)(ScriptedPlayer&);

    Tour(const char* name, Play playIt, LaunchSettings launchWith = {});
    static const std::map<std::string, const Tour*>& all();

    Play play;
    LaunchSettings settings;
};

/// Said by a step that is poured or shaken by tilting in the second round: `playtest step --tilting` plays each such
/// one.
struct Tilts {};
inline constexpr Tilts tilts;

struct Step {
    /// Finishes the scene from whatever state it is in.
    using Play = void (*)(ScriptedPlayer&, Style);
    using Create = Ref<Node> (*)();
    /// Leaves behind what earlier scenes would have, before the scene is opened directly.
    using Prepare = Callback<void(ScriptedPlayer&)>;

    Step(std::string screenName, Create createIt, Play playIt, Prepare prepareIt, bool tiltsToo);
    /// By class name.
    static const std::map<std::string, const Step*>& all();
    /// The class names of those that tilt.
    static std::vector<std::string> tilting();

    Create create;
    Play play;
    Prepare prepare;
    bool tilts;
};

template <class Screen>
struct StepScript : Step {
    explicit StepScript(Play playIt, Prepare prepareIt = {})
        : Step(className(typeid(Screen)), createScreen, playIt, std::move(prepareIt), false)
    {
    }
    StepScript(Play playIt, Tilts /*unused*/) : Step(className(typeid(Screen)), createScreen, playIt, {}, true) {}

private:
    static Ref<Node> createScreen() { return Screen::create(); }
};

/// Prepares a step by playing the one of this class name, unseen: for a scene that needs its picture or its picks.
Step::Prepare afterPlaying(std::string screenName);

} // namespace lantern
