#include "engine/files/Files.h"

#include "engine/core/Build.h"
#include "engine/core/Log.h"
#include "engine/files/WriteQueue.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

namespace lantern {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

std::string asFolder(std::string_view folder)
{
    std::error_code ignored;
    return folder.empty() ? std::string() : (fs::absolute(folder, ignored) / "").string();
}

bool isFile(const std::string& path)
{
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> readFromDisk(const std::string& path)
{
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    std::string bytes;
    std::array<char, 65536> block;
    while (const auto count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// Writes the whole file and waits until it is on the disk.
std::error_code writeDurably(const std::string& path, std::string_view bytes)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return lastError();
    std::error_code failure;
    while (!bytes.empty() && !failure) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            failure = written == 0 ? std::make_error_code(std::errc::no_space_on_device) : lastError();
    }
    if (!failure && ::fsync(file) != 0)
        failure = lastError();
    if (::close(file) != 0 && !failure)
        failure = lastError();
    return failure;
}

/// So that a file created or renamed in the folder is still there after a power cut.
std::error_code syncFolder(const fs::path& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return lastError();
    const std::error_code failure = ::fsync(handle) == 0 ? std::error_code() : lastError();
    ::close(handle);
    return failure;
}

std::string draftOf(const std::string& path, pid_t process)
{
    return fmt::format("{}.{}.part", path, process);
}

/// The process that was writing a draft of this name, or nothing if it is not a draft.
std::optional<pid_t> writerOf(std::string_view draft)
{
    if (!draft.ends_with(".part"))
        return std::nullopt;
    draft.remove_suffix(std::string_view(".part").size());
    const auto dot = draft.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    const std::string_view digits = draft.substr(dot + 1);
    pid_t process = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    if (error != std::errc() || end != digits.data() + digits.size() || process <= 0)
        return std::nullopt;
    return process;
}

/// A process that is there, even if it is another user's, may still be writing. A PID that a new process has taken
/// since keeps its old draft until that process is gone too, which costs no more than the space of the draft. A game
/// that shares the profile from another PID namespace may be misjudged; if its draft is removed, its rename fails and
/// it keeps that save in memory, as for any failed write.
bool isGone(pid_t process)
{
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

/// The drafts that a killed game left. Saves lie at the top of the folder, so only that is looked through. A draft
/// bearing this process's own PID is a gone process's too: the process's one `Files` finishes its writes before it
/// sets the folder.
void removeAbandonedDrafts(const std::string& folder)
{
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        const std::string name = entry->path().filename();
        const std::optional<pid_t> writer = writerOf(name);
        std::error_code ignored;
        if (writer && (*writer == getpid() || isGone(*writer)) && fs::remove(entry->path(), ignored))
            logDebug("Removed {}, which a game that ended left half written", name);
    }
}

std::error_code replaceOnDisk(const std::string& path, std::string_view bytes)
{
    // Named after the process, since two games may share a profile.
    const auto draft = draftOf(path, getpid());
    const fs::path folder = fs::path(path).parent_path();
    std::error_code failure;
    if (fs::create_directories(folder, failure))
        failure = syncFolder(folder.parent_path());
    if (!failure)
        failure = writeDurably(draft, bytes);
    if (!failure)
        fs::rename(draft, path, failure);
    if (failure) {
        std::remove(draft.c_str());
        return failure;
    }
    return syncFolder(folder);
}

} // namespace

Files::Files() : assetRoot_(asFolder(builtAssetsFolder())) {}

Files::~Files()
{
    finishWriting();
}

void Files::setAssetRoot(std::string_view folder)
{
    assetRoot_ = asFolder(folder);
    foundAssets_.clear();
}

void Files::setSearchPaths(std::vector<std::string> paths)
{
    searchPaths_ = std::move(paths);
    foundAssets_.clear();
}

void Files::setWritableFolder(std::string_view folder)
{
    finishWriting();
    writableFolder_ = asFolder(folder);
    keptInMemory_.clear();
    hasReportedUnwritable_ = false;
    if (!writableFolder_.empty())
        removeAbandonedDrafts(writableFolder_);
}

std::string Files::fullPath(std::string_view name) const
{
    // A write leaves its outcome before it stops being under way, so asking first misses none that ends meanwhile.
    const bool isBeingWritten = writes_ && writes_->isWriting(name);
    takeInEndedWrites();
    if (isBeingWritten || keptInMemory_.contains(name))
        return std::string(name);
    if (name.starts_with('/')) {
        std::string path(name);
        return isFile(path) ? path : std::string();
    }
    return findAsset(name);
}

std::string Files::findAsset(std::string_view name) const
{
    if (const auto found = foundAssets_.find(name); found != foundAssets_.end())
        return found->second;
    const auto remember = [&](std::string path) { return foundAssets_.emplace(name, std::move(path)).first->second; };
    for (const auto& folder : searchPaths_) {
        if (auto path = fmt::format("{}{}/{}", assetRoot_, folder, name); isFile(path))
            return remember(std::move(path));
    }
    if (auto path = assetRoot_ + std::string(name); isFile(path))
        return remember(std::move(path));
    return {};
}

std::optional<std::string> Files::read(std::string_view name) const
{
    waitForWrite(name);
    if (const auto kept = keptInMemory_.find(name); kept != keptInMemory_.end())
        return kept->second;
    const auto path = fullPath(name);
    auto bytes = readFromDisk(path);
    if (!bytes)
        logError("{}: {}", name, path.empty() ? "no such file" : "the file cannot be read");
    return bytes;
}

void Files::write(std::string_view name, std::string bytes)
{
    const auto path = writablePath(name);
    // An earlier write of the same file must not land after this one.
    waitForWrite(path);
    if (writableFolder_.empty()) {
        keptInMemory_[path] = std::move(bytes);
        return;
    }
    const auto failure = replaceOnDisk(path, bytes);
    if (failure)
        keepInMemory(path, std::move(bytes), failure);
    else
        keptInMemory_.erase(path);
}

void Files::writeLater(std::string_view name, MakeBytes makeBytes)
{
    // Without a folder it all stays in memory, which is quick.
    if (writableFolder_.empty()) {
        // What is thrown costs only this file, as on the worker.
        try {
            if (auto bytes = makeBytes())
                write(name, std::move(*bytes));
        } catch (const std::exception& exception) {
            logError("{} is not written: {}", writablePath(name), exception.what());
        }
        return;
    }
    if (!writes_)
        writes_ = std::make_unique<WriteQueue>(replaceOnDisk);
    writes_->add(writablePath(name), std::move(makeBytes));
}

void Files::finishWriting()
{
    if (writes_)
        writes_->waitForAll();
    takeInEndedWrites();
}

void Files::takeInEndedWrites() const
{
    if (!writes_)
        return;
    for (auto& outcome : writes_->takeOutcomes()) {
        if (!outcome.thrown.empty())
            logError("{} is not written: {}", outcome.path, outcome.thrown);
        else if (!outcome.made)
            logError("{} is not written: what it should hold could not be made", outcome.path);
        else if (outcome.failure)
            keepInMemory(outcome.path, std::move(outcome.bytes), outcome.failure);
        else
            keptInMemory_.erase(outcome.path);
    }
}

void Files::waitForWrite(std::string_view path) const
{
    if (writes_)
        writes_->waitFor(path);
    takeInEndedWrites();
}

void Files::keepInMemory(const std::string& path, std::string bytes, const std::error_code& failure) const
{
    if (!std::exchange(hasReportedUnwritable_, true))
        logWarning("Cannot write to {} ({}); what is saved lasts until the game ends", writableFolder_,
                   failure.message());
    keptInMemory_[path] = std::move(bytes);
}

Files& files()
{
    static Files instance;
    return instance;
}

} // namespace lantern
