// The value store, through which one scene hands the player's picks to the next. Values are kept by group and key, in
// memory only, until the process ends.
#pragma once

#include "engine/files/Value.h"

#include <map>
#include <string>
#include <string_view>

namespace lantern {

class DataManager {
public:
    static DataManager& getInstance();

    void insertDataOverrideOriginData(std::string_view group, std::string_view key, Value value);
    /// Stores the value only if nothing is stored there yet.
    void insertDataNotOverrideOriginData(std::string_view group, std::string_view key, Value value);
    /// The null value if nothing is stored there.
    Value getData(std::string_view group, std::string_view key) const;

    /// Forgets everything, as a new process would have.
    void clear() { groups_.clear(); }

private:
    std::map<std::string, ValueMap, std::less<>> groups_;
};

} // namespace lantern
