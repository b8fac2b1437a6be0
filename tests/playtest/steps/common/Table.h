// The scripts of setting the table and of eating, which are the same for every dish.
#pragma once

#include "playtest/Playtest.h"

namespace lantern {

/// Opens a category of the decoration bar and taps an item; the second style scrolls to another.
void pickFromCategory(ScriptedPlayer& player, Style style, Vec2 tab);
/// Picks chopsticks and a tea; the second style scrolls to others.
void setTable(ScriptedPlayer& player, Style style);
/// Drinks the tea if there is one, eats the dish up, asks for it again, takes a bite and answers the rate-us pop-up.
void dine(ScriptedPlayer& player, Style style);

} // namespace lantern
