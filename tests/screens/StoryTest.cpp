/*
 * Runs the two pages of the story by the clock and checks when pictures, sounds and screens
 * follow. The stored value isShowStory links the tests: it is set when the second page opens, and
 * later showings offer a skip button because of it.
 */
#include "engine/files/Settings.h"
#include "screens/ChooseFoodScene.h"
#include "screens/StoryScene.h"
#include "screens/StoryScene2.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using StoryTest = ShellTest;

constexpr const char* skipPicture = "ui/public/public_btn_skip.png";

TEST_F(StoryTest, TheFirstShowingPlaysWholeAndCountsOnceItsSecondPageOpens)
{
    runScreen(StoryScene::create());
    EXPECT_FALSE(buttonShowing(skipPicture));
    wait(21.8);
    EXPECT_THAT(takeSounds(), ElementsAre(soundOf("voice_openingstory_scene1"), EndsWith("Firework 1.mp3"),
                                          EndsWith("Firework 2.mp3"), EndsWith("Firework 3.mp3")));
    EXPECT_FALSE(storedBool("isShowStory"));

    // The first page thus ends between 21.8 and 23.3 seconds.
    wait(1.5);
    ASSERT_TRUE(shown<StoryScene2>());
    EXPECT_THAT(takeSounds(), ElementsAre(soundOf("voice_openingstory_scene2")));
    EXPECT_TRUE(storedBool("isShowStory"));
    // The value is stored by now, yet the page that stored it still offers no skip button.
    EXPECT_FALSE(buttonShowing(skipPicture));
    wait(25.5);
    EXPECT_TRUE(shown<ChooseFoodScene>());
}

TEST_F(StoryTest, APictureLandsEveryTwoSeconds)
{
    runScreen(StoryScene2::create());
    wait(1.9);
    // Picture n is still invisible at 1.9 + 2(n - 1) seconds and at rest 2 seconds later; the
    // third, for example, between 5.9 and 7.9.
    for (int number = 1; number <= 8; ++number) {
        const Node* picture = scene().find(fmt::format("pic{}", number));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->opacity(), 0) << number;
        wait(2);
        EXPECT_EQ(picture->opacity(), 255) << number;
        EXPECT_NEAR(picture->depth(), 0, 0.01) << number;
        EXPECT_NEAR(picture->scaleX(), 1, 0.01) << number;
    }
}

TEST_F(StoryTest, OnceSeenEitherPageCanBeSkippedAndNoFireworkFollows)
{
    // Both pages are created when the loop's list is built, so the value has to be stored before
    // it.
    storeBool("isShowStory", true);
    for (const Ref<Node>& page : {Ref<Node>(StoryScene::create()), Ref<Node>(StoryScene2::create())}) {
        runScreen(page);
        wait(1.8);
        tapOn(buttonShowing(skipPicture));
        wait(0.7);
        EXPECT_TRUE(shown<ChooseFoodScene>());
        EXPECT_THAT(takeSounds(), testing::Each(testing::Not(testing::HasSubstr("Firework"))));
    }
}

} // namespace
} // namespace lantern
