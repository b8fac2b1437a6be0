// Every built picture, figure, particle, property list and font, through the game's own loaders. Whatever a loader
// objects to is a logged error, which fails the test.
#include "assets/BuiltAssets.h"

#include "engine/animation/Layout.h"
#include "engine/animation/ParticleRecipe.h"
#include "engine/animation/PuppetFile.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Typesetter.h"
#include "food_module/services/FDConfigManager.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

using BuiltAssetsTest = GameTest;

bool hasInk(const Image& image)
{
    return std::ranges::any_of(image.pixels(), [](Color pixel) { return pixel.a > 0; });
}

TEST_F(BuiltAssetsTest, NoPictureIsBlank)
{
    const auto pictures = builtAssets({".png", ".jpg"});
    ASSERT_FALSE(pictures.empty());
    for (const std::string& file : pictures)
        EXPECT_TRUE(hasInk(Image::load(file).value_or(Image()))) << file;
}

TEST_F(BuiltAssetsTest, EveryLayoutAndSkeletonPlaysEachOfItsAnimations)
{
    for (const std::string& file : builtAssets({".csb", ".ExportJson"})) {
        const std::optional<PuppetFile> content = PuppetFile::read(file);
        ASSERT_TRUE(content && !content->parts.empty()) << file;
        Layout* puppet = runScreen(Layout::create(file));
        for (const auto& [animation, timeline] : content->timelines) {
            puppet->play(animation);
            wait(timeline.duration);
        }
    }
}

TEST_F(BuiltAssetsTest, EveryPropertyListReadsAndEveryParticleEmitsPicturesThatExist)
{
    for (const std::string& file : builtAssets({".plist"})) {
        EXPECT_FALSE(readValueMap(file).empty()) << file;
        if (!file.starts_with("particle/"))
            continue;
        const ParticleRecipe recipe = ParticleRecipe::read(file);
        EXPECT_TRUE(recipe.rate > 0 || !recipe.bursts.empty()) << file;
        for (const std::string& picture : recipe.pictures)
            EXPECT_TRUE(files().exists(picture)) << file << " names " << picture;
    }
}

TEST_F(BuiltAssetsTest, EveryFontSetsText)
{
    // Each font alone has only part of the text.
    for (const std::string& file : builtAssets({".ttf"}))
        EXPECT_TRUE(hasInk(typesetText(
            "Rice 炒饭", {.fontFile = file, .fallbackFontFile = file, .fontSize = 30, .reportsMissing = false})))
            << file;
}

TEST_F(BuiltAssetsTest, TheTuningLeavesTimeForTheMixer)
{
    // The electric mixer's goal is the interval less 3 s.
    EXPECT_GT(tuning().getMixTimeInterval(), 3);
}

} // namespace
} // namespace lantern
