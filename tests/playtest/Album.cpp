/*
 * Writes each shot to a numbered file as it arrives and holds a reduced copy in memory until the
 * contact sheets are asked for. One counter numbers both the files and the captions, so a
 * thumbnail can be traced to its file. The sheets are drawn with the engine's own nodes and render
 * texture, so they have to be written while the engine can still render.
 */
#include "playtest/Album.h"

#include "engine/core/Log.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace lantern {
namespace {

namespace fs = std::filesystem;

constexpr int thumbnailWidth = 288;
constexpr int gap = 4;
constexpr int captionHeight = 22;
constexpr int captionFontSize = 14;
constexpr std::size_t longestCaption = 40;
constexpr std::size_t columns = 6;
constexpr std::size_t shotsPerSheet = 3 * columns;

// The right and bottom edges are exclusive. An empty block counts as one pixel, which avoids a
// division by zero and gives black.
Color average(const Image& image, int left, int top, int right, int bottom)
{
    std::array<int, 3> sum{};
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const Color pixel = image.at(column, row);
            sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b};
        }
    }
    const int count = std::max((right - left) * (bottom - top), 1);
    const auto mean = [count](int total) { return static_cast<std::uint8_t>(total / count); };
    return {mean(sum[0]), mean(sum[1]), mean(sum[2])};
}

Image reduced(const Image& shot)
{
    // Each block ends where the next begins, so no pixel is counted twice. With a shot 640 wide,
    // column 1 averages source columns 2 and 3.
    const auto source = [&shot](int index) { return index * shot.width() / thumbnailWidth; };
    Image small(thumbnailWidth, shot.height() * thumbnailWidth / shot.width());
    for (int row = 0; row < small.height(); ++row) {
        for (int column = 0; column < small.width(); ++column)
            small.set(column, row, average(shot, source(column), source(row), source(column + 1), source(row + 1)));
    }
    return small;
}

/// Letters, digits and single dashes.
std::string plainName(const std::string& caption)
{
    // A run of other characters becomes one dash: "003 Soup: egg" gives "003-Soup-egg".
    // Underscores stay. The dash after the number is what the constructor's pattern looks for.
    std::string name;
    for (const char letter : caption) {
        if (std::isalnum(static_cast<unsigned char>(letter)) || letter == '_')
            name += letter;
        else if (!name.ends_with('-'))
            name += '-';
    }
    return name;
}

} // namespace

Album::Album(std::string folder, std::string sheetFile) : folder_(std::move(folder)), sheetFile_(std::move(sheetFile))
{
    // With an error code, a folder that does not exist yet gives an empty loop instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder_, missing)) {
        if (fnmatch("[0-9][0-9][0-9]-*.png", entry.path().filename().c_str(), 0) == 0)
            fs::remove(entry);
    }
}

void Album::add(const Image& shot, const std::string& caption)
{
    const std::string name = plainName(fmt::format("{:03} {}", ++count_, caption));
    if (!folder_.empty())
        write(shot, fs::path(folder_) / (name + ".png"));
    if (!sheetFile_.empty())
        thumbnails_.push_back({reduced(shot), name.substr(0, longestCaption)});
}

void Album::writeSheets() const
{
    // With 40 thumbnails the sheets start at 0, 18 and 36, and the last holds 4. For "run.png" the
    // second is "run-2.png". Without thumbnails nothing is written.
    for (std::size_t first = 0; first < thumbnails_.size(); first += shotsPerSheet) {
        fs::path path = sheetFile_;
        if (first > 0)
            path.replace_filename(fmt::format("{}-{}.png", path.stem().string(), first / shotsPerSheet + 1));
        write(compose(std::span(thumbnails_).subspan(first, std::min(shotsPerSheet, thumbnails_.size() - first))),
              path);
        fmt::print("sheet: {}\n", path.string());
    }
}

Image Album::compose(std::span<const Thumbnail> thumbnails)
{
    // The first picture sets the cell height for the whole sheet, so the span must not be empty
    // and the shots should share one shape.
    const Size cell{thumbnailWidth + gap, thumbnails.front().picture.height() + captionHeight};
    // Rounds up: 7 thumbnails need (7 + 5) / 6 = 2 rows.
    const std::size_t rows = (thumbnails.size() + columns - 1) / columns;
    const Size size{cell.width * std::min(columns, thumbnails.size()), cell.height * rows};
    const auto sheet = RenderTexture::create(size);
    sheet->clear(colors::black);
    for (std::size_t index = 0; index < thumbnails.size(); ++index) {
        // Heights count upwards, so the first row of thumbnails gets the highest row index.
        const Vec2 corner = cell.at({index % columns, rows - 1 - index / columns});
        const auto put = [&](const Ref<Node>& node, Vec2 offset) {
            node->setAnchor({0, 0});
            node->setPosition(corner + offset);
            sheet->paint(*node);
        };
        put(Sprite::create(Texture::create(thumbnails[index].picture)), {0, captionHeight});
        put(Label::create(thumbnails[index].caption, captionFontSize), {0, gap});
    }
    return sheet->toImage();
}

void Album::write(const Image& image, const std::string& path)
{
    // A folder that cannot be made is not reported here, since opening the file then fails and
    // stops the run.
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    const auto png = image.toPng();
    if (!(std::ofstream(path, std::ios::binary) << std::string(png.begin(), png.end())))
        stopWithError("Cannot write " + path);
}

} // namespace lantern
