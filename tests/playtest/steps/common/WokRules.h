// How the scripted player works at the wok, and how it checks what came out of it.
#pragma once

#include "dishes/common/Dish.h"
#include "playtest/Playtest.h"

namespace lantern {

/// Carries every vessel that waits to its spot and pours it, then stirs with the spatula. The second style goes from
/// the left, and lines all of them up before one tilt pours them together.
std::vector<Rule> wokRules(Style style);

/// Those rules, and three bowls from the strip: whichever are in sight, after a swipe in the second style.
std::vector<Rule> wokRulesWithStrip(Style style);

/// Follows the rules to the end of a step that saves its dish, and checks that the saved picture shows every layer that
/// was poured, as it lay in the wok.
void cookAndCheckPicture(ScriptedPlayer& player, const Dish& dish, const std::vector<Rule>& rules);

/// The script of the three plating steps.
void plate(ScriptedPlayer& player, Style style);

} // namespace lantern
