// A small child at the phone: random touches of up to five fingers, palms, the back key, tilts, shakes and the home
// button, in bursts. It opens each scene of the developer's menu in turn, mashes it, and breaks in again and again
// while the scripted player finishes the step; the step must still be finished and lead on.
//
// Everything comes from the seed: each turn reseeds the game's generator and its own, so a turn is replayed by the line
// that it prints before it starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lantern {

class ScriptedPlayer;

struct MashSettings {
    std::uint64_t seed = 1;
    /// Of the whole run.
    long events = 1000;
    /// Where the first turn begins; after it the turns go down the menu, round and round.
    std::string firstScene;
    /// Added to the command that replays a turn: " --size 768x960".
    std::string otherOptions;
};

/// The class names of the menu's scenes, from its top.
const std::vector<std::string>& mashedScenes();

void mash(ScriptedPlayer& player, const MashSettings& settings);

} // namespace lantern
