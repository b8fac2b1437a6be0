// Finds, reads and writes the game's files. There is one, reached through `files()`.
//
// A name is either a full path or relative; a relative one is looked for under each search path in turn and then in
// the asset root. The game writes only into the writable folder, and what cannot be written there is kept in memory,
// where later reads find it. The assets do not change while the game runs, so where a relative name was found is
// remembered until the asset root or the search paths change: most pictures and sounds are asked for again and again,
// and a sound may lie under the last of many search paths.
//
// A file can also be made and written on a worker thread, so that the frame goes on meanwhile; its readers wait for it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace lantern {

class WriteQueue;

class Files {
public:
    /// Makes what a file is to hold; nothing when it cannot. It runs on a worker thread and must touch nothing else.
    using MakeBytes = std::function<std::optional<std::string>()>;

    Files();
    /// Finishes the writes under way and reports what went wrong, as the game ends.
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// At first, the folder into which the build wrote the assets.
    void setAssetRoot(std::string_view folder);
    /// Folders under the asset root.
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<std::string> paths);

    /// Ends in a slash. Until one is set it is empty, and everything written stays in memory.
    const std::string& writableFolder() const { return writableFolder_; }
    /// Finishes the writes under way, then forgets what was kept in memory, and removes the drafts that games which
    /// have ended left in the folder. The folder is created when it is first written to.
    void setWritableFolder(std::string_view folder);
    std::string writablePath(std::string_view name) const { return writableFolder_ + std::string(name); }

    /// Empty if there is no such file. A file that is being written is there.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    /// The file's bytes, once it has been written if that is under way. Logs one error that names the file if it is
    /// missing or unreadable.
    std::optional<std::string> read(std::string_view name) const;
    /// Replaces the file of this name in the writable folder, in one step: a kill or a power cut leaves the old one or
    /// the new, and a failure the old one.
    void write(std::string_view name, std::string bytes);
    /// The same, but the bytes are made and written on a worker thread while this returns at once. Files are written
    /// in the order they were asked for. What goes wrong, an exception thrown by `makeBytes` included, is reported a
    /// frame or so later.
    void writeLater(std::string_view name, MakeBytes makeBytes);
    /// Waits for every write under way and reports what went wrong.
    void finishWriting();
    /// Reports what went wrong in the writes that have ended, without waiting for the others. The frame loop calls it.
    void takeInEndedWrites() const;

private:
    /// Where a relative name lies among the assets; empty if it is not there.
    std::string findAsset(std::string_view name) const;
    void waitForWrite(std::string_view path) const;
    void keepInMemory(const std::string& path, std::string bytes, const std::error_code& failure) const;

    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    mutable std::map<std::string, std::string, std::less<>> foundAssets_;
    std::string writableFolder_;
    // What the worker hands back is taken in by whichever call looks next, reads included.
    mutable std::map<std::string, std::string, std::less<>> keptInMemory_;
    mutable bool hasReportedUnwritable_ = false;
    std::unique_ptr<WriteQueue> writes_;
};

Files& files();

} // namespace lantern
