/*
 * Follows a finished dish through the choice between serving and eating, the serving itself and
 * the way back. The dish is a plain coloured square, so a pixel's colour tells whether and where
 * it is drawn. The screens hand it on through static members, which the fixture sets before each
 * test. During a serving, handOver and tapHearts stand for the player's two moves, and the tests
 * vary their order and the pauses between them.
 */
#include "dishes/fried_rice/FREat.h"
#include "engine/animation/Skeleton.h"
#include "engine/files/Files.h"
#include "food_module/Kitchen.h"
#include "screens/ChooseFoodScene.h"
#include "screens/ChooseServeOrEat.h"
#include "screens/PlatedDish.h"
#include "screens/ServeScene.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

constexpr Color green{0, 200, 0};
constexpr Color blue{0, 0, 200};

class ServingTest : public GameTest {
protected:
    ServingTest()
    {
        ChooseFoodScene::npcIndex = 1;
        ChooseServeOrEat::foodName = "FR";
        ChooseServeOrEat::chopstickIndex = ChooseServeOrEat::teaIndex = 0;
        serveTipPending = true;
        cook(green);
    }

    // Writes to the same file name each time, so a second call replaces the dish under an
    // unchanged path. Both screens are pointed at it.
    static void cook(Color color)
    {
        Image(200, 200, color).save("dish.png");
        ChooseServeOrEat::foodFile = ServeScene::foodFile = files().writablePath("dish.png");
    }

    // Null means that no customer is there at the moment. ServeScene must be running, because the
    // result of shown is used unchecked.
    static Skeleton* customer()
    {
        for (const auto& prop : shown<ServeScene>()->contentLayer->children()) {
            if (auto* found = dynamic_cast<Skeleton*>(prop.get()))
                return found;
        }
        return nullptr;
    }

    // The plate can be given only to a customer who has arrived and stands still. A failed
    // assertion leaves just this helper, and the calling test runs on.
    void handOver()
    {
        ASSERT_TRUE(waitUntil([] { return customer() && customer()->animation() == "breath"; }, 12));
        drag(at(320, 333), at(320, 500));
    }

    void tapHearts()
    {
        // The second tap at 100 hits the place of a heart already taken and must not count as
        // another one.
        for (const int x : {100, 100, 320, 540})
            tap(at(x, 480));
    }
};

TEST_F(ServingTest, ShowsTheLatestDishSqueezedAndACookieAloneAsItIs)
{
    runScreen(ChooseServeOrEat::create());
    // The new dish has the old file name, so blue pixels show that the picture is read again and
    // not taken from the first screen's texture.
    cook(blue);
    const auto* choice = runScreen(ChooseServeOrEat::create());
    // The 200 x 200 picture must reach 107 sideways, more than half its own width, but less than
    // 63 vertically: drawn wider, yet much lower.
    EXPECT_THAT(pixelAt(at(320 + 107, 335 - 57)), isAbout(blue));
    EXPECT_THAT(pixelAt(at(320, 335 - 63)), testing::Not(isAbout(blue)));
    const auto propsOfFriedDish = choice->contentLayer->children().size();

    ChooseServeOrEat::foodName = "FC";
    EXPECT_EQ(runScreen(ChooseServeOrEat::create())->contentLayer->children().size(), propsOfFriedDish - 3);
    addPicture(fortuneCookiePicture, Size{100, 100});
    EXPECT_EQ(createPlatedDish(fortuneCookiePicture)->scaleY(), 1);
}

TEST_F(ServingTest, TheServeSignAnswersOnceItHasLandedAndBackReturns)
{
    // With this cleared, the green dish found on ServeScene later must have been passed on by the
    // choice screen.
    ServeScene::foodFile.clear();
    runScreen(ChooseServeOrEat::create());
    wait(1.2);
    // At 1.2 seconds the sign is still moving and ignores the tap; 0.2 seconds later the same tap
    // works.
    tap(at(467, 700));
    EXPECT_FALSE(director().isChangingScene());
    wait(0.2);
    tap(at(467, 700));
    wait(0.6);
    ASSERT_TRUE(shown<ServeScene>());
    EXPECT_THAT(pixelAt(at(320, 347)), isAbout(green));

    tap({60, 790});
    wait(0.6);
    EXPECT_TRUE(shown<ChooseServeOrEat>());
}

TEST_F(ServingTest, WithNothingHandedOverTheStockRiceIsServedAndCanBeEaten)
{
    ChooseServeOrEat::foodName = ChooseServeOrEat::foodFile = ServeScene::foodFile = "";
    addPicture("res/stock/fryRiceTmp.png", Size{200, 200}, blue);
    runScreen(ServeScene::create());
    EXPECT_THAT(pixelAt(at(320, 347)), isAbout(blue));

    tap({60, 790});
    wait(1.5);
    ASSERT_TRUE(shown<ChooseServeOrEat>());
    EXPECT_THAT(pixelAt(at(320, 335)), isAbout(blue));

    tap(at(180, 750));
    wait(0.6);
    EXPECT_TRUE(shown<FREat>());
}

TEST_F(ServingTest, TheCustomerCarriesTheDishLevel)
{
    runScreen(ServeScene::create());
    // Nobody is there to take the plate yet, so after the drag the dish must be back in its place.
    drag(at(320, 333), at(320, 500));
    EXPECT_THAT(pixelAt(at(320, 347)), isAbout(green)) << "the plate waits for the customer";
    handOver();
    wait(0.5);
    const Vec2 hand = customer()->bone("Layer1")->worldPosition();
    EXPECT_THAT(pixelAt(hand + Vec2{40, 9}), isAbout(green));
    // The dish is wide and low, so it covers the point 40 to the side but not the one 32 down the
    // axis. If it tilted with the hand, it could cover that too.
    EXPECT_THAT(pixelAt(hand + Vec2{0, -32}), testing::Not(isAbout(green)));
}

// The first serving ends its hearts while the customer is still taking the dish; the second lets
// him leave before the hearts are tapped. He must return in both cases.
TEST_F(ServingTest, TheCustomerComesBackAfterLeavingAndTheThirdHeartWhicheverIsLast)
{
    const auto* serving = runScreen(ServeScene::create());
    handOver();
    wait(2);
    EXPECT_TRUE(tips().tipNode(Tip::click));
    tapHearts();
    wait(2.5);
    EXPECT_TRUE(serving->menuLayer->isNextButtonShown());
    EXPECT_EQ(customer()->animation(), "take");
    const auto propsInFirstServing = serving->contentLayer->children().size();

    handOver();
    wait(8);
    EXPECT_FALSE(customer());
    EXPECT_FALSE(tips().tipNode(Tip::click));
    tapHearts();
    handOver();
    wait(2);
    // An equal number of children shows that the servings leave no props behind.
    EXPECT_EQ(serving->contentLayer->children().size(), propsInFirstServing);
    EXPECT_EQ(ChooseFoodScene::npcIndex, 1);
}

TEST_F(ServingTest, HeartsDoNotFollowIntoTheNextScreen)
{
    runScreen(ServeScene::create());
    handOver();
    // Leaves before the hearts are tapped, so whatever the serving had still planned must end with
    // its screen.
    tap({60, 790});
    wait(1);
    ASSERT_TRUE(shown<ChooseServeOrEat>());
    EXPECT_FALSE(shown<Sprite>());
}

} // namespace
} // namespace lantern
