// The rules of the dough's mixing, for a tour that stops to look on the way.
#pragma once

#include "playtest/Playtest.h"

namespace lantern {

std::vector<Rule> mixingRules(Style style);

} // namespace lantern
