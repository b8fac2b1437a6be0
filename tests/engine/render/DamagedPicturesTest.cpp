// Damaged picture files, each made here from a small sound one, through both ways of loading a picture: the texture
// cache, whose workers decode, and `Image::load`, which decodes on the spot.
#include "engine/render/PictureFile.h"
#include "engine/render/TextureCache.h"
#include "support/Swatches.h"

// After <cstdio>, which it needs.
#include <cstdio>
#include <jpeglib.h>
#include <sys/resource.h>

#include <cstdlib>

namespace lantern {
namespace {

using DamagedPicturesTest = EngineTest;
using swatches::inkIn;

/// Busy enough that its compressed data is many times the size of its header.
Image noise(int width, int height)
{
    Image image(width, height);
    std::uint32_t state = 1;
    for (Color& pixel : image.pixels()) {
        state = state * 1664525U + 1013904223U;
        pixel = {static_cast<std::uint8_t>(state >> 24U), static_cast<std::uint8_t>(state >> 16U),
                 static_cast<std::uint8_t>(state >> 8U)};
    }
    return image;
}

/// Made by libjpeg, with an APP1 segment of this content if there is one.
std::string jpegOf(const Image& image, bool progressive = false, std::string_view app1 = {})
{
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);
    jpeg.image_width = image.width();
    jpeg.image_height = image.height();
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    if (!app1.empty())
        jpeg_write_marker(&jpeg, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(app1.data()), app1.size());
    for (int row = 0; row < image.height(); ++row) {
        auto* line = const_cast<JSAMPROW>(reinterpret_cast<const JOCTET*>(image.row(row).data()));
        jpeg_write_scanlines(&jpeg, &line, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

/// The frame header's height and width, which follow its marker, length and precision.
void setJpegSize(std::string& jpeg, std::string_view frameMarker, int width, int height)
{
    const std::size_t at = jpeg.find(frameMarker);
    ASSERT_NE(at, std::string::npos);
    jpeg[at + 5] = static_cast<char>(height >> 8);
    jpeg[at + 6] = static_cast<char>(height & 0xff);
    jpeg[at + 7] = static_cast<char>(width >> 8);
    jpeg[at + 8] = static_cast<char>(width & 0xff);
}

/// Claims to be 20000 pixels square; libjpeg would allocate hundreds of megabytes for its coefficients.
std::string hugeProgressiveJpeg()
{
    std::string jpeg = jpegOf(noise(16, 16), true);
    setJpegSize(jpeg, "\xff\xc2", 20000, 20000);
    return jpeg;
}

/// The thumbnail brings a JPEG's end marker into the first part of the file.
std::string cutJpegWithThumbnail()
{
    const std::string thumbnail = jpegOf(noise(8, 8));
    const std::string whole = jpegOf(noise(96, 96), false, std::string("Exif\0\0", 6) + thumbnail);
    std::string cut = whole.substr(0, whole.size() * 6 / 10);
    EXPECT_NE(cut.find("\xff\xd9"), std::string::npos);
    return cut;
}

/// From 40 rows to 296, of which only the first 40 have data.
std::string tallerJpeg()
{
    std::string jpeg = jpegOf(noise(48, 40));
    setJpegSize(jpeg, "\xff\xc0", 48, 40 | 0x100);
    return jpeg;
}

/// The signature and the header, then a text chunk that claims two gigabytes.
std::string pngWithHugeText()
{
    std::string png = Image(4, 4).toPng().substr(0, 33) + "\x7f\xff\xff\xfftEXt";
    EXPECT_EQ(png.size(), 41U);
    return png;
}

std::string cutPng()
{
    const std::string png = noise(64, 64).toPng();
    return png.substr(0, png.size() / 2);
}

std::string pngWithBadChecksum()
{
    std::string png = noise(16, 16).toPng();
    // The last byte of the checksum of the chunk of pixels, which ends twelve bytes before the file's end chunk.
    const std::size_t end = png.rfind("IEND") - 4;
    png[end - 1] = static_cast<char>(png[end - 1] ^ 1);
    return png;
}

struct Damage {
    const char* file;
    std::string (*make)();
};

const Damage damages[] = {
    {"huge-text.png", pngWithHugeText},
    {"huge-progressive.jpg", hugeProgressiveJpeg},
    {"cut-with-thumbnail.jpg", cutJpegWithThumbnail},
    {"taller.jpg", tallerJpeg},
    {"cut.png", cutPng},
    {"bad-checksum.png", pngWithBadChecksum},
    {"too-wide.png", [] { return Image(PictureFile::longestSide + 1, 1).toPng(); }},
};

double peakMemoryMib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

TEST_F(DamagedPicturesTest, EachGivesOneErrorNamingItAndShowsNothingWithinLittleMemory)
{
    const double before = peakMemoryMib();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.file);
        addFile(damage.file, damage.make());
        scene().add(Sprite::create(damage.file))->setAnchor({});
        EXPECT_EQ(inkIn(screenshot()), Rect());
        expectError(damage.file);
        scene().removeAllChildren();

        EXPECT_FALSE(Image::load(damage.file));
        expectError(damage.file);
    }
    EXPECT_LT(peakMemoryMib() - before, 100);
}

TEST_F(DamagedPicturesTest, TheirSoundOriginalsLoadWithoutAWord)
{
    addFile("photo.jpg", jpegOf(noise(48, 40)));
    addFile("progressive.jpg", jpegOf(noise(48, 40), true, std::string("Exif\0\0", 6) + jpegOf(noise(8, 8))));
    addPicture("widest.png", Image(PictureFile::longestSide, 1, swatches::red));

    for (const char* file : {"photo.jpg", "progressive.jpg", "widest.png"}) {
        const std::optional<Image> image = Image::load(file);
        ASSERT_TRUE(image) << file;
        scene().add(Sprite::create(file))->setAnchor({});
        EXPECT_EQ(textures().get(file)->size(), image->size()) << file;
    }
    frames(2);
    EXPECT_NE(inkIn(screenshot()), Rect());
}

} // namespace
} // namespace lantern
