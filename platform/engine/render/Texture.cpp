#include "engine/render/Texture.h"

#include "engine/render/GlTexture.h"
#include "engine/render/Premultiplied.h"

#include <algorithm>

namespace lantern {
namespace {

/// Columns and rows from the top-left corner; `right` and `bottom` lie just outside.
struct Margins {
    int left;
    int top;
    int right;
    int bottom;
};

/// One clear pixel is kept around the ink, so that the edge is filtered just as it would be in the whole picture.
Margins marginsOf(const Image& image)
{
    const int width = image.width();
    Margins ink{width, image.height(), 0, 0};
    for (int row = 0; row < image.height(); ++row) {
        const auto line = image.pixels().subspan(static_cast<std::size_t>(row) * width, width);
        int first = 0;
        while (first < width && line[first].a == 0)
            ++first;
        if (first == width)
            continue;
        int end = width;
        while (line[end - 1].a == 0)
            --end;
        ink = {std::min(ink.left, first), std::min(ink.top, row), std::max(ink.right, end), row + 1};
    }
    if (ink.right == 0)
        return {0, 0, 1, 1};
    return {std::max(ink.left - 1, 0), std::max(ink.top - 1, 0), std::min(ink.right + 1, width),
            std::min(ink.bottom + 1, image.height())};
}

} // namespace

Ref<Texture> Texture::create(const Image& image, std::string file)
{
    if (image.pixels().empty())
        return create(Image(1, 1), std::move(file));

    const Margins kept = marginsOf(image);
    const int width = kept.right - kept.left;
    const int height = kept.bottom - kept.top;
    std::vector<Color> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int row = kept.top; row < kept.bottom; ++row) {
        const auto line = image.pixels().subspan(static_cast<std::size_t>(row) * image.width() + kept.left, width);
        pixels.insert(pixels.end(), line.begin(), line.end());
    }

    bool opaque = true;
    for (Color& pixel : pixels) {
        if (pixel.a != colors::white.a) {
            pixel = premultiplied(pixel);
            opaque = false;
        }
    }
    return make<Texture>(image.size(), Rect{{kept.left, kept.top}, {width, height}}, opaque,
                         std::make_shared<GlTexture>(width, height, std::move(pixels)), std::move(file));
}

Ref<Texture> Texture::canvas(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    const Size size{width, height};
    return make<Texture>(size, Rect{{}, size}, false, std::make_shared<GlTexture>(width, height), std::string());
}

Texture::Texture(Size size, Rect inked, bool opaque, std::shared_ptr<GlTexture> storage, std::string file)
    : size_(size), inked_(inked), opaque_(opaque), storage_(std::move(storage)), file_(std::move(file))
{
}

} // namespace lantern
