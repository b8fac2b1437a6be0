#include "engine/render/Texture.h"

#include "engine/render/GlTexture.h"
#include "engine/render/PendingPixels.h"
#include "engine/render/Premultiplied.h"

#include <algorithm>
#include <utility>
#include <vector>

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
        const auto line = image.row(row);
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

/// Row by row, each column's run of opaque pixels up to that row is a bar, and the widest rectangle under each bar that
/// the bars beside it allow is a candidate. Only every eighth row and the last are looked at so, which costs a solid
/// part at most seven rows at its bottom, and most of the time: the bars themselves are cheap to keep.
Rect largestSolidPart(const Image& image)
{
    struct Bar {
        int left;
        int height;
    };
    constexpr int rowsApart = 8;
    const int width = image.width();
    std::vector<int> heights(width + 1, 0);
    std::vector<Bar> open;
    Rect best;
    int bestPixels = 0;
    for (int row = 0; row < image.height(); ++row) {
        const auto line = image.row(row);
        for (int column = 0; column < width; ++column)
            heights[column] = line[column].a == colors::white.a ? heights[column] + 1 : 0;
        if (row % rowsApart != rowsApart - 1 && row != image.height() - 1)
            continue;
        open.clear();
        for (int column = 0; column <= width; ++column) {
            int left = column;
            while (!open.empty() && open.back().height >= heights[column]) {
                const Bar bar = open.back();
                open.pop_back();
                if (bar.height * (column - bar.left) > bestPixels) {
                    bestPixels = bar.height * (column - bar.left);
                    best = {{bar.left, row + 1 - bar.height}, {column - bar.left, bar.height}};
                }
                left = bar.left;
            }
            open.push_back({left, heights[column]});
        }
    }
    return best;
}

Image trimmed(const Image& image, Margins kept)
{
    Image part(kept.right - kept.left, kept.bottom - kept.top);
    for (int row = kept.top; row < kept.bottom; ++row)
        std::ranges::copy(image.row(row).subspan(kept.left, part.width()), part.row(row - kept.top).begin());
    return part;
}

} // namespace

Ref<Texture> Texture::create(Image image, std::string file)
{
    if (image.pixels().empty())
        image = Image(1, 1);
    const Size size = image.size();
    TexturePixels prepared = prepare(std::move(image));
    return make<Texture>(size, prepared.inked, prepared.opaque, std::make_shared<GlTexture>(std::move(prepared.pixels)),
                         std::move(file), prepared.solid);
}

TexturePixels Texture::prepare(Image image)
{
    const Size size = image.size();
    // Most backgrounds have no transparent pixel at all: their ink and their solid part are the whole picture, and
    // one quick look at the alpha says so.
    const auto pixels = image.pixels();
    if (!pixels.empty() && std::ranges::all_of(pixels, [](const Color& pixel) { return pixel.a == colors::white.a; })) {
        const Rect whole{{}, size};
        return {std::move(image), whole, true, whole};
    }
    const Margins kept = marginsOf(image);
    const Rect inked{{kept.left, kept.top}, {kept.right - kept.left, kept.bottom - kept.top}};
    if (inked.size != size)
        image = trimmed(image, kept);
    Rect solid = largestSolidPart(image);
    solid.origin += inked.origin;

    bool opaque = true;
    for (Color& pixel : image.pixels()) {
        if (pixel.a != colors::white.a) {
            pixel = premultiplied(pixel);
            opaque = false;
        }
    }
    return {std::move(image), inked, opaque, solid};
}

Ref<Texture> Texture::canvas(int width, int height)
{
    auto blank = std::make_shared<GlTexture>(std::max(width, 1), std::max(height, 1));
    const Size size = blank->size();
    return make<Texture>(size, Rect{{}, size}, false, std::move(blank), std::string());
}

Texture::Texture(Size size, Rect inked, bool opaque, std::shared_ptr<GlTexture> storage, std::string file, Rect solid)
    : size_(size), inked_(inked), opaque_(opaque), solid_(solid), storage_(std::move(storage)), file_(std::move(file))
{
}

Texture::Texture(Size size, std::shared_ptr<PendingPixels> pixels, std::string file)
    : size_(size), pending_(std::move(pixels)), file_(std::move(file))
{
}

bool Texture::isReady() const
{
    return !pending_ || pending_->isDone();
}

void Texture::receive() const
{
    const std::shared_ptr<PendingPixels> pending = std::exchange(pending_, nullptr);
    std::optional<TexturePixels> pixels = pending->take();
    if (!pixels) {
        pending->reportFailure(file_);
        pixels = prepare(Image(1, 1));
    }
    inked_ = pixels->inked;
    opaque_ = pixels->opaque;
    solid_ = pixels->solid;
    storage_ = std::make_shared<GlTexture>(std::move(pixels->pixels));
}

} // namespace lantern
