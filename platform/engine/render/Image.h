// A picture in main memory: four bytes a pixel with straight alpha, row by row from the top.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = colors::clear);
    /// Decodes a PNG or JPEG file on the spot, with the same checks as the texture cache's (see PictureFile). One that
    /// is missing or damaged logs an error naming it and gives nothing.
    static std::optional<Image> load(std::string_view file);
    /// The one error of a picture file that cannot be decoded: it is damaged, unless a cause is given.
    static void reportDamaged(std::string_view file, std::string_view cause = {});

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    std::span<const Color> pixels() const { return pixels_; }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> row(int index) const { return pixels().subspan(offsetOf(0, index), width_); }
    std::span<Color> row(int index) { return pixels().subspan(offsetOf(0, index), width_); }

    /// The row counts from the top. Outside the picture everything is clear.
    Color at(int column, int row) const;
    /// The same for a point of the picture's own space, whose y counts from the bottom.
    Color colorAt(Vec2 point) const;
    void set(int column, int row, Color color);

    /// The bytes of a PNG file.
    std::string toPng() const;
    /// Writes a PNG file of this name into the writable folder; load it by `files().writablePath(file)`. The texture
    /// cache has the new picture under that path at once, and reading the file waits until it is written.
    void save(std::string_view file) const;

private:
    bool contains(int column, int row) const { return column >= 0 && column < width_ && row >= 0 && row < height_; }
    std::size_t offsetOf(int column, int row) const { return static_cast<std::size_t>(row) * width_ + column; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace lantern
