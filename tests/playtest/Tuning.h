// The tuning values of "config/fdConfig.plist" by their keys, so that a run can play the game at another pace than the
// one it ships with.
#pragma once

#include <string>
#include <vector>

namespace lantern {

/// The keys of FDConfigManager, in the file's order.
const std::vector<std::string>& tuningKeys();
/// In place of the file's value, for the rest of the run. The key is one of `tuningKeys`.
void retune(const std::string& key, double value);

} // namespace lantern
