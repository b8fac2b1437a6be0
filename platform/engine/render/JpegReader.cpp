#include "engine/render/PictureFile.h"
#include "engine/render/PictureReader.h"

// After <cstdio>, which it needs.
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>

namespace lantern {
namespace {

/// As much as the largest picture's own pixels take. Only a progressive file keeps all of its coefficients at once:
/// one of the largest size needs 192 MiB of them as it is usually sampled, and a damaged header may ask for several
/// times that.
constexpr long mostMemory = 4L * PictureFile::longestSide * PictureFile::longestSide;

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

/// The size is checked as soon as the header is read, before libjpeg allocates anything for the pixels, and libjpeg's
/// own memory is bounded. Any warning (a file that ends early, a damaged segment, bytes out of place) is damage:
/// libjpeg would fill what is missing with grey. libjpeg leaves its functions by a long jump when a file is damaged:
/// each function here that calls them sets the place to jump to, and holds nothing that needs destroying.
class JpegReader : public PictureReader {
public:
    explicit JpegReader(std::FILE* file) : file_(file)
    {
        jpeg_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = leave;
        // The warnings are counted, not printed; the caller names the file once.
        errors_.manager.output_message = [](j_common_ptr) {};
    }
    ~JpegReader() override { jpeg_destroy_decompress(&jpeg_); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    bool readHeader() override
    {
        if (setjmp(errors_.escape))
            return false;
        jpeg_create_decompress(&jpeg_);
        jpeg_stdio_src(&jpeg_, file_);
        jpeg_read_header(&jpeg_, TRUE);
        return isSound() && std::max(jpeg_.image_width, jpeg_.image_height) <= PictureFile::longestSide;
    }

    Size size() const override
    {
        return {static_cast<double>(jpeg_.image_width), static_cast<double>(jpeg_.image_height)};
    }

    std::optional<Image> readPixels() override
    {
        if (!startPixels())
            return std::nullopt;
        Image image(static_cast<int>(size().width), static_cast<int>(size().height));
        if (!readRows(image))
            return std::nullopt;
        return image;
    }

private:
    [[noreturn]] static void leave(j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->escape, 1); }
    /// A progressive file is read whole here, into its coefficients.
    bool startPixels()
    {
        if (setjmp(errors_.escape))
            return false;
        jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_.mem->max_memory_to_use = mostMemory;
        jpeg_start_decompress(&jpeg_);
        return isSound() && jpeg_.output_width == jpeg_.image_width && jpeg_.output_height == jpeg_.image_height;
    }

    /// Stops at the first warning, before libjpeg makes up the rest.
    bool readRows(Image& image)
    {
        if (setjmp(errors_.escape))
            return false;
        while (jpeg_.output_scanline < jpeg_.output_height && isSound()) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(image.row(static_cast<int>(jpeg_.output_scanline)).data());
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        if (isSound())
            jpeg_finish_decompress(&jpeg_);
        return isSound();
    }

    bool isSound() const { return errors_.manager.num_warnings == 0; }

    std::FILE* file_;
    Errors errors_{};
    jpeg_decompress_struct jpeg_{};
};

} // namespace

std::unique_ptr<PictureReader> PictureReader::jpeg(std::FILE* file)
{
    return std::make_unique<JpegReader>(file);
}

} // namespace lantern
