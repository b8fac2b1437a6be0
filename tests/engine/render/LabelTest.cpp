/*
 * Checks text by measuring labels and by painting them on canvases of their own size. Expected
 * sizes are mostly multiples of a measured word's, so they do not depend on the font's exact
 * metrics. Bad fonts and characters that no font has are checked through the errors they log,
 * while the label itself is still made.
 */
#include "engine/render/Label.h"

#include "engine/render/RenderTexture.h"
#include "support/Swatches.h"

namespace lantern {
namespace {

using namespace swatches;

class LabelTest : public EngineTest {
protected:
    LabelTest() { useBuiltAssets("fonts"); }

    // Painting puts the label's anchor at the canvas's origin, so moving it by the anchor brings
    // the lower left corner there and the whole label onto the canvas.
    static Image pictureOf(Label& label)
    {
        const auto canvas = RenderTexture::create(label.contentSize());
        canvas->paint(label, Transform::translation(label.anchorInPoints()));
        return canvas->toImage();
    }

    static Size sizeOf(std::string_view text, double maxWidth = 0)
    {
        const auto label = Label::create(text, 34);
        label->setMaxWidth(maxWidth);
        return label->contentSize();
    }
};

TEST_F(LabelTest, BreaksLinesAtFeedsThenAtBlanksThenAnywhere)
{
    const Size word = sizeOf("rice");
    ASSERT_GT(word.width, 0);
    EXPECT_EQ(sizeOf(""), Size());
    EXPECT_EQ(sizeOf("rice\n\nrice"), Size(word.width, 3 * word.height));
    // 1.8 words hold one word but not two, so there are three lines, and the blanks at the breaks
    // add no width.
    EXPECT_EQ(sizeOf("rice rice rice", word.width * 1.8), Size(word.width, 3 * word.height));
    EXPECT_EQ(sizeOf("ricerice", word.width + 2), Size(word.width, 2 * word.height));
    // Narrower than a single character, yet each line still takes one.
    EXPECT_EQ(sizeOf("炒饭", 1).height, 2 * word.height);
}

TEST_F(LabelTest, CentresItsLinesInItsColour)
{
    // Three lines with ink only on the middle one, so its centre must lie near the label's own.
    const auto label = Label::create("\nI\n          ", 34);
    label->setTextColor(red);
    label->setAlignment(Label::Alignment::centre);

    const Image picture = pictureOf(*label);
    const Vec2 middle = inkIn(picture, colors::clear).centre();
    EXPECT_THAT(middle, isNear(picture.size().centre(), 5));
    EXPECT_THAT(picture.colorAt(middle), isAbout(red));
}

TEST_F(LabelTest, ChineseComesFromTheFallbackFont)
{
    // Characters that no font has would all be the same empty box.
    const Image fried = pictureOf(*Label::create("炒", 34));
    const Image rice = pictureOf(*Label::create("饭", 34));
    EXPECT_FALSE(std::ranges::equal(fried.pixels(), rice.pixels()));
    EXPECT_EQ(sizeOf("A炒").width, sizeOf("A").width + fried.width());
}

TEST_F(LabelTest, ACharacterThatNoFontHasIsNamedInOneError)
{
    // The character occurs twice in the text but is reported once.
    EXPECT_GT(sizeOf("炒龘饭龘").width, sizeOf("炒饭").width) << "an empty box stands for it";
    expectError("\"炒龘饭龘\" shows 龘 (U+9F98), which neither fonts/comicbd.ttf nor fonts/fallback.ttf has");
}

TEST_F(LabelTest, ABadFontLogsOneErrorAndShowsNothing)
{
    addFile("garbled.ttf", "no font");
    for (const char* font : {"missing.ttf", "garbled.ttf"}) {
        scene().addChild(Label::create("rice", 34, font));
        expectError(font);
    }
    EXPECT_EQ(inkIn(screenshot()), Rect());
}

} // namespace
} // namespace lantern
