/*
 * Keeps one registry for tours and one for steps, which their constructors fill and the lookups by
 * name read. The maps hold plain pointers, so a registered object must stay where it is for as
 * long as it can be looked up.
 */
#include "playtest/Scripts.h"

#include "playtest/ScriptedPlayer.h"

namespace lantern {
namespace {

template <class Script>
std::map<std::string, const Script*>& registered()
{
    // Being local, the map is built on first use, whatever order the constants in other files are
    // initialised in.
    static std::map<std::string, const Script*> scripts;
    return scripts;
}

} // namespace

Tour::Tour(const char* name, Play playIt, LaunchSettings launchWith) : play(playIt), settings(std::move(launchWith))
{
    registered<Tour>()[name] = this;
}

const std::map<std::string, const Tour*>& Tour::all()
{
    return registered<Tour>();
}

Step::Step(std::string screenName, Create createIt, Play playIt, Prepare prepareIt, bool tiltsToo)
    : create(createIt), play(playIt), prepare(std::move(prepareIt)), tilts(tiltsToo)
{
    registered<Step>()[std::move(screenName)] = this;
}

const std::map<std::string, const Step*>& Step::all()
{
    return registered<Step>();
}

std::vector<std::string> Step::tilting()
{
    std::vector<std::string> names;
    for (const auto& [name, step] : all()) {
        if (step->tilts)
            names.push_back(name);
    }
    return names;
}

Step::Prepare afterPlaying(std::string screenName)
{
    return [screenName = std::move(screenName)](ScriptedPlayer& player) {
        // Opening runs that step's own preparation first, so preparations can chain.
        player.open(screenName);
        player.playStep();
    };
}

} // namespace lantern
