#include "engine/render/PendingPixels.h"

#include "engine/render/Decoder.h"

#include <utility>

namespace lantern {

PendingPixels::PendingPixels(Decoder& decoder, std::string bytes, Size expected)
    : decoder_(decoder), bytes_(std::move(bytes)), expected_(expected)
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
    // While a worker finishes these, the pictures still in the queue are the likeliest to be needed next.
    while (stage_ != Stage::done) {
        if (const std::shared_ptr<PendingPixels> other = decoder_.nextInQueue())
            decoder_.decode(*other, lock);
        else
            decoder_.finished_.wait(lock);
    }
    return std::move(pixels_);
}

void PendingPixels::decode()
{
    // The file's bytes go as soon as they are unpacked, before the picture is trimmed into a copy of its own.
    std::optional<Image> image = Image::decode(std::exchange(bytes_, {}));
    if (image && image->size() == expected_)
        pixels_ = Texture::prepare(std::move(*image));
}

} // namespace lantern
