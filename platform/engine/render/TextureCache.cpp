#include "engine/render/TextureCache.h"

#include "engine/files/Files.h"
#include "engine/render/PictureFile.h"

#include <memory>

namespace lantern {
namespace {

/// The game writes only into the writable folder, or into memory while it has none; such a file may be on its way.
bool mayBeWritten(std::string_view path)
{
    const std::string& folder = files().writableFolder();
    return !path.starts_with('/') || (!folder.empty() && path.starts_with(folder));
}

std::optional<Size> sizeIn(std::string_view bytes)
{
    std::optional<PictureFile> header = PictureFile::of(bytes);
    return header ? header->readSize() : std::nullopt;
}

} // namespace

TextureCache& textures()
{
    static TextureCache instance;
    return instance;
}

Ref<Texture> TextureCache::get(std::string_view file)
{
    if (const auto known = textures_.find(file); known != textures_.end()) {
        unclaimed_.erase(known->first);
        return known->second;
    }
    const std::string path = files().fullPath(file);
    return path.empty() || mayBeWritten(path) ? readThroughFiles(file) : readFromDisk(file, path);
}

Ref<Texture> TextureCache::readFromDisk(std::string_view file, const std::string& path)
{
    std::optional<PictureFile> header = PictureFile::open(path);
    if (!header)
        return readThroughFiles(file);
    const std::optional<Size> size = header->readSize();
    if (!size) {
        Image::reportDamaged(file);
        return nullptr;
    }
    // The worker reads on from the file that was opened here, so that one replaced meanwhile cannot hand it other
    // pixels than the header promised.
    auto picture = std::make_shared<PictureFile>(std::move(*header));
    return startDecoding(file, *size, [picture] { return picture->read(); });
}

Ref<Texture> TextureCache::readThroughFiles(std::string_view file)
{
    // Files waits for one that is being written, and names one that is missing or cannot be read.
    std::optional<std::string> bytes = files().read(file);
    if (!bytes)
        return nullptr;
    const std::optional<Size> size = sizeIn(*bytes);
    if (!size) {
        Image::reportDamaged(file);
        return nullptr;
    }
    return startDecoding(file, *size,
                         [bytes = std::move(*bytes)] { return PictureFile::decode(std::string_view(bytes)); });
}

Ref<Texture> TextureCache::startDecoding(std::string_view file, Size size, Decoder::Read read)
{
    auto texture = make<Texture>(size, decoder_.start(std::move(read), size), std::string(file));
    pending_.emplace_back(texture);
    return textures_[std::string(file)] = texture;
}

void TextureCache::evict(std::string_view file)
{
    textures_.erase(std::string(file));
    unclaimed_.erase(std::string(file));
}

void TextureCache::keep(std::string_view file, Ref<Texture> texture)
{
    textures_.insert_or_assign(std::string(file), std::move(texture));
    unclaimed_.emplace(file);
}

void TextureCache::dropUnused()
{
    // Letting go of a texture for a moment shows whether anything else holds it.
    for (auto& [file, texture] : textures_) {
        if (unclaimed_.contains(file))
            continue;
        const Weak<Texture> watched = texture;
        texture = nullptr;
        texture = watched.get();
    }
    std::erase_if(textures_, [](const auto& entry) { return !entry.second; });
}

void TextureCache::receiveDecoded()
{
    std::erase_if(pending_, [](const Weak<Texture>& texture) {
        if (!texture)
            return true;
        if (!texture->isReady())
            return false;
        texture->inked();
        return true;
    });
}

} // namespace lantern
