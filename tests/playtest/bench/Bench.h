// `playtest bench`: how fast and how small the game is beside a bare OpenGL program. The README explains the figures.
#pragma once

namespace lantern {

class ScriptedPlayer;

struct BenchSettings {
    /// One frame in so many is drawn; see FrameMeter.
    int drawEvery = 6;
    /// Also prints the times behind the ratios, and those of each scene.
    bool details = false;
};

/// Chooses SDL's off-screen picture and its dummy sound device, which mixes in real time as any other does, and the
/// software driver's threads as the game chooses them: for this process, before it opens either, and for the game and
/// the bare program that it starts.
void useBenchDevices();
/// Starts with the game just launched, and prints one `name value` a line.
void bench(ScriptedPlayer& player, const BenchSettings& settings);

} // namespace lantern
