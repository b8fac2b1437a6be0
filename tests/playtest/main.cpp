/*
 * Turns the command line into one run of the game, and its result into the exit status. Exactly
 * one of four commands is parsed: tour, step and mash share a set of options, while bench has its
 * own and returns before the shared ones are used. All four end in `run`, which launches the game
 * and hands the player to the function that plays.
 */
#include "app/StartHook.h"
#include "engine/render/Renderer.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Tuning.h"
#include "playtest/bench/Bench.h"
#include "playtest/mash/Masher.h"

#include <CLI/CLI.hpp>

#include <fmt/ranges.h>

#include <charconv>
#include <cstdio>
#include <iterator>

namespace lantern {
namespace {

// Works for a type whose static `all()` gives pairs keyed by name, as Tour and Step do. The names
// become the values that the command line accepts.
template <class Script>
std::vector<std::string> namesOfAll()
{
    std::vector<std::string> names;
    for (const auto& [name, script] : Script::all())
        names.push_back(name);
    return names;
}

/// "move_duration=0.3" into its key and value, or an empty key.
std::pair<std::string, double> tuningOf(std::string_view option)
{
    const std::size_t equals = option.find('=');
    const std::string key(option.substr(0, equals));
    double value = 0;
    // Without a `=`, `equals + 1` wraps round to 0 and the whole option is taken as the number,
    // which the test below turns down. With the `=` at the very end the number is empty, and that
    // fails to parse.
    const std::string_view number = option.substr(std::min(equals + 1, option.size()));
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must reach to the end of the option: `move_duration=0.3s` stops at the `s` and is
    // refused.
    if (equals == std::string_view::npos || !std::ranges::count(tuningKeys(), key) || error != std::errc() ||
        end != number.data() + number.size() || value <= 0)
        return {};
    return {key, value};
}

bool run(const RunSettings& settings, const LaunchSettings& launchWith, const Callback<void(ScriptedPlayer&)>& play)
{
    // In place before the start, so that whatever reads them on the way up finds those of this
    // run.
    launchSettings() = launchWith;
    lanternKitchenStart(nullptr);
    Application::current()->initContextAttributes();

    ScriptedPlayer player(settings);
    player.launch();
    play(player);
    const bool passed = player.finish();
    // Comes last, since the play and its finish may still need the renderer.
    renderer().shutDown();
    return passed;
}

bool runBench(const BenchSettings& settings)
{
    // The environment has to be set before `run` launches the game and the devices open.
    useBenchDevices();
    return run({.measured = true}, {}, [&](ScriptedPlayer& player) { bench(player, settings); });
}

int playtest(int argc, char** argv)
{
    RunSettings settings;
    BenchSettings benchSettings;
    MashSettings mashSettings;
    std::string size = "640x960";
    std::string tourName;
    std::vector<std::string> stepNames;
    std::vector<std::string> tunings;
    bool second = false;

    CLI::App line("Plays Lantern Street Kitchen off screen, by touch.", "playtest");
    line.require_subcommand(1);
    CLI::App* tour = line.add_subcommand("tour", "Play a tour from the launch of the game");
    tour->add_option("NAME", tourName)->required()->check(CLI::IsMember(namesOfAll<Tour>()));
    CLI::App* step =
        line.add_subcommand("step", "Open a scene through the fade and play it; or several, one after the other");
    // Not required, because `--tilting` alone can fill the list; the empty case is caught after
    // parsing.
    step->add_option("CLASS", stepNames)->check(CLI::IsMember(namesOfAll<Step>()));
    step->add_flag("--second", second, "Play in the style of the second round");
    bool tilting = false;
    step->add_flag("--tilting", tilting, "Also play each step that pours or shakes by tilting in the second round");
    CLI::App* mashing = line.add_subcommand("mash", "Open each scene in turn and mash it, as a small child would");
    mashing->add_option("--events", mashSettings.events, "So many touches, keys and shakes in all")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    mashing->add_option("--scene", mashSettings.firstScene, "Begin with this scene of the developer's menu")
        ->check(CLI::IsMember(mashedScenes()));
    // The three write to the same variables, which works because only one command is parsed in a
    // run.
    for (CLI::App* command : {tour, step, mashing}) {
        command->add_option("--size", size, "The screen's size")->type_name("WxH")->capture_default_str();
        command->add_option("--shots", settings.shotsFolder, "Save numbered screenshots here")->type_name("DIR");
        command->add_option("--sheet", settings.sheetFile, "Save them reduced, on contact sheets")->type_name("FILE");
        command->add_option("--seed", settings.seed, "For the game's random generator")->capture_default_str();
        command->add_flag("--verbose", settings.verbose, "Print each gesture and the developer's log lines");
        command
            ->add_option("--tuning", tunings,
                         fmt::format("Play at another pace than config/fdConfig.plist's; the keys: {}",
                                     fmt::join(tuningKeys(), ", ")))
            ->type_name("KEY=VALUE")
            ->check([](const std::string& option) {
                // A validator answers with an error text, or with an empty one to accept. Once
                // parsing is through, `tuningOf` therefore gives a real key for each option.
                return tuningOf(option).first.empty() ? "not a tuning key and a positive number: " + option
                                                      : std::string();
            });
    }
    CLI::App* benching = line.add_subcommand("bench", "Measure speed and memory beside a bare OpenGL program");
    benching->add_option("--draw-every", benchSettings.drawEvery, "Draw one frame in so many, and the long ones")
        ->check(CLI::Range(1, 60))
        ->capture_default_str();
    benching->add_flag("--details", benchSettings.details, "Also print the figures of each scene and meal");
    // On a wrong option, and after printing the help, this macro returns from the function.
    CLI11_PARSE(line, argc, argv)
    if (tilting)
        std::ranges::copy(Step::tilting(), std::back_inserter(stepNames));
    if (step->parsed() && stepNames.empty()) {
        fmt::print(stderr, "Name a step to play, or give --tilting\n");
        return EXIT_FAILURE;
    }
    if (benching->parsed())
        return runBench(benchSettings) ? EXIT_SUCCESS : EXIT_FAILURE;
    settings.size = Surface::sizeFromOption(size);
    // A key given twice keeps its last value.
    for (const std::string& option : tunings)
        settings.tuning.insert_or_assign(tuningOf(option).first, tuningOf(option).second);
    if (mashing->parsed()) {
        mashSettings.seed = settings.seed;
        // These go into the replay line that each turn prints, so they must carry what differs
        // from the defaults. Seed, scene and events are added there.
        if (size != "640x960")
            mashSettings.otherOptions = " --size " + size;
        for (const std::string& option : tunings)
            mashSettings.otherOptions += " --tuning " + option;
        const auto play = [&](ScriptedPlayer& player) { mash(player, mashSettings); };
        return run(settings, {}, play) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    const auto playSteps = [&](ScriptedPlayer& player) {
        for (const std::string& name : stepNames) {
            // As in the game, each is entered through the fade from the screen before it, which goes at the fade's
            // end. A scene that the one before has led to is played as it is.
            if (ScriptedPlayer::screenName() != name)
                player.open(name, ScriptedPlayer::Entry::fade);
            player.playStep(second ? Style::second : Style::first);
        }
    };
    // Null for `step`, the only other command that gets this far. A name outside the table was
    // refused in parsing, so `at` finds it.
    const Tour* chosen = tour->parsed() ? Tour::all().at(tourName) : nullptr;
    const bool passed = chosen ? run(settings, chosen->settings, chosen->play) : run(settings, {}, playSteps);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace lantern

int main(int argc, char** argv)
{
    // Line by line also into a pipe, so that a crash does not take the run's last words with it.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    return lantern::playtest(argc, argv);
}
