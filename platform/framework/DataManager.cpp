/*
 * Keeps a map of groups, each a map of values by key. Storing creates a group when it is first
 * needed; reading leaves the store unchanged.
 */
#include "framework/DataManager.h"

namespace lantern {

DataManager& DataManager::getInstance()
{
    static DataManager instance;
    return instance;
}

void DataManager::insertDataOverrideOriginData(std::string_view group, std::string_view key, Value value)
{
    groups_[std::string(group)].insert_or_assign(std::string(key), std::move(value));
}

void DataManager::insertDataNotOverrideOriginData(std::string_view group, std::string_view key, Value value)
{
    // A key that holds the null value counts as taken too.
    groups_[std::string(group)].try_emplace(std::string(key), std::move(value));
}

Value DataManager::getData(std::string_view group, std::string_view key) const
{
    // Looked up with find because the index operator would add an empty group, which a const
    // method cannot do.
    const auto values = groups_.find(group);
    return values == groups_.end() ? Value() : valueAt(values->second, key);
}

} // namespace lantern
