/*
 * Plays a meal on the eating screen: bites are tapped out of a dish until it counts as eaten, and
 * then the button for another helping appears and restores it. The dish and the bite have known
 * sizes, so two taps are enough to finish.
 */
#include "food_module/layer/FDEatBaseScene.h"

#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

constexpr Color red{255, 0, 0};
constexpr Vec2 plate{320, 200};

class FDEatBaseSceneTest : public ShellTest {
protected:
    FDEatBaseSceneTest()
    {
        addPicture("food.png", {200, 100}, red);
        addPicture("ui/dec/eatshape_mask.png", Size{90, 120});
        meal = runScreen(make<FDEatBaseScene>());
        again = buttonShowing("ui/public/eat_again.png");
    }

    /// Leaves a strip of a tenth down the middle.
    void eatUp()
    {
        // The dish is 200 wide and a bite 90. Bites at 55 on either side remove 10 to 100 from the
        // middle outwards, which leaves 20 of 200.
        tap(plate - Vec2{55, 0});
        tap(plate + Vec2{55, 0});
    }

    FDEatBaseScene* meal = nullptr;
    Button* again = nullptr;
};

TEST_F(FDEatBaseSceneTest, TheDishGoesWithItsLeftoversAndComesBackWhole)
{
    int helpings = 1;
    meal->onEatAgain = [&] { ++helpings; };
    meal->initEatSprite("food.png", plate, true);
    EXPECT_FALSE(meal->menuLayer->isNextButtonShown());
    for (int round = 1; round <= 2; ++round) {
        eatUp();
        EXPECT_TRUE(meal->menuLayer->isNextButtonShown());
        wait(0.8);
        tapOn(again);
        // The button ignores taps until its entrance is over, so the count is still that of this
        // round.
        EXPECT_EQ(helpings, round) << "it is still spinning in";
        wait(0.5);
        EXPECT_THAT(pixelAt(plate), Not(isAbout(red)));

        tapOn(again);
        // The second tap must not serve another helping.
        tapOn(again);
        wait(1);
        EXPECT_EQ(helpings, round + 1);
        EXPECT_EQ(again->scaleX(), 0);
        EXPECT_THAT(pixelAt(plate + Vec2{55, 0}), isAbout(red));
    }
}

TEST_F(FDEatBaseSceneTest, ASubclassThatReactsToTheLastBiteBringsTheButtonItself)
{
    bool finished = false;
    meal->onEatFinished = [&] { finished = true; };
    meal->initEatSprite("food.png", plate, true);
    eatUp();
    wait(2);
    EXPECT_TRUE(finished);
    // With onEatFinished set, the screen leaves the button hidden.
    EXPECT_EQ(again->scaleX(), 0);
}

TEST_F(FDEatBaseSceneTest, ServesTheDishSavedLast)
{
    Image(90, 120).save("dish.png");
    // Loads the first picture under this path, so serving the second one fails if the earlier
    // picture is reused.
    const auto earlier = Sprite::create(files().writablePath("dish.png"));
    Image(200, 100).save("dish.png");
    EXPECT_EQ(meal->initEatSprite("dish.png", plate, false)->contentSize(), (Size{200, 100}));
}

} // namespace
} // namespace lantern
