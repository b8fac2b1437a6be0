#include "engine/render/PendingPixels.h"

#include <exception>
#include <utility>

namespace lantern {

PendingPixels::PendingPixels(Decoder& decoder, Decoder::Read read, Size expected)
    : decoder_(decoder), read_(std::move(read)), expected_(expected)
{
}

bool PendingPixels::isDone() const
{
    const std::scoped_lock lock(decoder_.mutex_);
    return stage_ == Stage::done;
}

std::optional<TexturePixels> PendingPixels::take()
{
    std::unique_lock lock(decoder_.mutex_);
    if (stage_ == Stage::queued)
        decoder_.decode(*this, lock);
    decoder_.finished_.wait(lock, [this] { return stage_ == Stage::done; });
    return std::move(pixels_);
}

void PendingPixels::reportFailure(std::string_view file) const
{
    Image::reportDamaged(file, failure_);
}

void PendingPixels::decode()
{
    try {
        // The reading goes as soon as it is done, and with it any bytes of the file that it holds, before the picture
        // is trimmed into a copy of its own.
        std::optional<Image> image = std::exchange(read_, nullptr)();
        if (image && image->size() == expected_)
            pixels_ = Texture::prepare(std::move(*image));
    } catch (const std::exception& error) {
        // A picture that cannot be had costs only itself; the game goes on.
        failure_ = error.what();
    } catch (...) {
        failure_ = "an unknown exception";
    }
}

} // namespace lantern
