#include "engine/files/Files.h"

#include "engine/core/Build.h"
#include "engine/core/Log.h"
#include "engine/files/WriteQueue.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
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

std::error_code writeToDisk(const std::string& path, std::string_view bytes)
{
    const OpenFile file(std::fopen(path.c_str(), "wb"));
    if (file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && std::fflush(file.get()) == 0)
        return {};
    return {errno, std::generic_category()};
}

std::error_code replaceOnDisk(const std::string& path, std::string_view bytes)
{
    // Named after the process, since two games may share a profile.
    const auto draft = fmt::format("{}.{}.part", path, getpid());
    std::error_code failure;
    fs::create_directories(fs::path(path).parent_path(), failure);
    if (!failure)
        failure = writeToDisk(draft, bytes);
    if (!failure)
        fs::rename(draft, path, failure);
    if (failure)
        std::remove(draft.c_str());
    return failure;
}

} // namespace

Files::Files() : assetRoot_(asFolder(builtAssetsFolder())) {}

Files::~Files() = default;

void Files::setAssetRoot(std::string_view folder)
{
    assetRoot_ = asFolder(folder);
}

void Files::setWritableFolder(std::string_view folder)
{
    finishWriting();
    writableFolder_ = asFolder(folder);
    keptInMemory_.clear();
    hasReportedUnwritable_ = false;
}

std::string Files::fullPath(std::string_view name) const
{
    takeInEndedWrites();
    if (keptInMemory_.contains(name) || (writes_ && writes_->isWriting(name)))
        return std::string(name);
    if (!name.starts_with('/')) {
        for (const auto& folder : searchPaths_) {
            if (auto path = fmt::format("{}{}/{}", assetRoot_, folder, name); isFile(path))
                return path;
        }
    }
    const auto path = (fs::path(assetRoot_) / name).string();
    return isFile(path) ? path : std::string();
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
        if (auto bytes = makeBytes())
            write(name, std::move(*bytes));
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
        if (!outcome.made)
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
