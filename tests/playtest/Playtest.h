// All that a tour or a step script needs: the player, queries, rules, and `at(x, y)` for design points.
#pragma once

#include "food_module/services/FDLibraryAdapter.h"
#include "playtest/ScriptedPlayer.h"
