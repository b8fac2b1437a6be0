#include "engine/render/PictureFile.h"
#include "engine/render/PictureReader.h"

#include <png.h>

#include <vector>

namespace lantern {
namespace {

/// Far more than any text or colour profile that a picture carries. The chunks of pixels have a limit of their own,
/// which libpng works out from the picture's size.
constexpr png_alloc_size_t longestChunk = 4U << 20U;
/// Of the text and unknown chunks that libpng would keep.
constexpr png_uint_32 mostChunks = 1000;

std::vector<png_bytep> rowsOf(Image& image)
{
    std::vector<png_bytep> rows(image.height());
    for (int row = 0; row < image.height(); ++row)
        rows[row] = reinterpret_cast<png_bytep>(image.row(row).data());
    return rows;
}

/// libpng's full reader, so that its limits on a picture's size, on a chunk and on the number of chunks hold. It leaves
/// its functions by a long jump when a file is damaged: each function here that calls them sets the place to jump to,
/// and holds nothing that needs destroying.
class PngReader : public PictureReader {
public:
    explicit PngReader(std::FILE* file)
        : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, &warnings_, leave, countWarning))
    {
        if (!png_)
            return;
        info_ = png_create_info_struct(png_);
        png_init_io(png_, file);
        png_set_user_limits(png_, PictureFile::longestSide, PictureFile::longestSide);
        png_set_chunk_malloc_max(png_, longestChunk);
        png_set_chunk_cache_max(png_, mostChunks);
        png_set_benign_errors(png_, 0);
    }
    ~PngReader() override { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool readHeader() override
    {
        if (!info_ || setjmp(png_jmpbuf(png_)))
            return false;
        png_read_info(png_, info_);
        return warnings_ == 0;
    }

    Size size() const override
    {
        return {static_cast<double>(png_get_image_width(png_, info_)),
                static_cast<double>(png_get_image_height(png_, info_))};
    }

    std::optional<Image> readPixels() override
    {
        if (!setUpRows())
            return std::nullopt;
        Image image(static_cast<int>(size().width), static_cast<int>(size().height));
        std::vector<png_bytep> rows = rowsOf(image);
        if (!readRows(rows))
            return std::nullopt;
        return image;
    }

private:
    /// Eight bits a channel, with alpha, whatever the file holds.
    bool setUpRows()
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        return png_get_rowbytes(png_, info_) == png_get_image_width(png_, info_) * sizeof(Color);
    }

    bool readRows(std::vector<png_bytep>& rows)
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_read_image(png_, rows.data());
        png_read_end(png_, nullptr);
        return warnings_ == 0;
    }

    [[noreturn]] static void leave(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void countWarning(png_structp png, png_const_charp) { ++*static_cast<int*>(png_get_error_ptr(png)); }

    int warnings_ = 0;
    png_structp png_;
    png_infop info_ = nullptr;
};

} // namespace

std::unique_ptr<PictureReader> PictureReader::png(std::FILE* file)
{
    return std::make_unique<PngReader>(file);
}

} // namespace lantern
