/*
 * Reads the tuning keys from FDConfigManager's table and changes a value through the setter found
 * there by name.
 */
#include "playtest/Tuning.h"

#include "food_module/services/FDConfigManager.h"

#include <algorithm>

namespace lantern {

const std::vector<std::string>& tuningKeys()
{
    // Built on the first call and kept, so the reference stays valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const FDConfigManager::Key& key : FDConfigManager::keys())
            all.emplace_back(key.name);
        return all;
    }();
    return keys;
}

void retune(const std::string& key, double value)
{
    (tuning().*std::ranges::find(FDConfigManager::keys(), key, &FDConfigManager::Key::name)->set)(value);
}

} // namespace lantern
