// From setting the table to the end of the meal, with the real pictures.
#include "dishes/common/HandOver.h"
#include "dishes/fried_noodles/FDDecoration.h"
#include "dishes/fried_rice/FREat.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/render/Sprite.h"
#include "food_module/services/FDLibraryAdapter.h"
#include "screens/ChooseFoodScene.h"
#include "screens/ChooseServeOrEat.h"
#include "screens/FDNodeRateUs.h"
#include "screens/Tableware.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// A point in world coordinates, with y counted from the bottom of the screen. Presses use it as it
// stands, while the screenshot comparison has to turn it into an image row first.
constexpr Vec2 cup{110, 474};

class TableTest : public ShellTest {
protected:
    // Puts a 330 by 330 picture where the dish's saved picture is looked up, so a test can begin
    // at the table without playing the wok steps. Call it before the screen is created.
    void cook(const Dish& dish)
    {
        files().write(dish.savedPicture, *files().read(addPicture("dish.png", Size{330, 330})));
    }

    /// The most by which a colour differs between the two screenshots, across the opening of the cup.
    static int differenceInCup(const Image& one, const Image& other)
    {
        // Only the blue channel is compared, so a change in red or green alone goes unnoticed.
        int most = 0;
        for (int y = -30; y <= 30; ++y) {
            // Image rows count from the top and world y from the bottom, on a screen 960 high. The
            // cup's y of 474 thus becomes row 486, and the loops cover rows 456 to 516 and columns
            // 60 to 160.
            const int row = 960 - static_cast<int>(cup.y) + y;
            for (int x = -50; x <= 50; ++x) {
                const int column = static_cast<int>(cup.x) + x;
                most = std::max(most, std::abs(one.at(column, row).b - other.at(column, row).b));
            }
        }
        return most;
    }
};

TEST_F(TableTest, AStockPictureStandsInUntilTheDishIsCooked)
{
    // Nothing has been saved yet, so the stock path is expected. After cooking, the same call must
    // give the writable path.
    EXPECT_EQ(freshPicture(dishes::friedRice), "res/stock/fryRiceTmp.png");
    cook(dishes::friedRice);
    EXPECT_EQ(freshPicture(dishes::friedRice), files().writablePath("fryRiceTmp.png"));
}

TEST_F(TableTest, HandsOverThisVisitsPicksOfThisDish)
{
    cook(dishes::friedNoodles);
    // Both picks are stored before the step is created and act as leftovers. The 9 must not reach
    // the handover, which expects chopsticks 0, and the tea stored for the other dish must still
    // be 8 at the end.
    storePick(dishes::friedNoodles, chopsticksKey, 9);
    storePick(dishes::friedRice, teaKey, 8);
    auto* step = runScreen(FDDecoration::create());
    tapOn(buttonShowing("ui/dec/dec_icon_tea_d.png"));
    wait(1.5);
    tap({276, 191});
    EXPECT_THAT(takeSounds(), Contains(soundOf("voice_friednoodles_selectionbar_click")));
    pressNext(step);

    EXPECT_EQ(ChooseServeOrEat::foodName, "FD");
    EXPECT_EQ(ChooseServeOrEat::foodFile, files().writablePath("fryNoodleTmp.png"));
    EXPECT_EQ(ChooseServeOrEat::chopstickIndex, 0);
    EXPECT_EQ(ChooseServeOrEat::teaIndex, 4);
    EXPECT_EQ(storedPick(dishes::friedRice, teaKey, 0), 8);
}

TEST_F(TableTest, TeaIsDrunkInSipsAndRefilledWithTheDish)
{
    cook(dishes::friedRice);
    auto* meal = runScreen(FREat::create());
    press(cup);
    wait(1);
    EXPECT_THAT(audio().soundingLoops(), SizeIs(1));
    EXPECT_TRUE(meal->menuLayer->isNextButtonShown());
    lift();
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());

    // Together the two sips last 2.6 seconds, which is enough to empty the cup, so the loop stops
    // although the finger is still down. A sip that started afresh would still be sounding after
    // 1.6 seconds.
    press(cup);
    wait(1.6);
    EXPECT_THAT(audio().soundingLoops(), IsEmpty()) << "the second sip goes on from the first";
    EXPECT_FALSE(meal->find(steamParticles));
    lift();

    meal->onEatAgain();
    EXPECT_TRUE(meal->find(steamParticles));
    press(cup);
    wait(1);
    EXPECT_THAT(audio().soundingLoops(), SizeIs(1));
    // The finger is still on the cup here. Replacing the screen in the middle of a sip has to end
    // the loop without any lift.
    runBareStep();
    frames();
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
}

TEST_F(TableTest, EveryTeaIsServedInTheCupThatWasPickedAndCanBeDrunkToTheLastDrop)
{
    cook(dishes::friedRice);
    for (int tea = 0; tea < 12; ++tea) {
        SCOPED_TRACE(tea);
        storePick(dishes::friedRice, teaKey, tea);
        auto* meal = runScreen(FREat::create());
        // Moving steam would make two screenshots differ by itself, so it is hidden before the
        // first one is taken.
        meal->find(steamParticles)->setVisible(false);
        const Image full = screenshot();

        hold(cup, 2.5);
        const Image drunk = screenshot();
        // If hiding the drink changes no pixel in the opening, nothing of it was left to see after
        // the long sip.
        meal->find("drinkNode")->setVisible(false);
        EXPECT_EQ(differenceInCup(drunk, screenshot()), 0);

        // The served cup is hidden and a bare one for the same tea is laid in its stead. The first
        // screenshot must match it to within 15 steps of blue, which shows that the full cup on
        // the table was the picked one.
        meal->find("drinkNode")->parent()->setVisible(false);
        layTeaCup(*meal, tea, at(128, 410))->removeAllChildren();
        EXPECT_LT(differenceInCup(full, screenshot()), 16);
    }
}

TEST_F(TableTest, EitherAnswerAfterTheMealBringsTheNextCustomer)
{
    cook(dishes::friedRice);
    ChooseFoodScene::npcIndex = 3;
    // The index is static and carries over from one pass to the next. The first pass goes from 3
    // to 4, and the second starts at 4 and wraps round to 1.
    for (const auto& [answer, next] : {std::pair{"no", 4}, std::pair{"ok", 1}}) {
        auto* meal = runScreen(FREat::create());
        tap(at(350, 335));
        pressNext(meal);
        wait(1);
        ASSERT_TRUE(scene().find(answer));
        tapOn(scene().find(answer));
        wait(1);
        EXPECT_TRUE(shown<ChooseFoodScene>());
        EXPECT_EQ(ChooseFoodScene::npcIndex, next);
    }
}

TEST_F(TableTest, NextAsksForARatingOnceHoweverOftenItIsPressed)
{
    cook(dishes::friedRice);
    // Counts those children of the scene that directly hold a rating node. Only this one depth is
    // searched, so a node placed deeper or higher would not be counted.
    const auto ratings = [this] {
        return std::ranges::count_if(scene().children(), [](const Ref<Node>& child) {
            return std::ranges::any_of(child->children(), [](const Ref<Node>& grandchild) {
                return dynamic_cast<const FDNodeRateUs*>(grandchild.get()) != nullptr;
            });
        });
    };
    const Vec2 next{578, 898};

    auto* meal = runScreen(FREat::create());
    tap(at(350, 335));
    wait(0.5);
    // The two taps follow each other without a wait, so the second comes before the pop-up has had
    // time to settle.
    tap(next);
    tap(next);
    wait(1);
    EXPECT_EQ(ratings(), 1);

    // A sip that begins under the pop-up shows the next button again, beneath the pop-up's mask.
    meal = runScreen(FREat::create());
    tap(at(350, 335));
    wait(0.5);
    press(cup);
    // The second finger presses next while the first stays on the cup, so the sip and the pop-up
    // overlap. The first finger is lifted only afterwards.
    press(next, 1);
    lift(1);
    wait(1);
    lift();
    EXPECT_TRUE(meal->menuLayer->isNextButtonShown());
    tap(next);
    wait(1);
    EXPECT_EQ(ratings(), 1);
}

TEST_F(TableTest, TheCustomerSitsInTheMiddleOfAWideScreenAndBackReturnsTheDish)
{
    setScreenSize({768, 960});
    cook(dishes::friedRice);
    storePick(dishes::friedRice, chopsticksKey, 5);
    auto* meal = runScreen(FREat::create());
    // 384 is half of the screen's width of 768. A position fixed for a screen 640 wide would give
    // 320.
    EXPECT_THAT(meal->contentLayer->children().front()->position(), isNear(Vec2{384, 450}));

    tapOn(buttonShowing("ui/public/public_btn_back.png"));
    wait(1);
    EXPECT_TRUE(shown<ChooseServeOrEat>());
    EXPECT_EQ(ChooseServeOrEat::foodName, "FR");
    EXPECT_EQ(ChooseServeOrEat::chopstickIndex, 5);
}

} // namespace
} // namespace lantern
