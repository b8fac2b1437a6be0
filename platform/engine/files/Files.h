// Finds, reads and writes the game's files. There is one, reached through `files()`.
//
// A name is either a full path or relative; a relative one is looked for under each search path in turn and then in
// the asset root. The game writes only into the writable folder, and what cannot be written there is kept in memory,
// where later reads find it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Files {
public:
    Files();

    /// At first, the folder into which the build wrote the assets.
    void setAssetRoot(std::string_view folder);
    /// Folders under the asset root.
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

    /// Ends in a slash. Until one is set it is empty, and everything written stays in memory.
    const std::string& writableFolder() const { return writableFolder_; }
    /// Forgets what was kept in memory. The folder is created when it is first written to.
    void setWritableFolder(std::string_view folder);
    std::string writablePath(std::string_view name) const { return writableFolder_ + std::string(name); }

    /// Empty if there is no such file.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    /// The file's bytes. Logs one error that names the file if it is missing or unreadable.
    std::optional<std::string> read(std::string_view name) const;
    /// Replaces the file of this name in the writable folder, in one step: a kill leaves the old one or the new.
    void write(std::string_view name, std::string bytes);

private:
    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::string writableFolder_;
    std::map<std::string, std::string, std::less<>> keptInMemory_;
    bool hasReportedUnwritable_ = false;
};

Files& files();

} // namespace lantern
