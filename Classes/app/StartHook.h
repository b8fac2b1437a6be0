// The one function that the game's library exports. The shell calls it once; it creates the application object.
#pragma once

/// The environment is whatever the shell wishes to hand over. The game does not look into it.
extern "C" void lanternKitchenStart(void* environment);
