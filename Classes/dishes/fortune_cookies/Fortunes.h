// The notes that go into a batch of cookies: five printed ones and, last, the one that the child drew.
#pragma once

#include <string>

namespace lantern {

constexpr int fortuneCount = 6;

/// They are numbered from 0. The child's own is always the one drawn last.
std::string fortunePicture(int number);

} // namespace lantern
