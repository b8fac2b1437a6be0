// The stages at the wok, and the steps that are made of them. Playing each step through is left to the tours.
#include "dishes/common/Dish.h"
#include "dishes/common/VegetableStrip.h"
#include "dishes/fried_rice/FRFryRice.h"
#include "dishes/fried_rice/FRTakeRice.h"
#include "dishes/sweet_and_sour_chicken/SCFryChicken.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "food_module/Kitchen.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 onSpatula{428, 297};
constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};

// Holds the parts of a wok step as optionals, so that each test builds only those it needs. A test
// either calls fillWok and adds tools to it, or runs a whole step and leaves these members empty.
class WokTest : public GameTest {
protected:
    // The tenth of a second on top makes sure that a move has ended before the next touch.
    static double moveSeconds() { return tuning().getMoveDuration() + 0.1; }

    /// A red dish of 100 by 100 in a wok on a bare step.
    Wok& fillWok()
    {
        // The picture has to exist before the wok is set up with it. The food then sits centred on
        // (320, 360), which the pixel checks rely on.
        addPicture("food.png", {100, 100}, red);
        step = runBareStep();
        wok.emplace(*step).setUpWith("food.png", {320, 360});
        return *wok;
    }

    /// A vessel needs no more than a touch to glide to its spot.
    void carry(Vec2 vessel)
    {
        tap(vessel);
        wait(0.4);
    }

    // Returns 0.4 seconds into the pour, while the oil is still running and its loop sounds. A
    // caller that needs the oil in the wok has to wait out the pour itself.
    void pourOil()
    {
        wait(moveSeconds());
        carry({174, 723});
        tap({174, 504});
        wait(0.4);
    }

    // Calling value makes the test fail at once when no picture could be loaded, so no check runs
    // on an empty image.
    static Image savedPicture(const Dish& dish) { return Image::load(files().writablePath(dish.savedPicture)).value(); }

    FDBaseScene* step = nullptr;
    // Members are destroyed in reverse order, so the spatula and the strip, which are built on the
    // wok, go before it does. Keep them declared after it.
    std::optional<Wok> wok;
    std::optional<Spatula> spatula;
    std::optional<VegetableStrip> strip;
    std::optional<Seasonings> seasonings;
};

TEST_F(WokTest, AStirGoesOnOnlyWhileTheSpatulaIsHeldAndEndsOnce)
{
    const Sprite* food = fillWok().food();
    const Sprite* salt = step->addSpriteToContentLayer("food.png", {}, Wok::z, true);
    std::vector<std::string> events;
    spatula.emplace(*wok).bringIn({.entrySound = "friedrice_spatula_in",
                                   .rounds = 3,
                                   .onRound = [&](int round) { events.push_back(std::to_string(round)); },
                                   .onDone = [&] { events.emplace_back("done"); }});
    // The spatula has arrived and a further second has passed without a finger on it, so the food
    // must not have turned yet.
    wait(moveSeconds() + 1);
    EXPECT_EQ(food->rotation(), 0);

    hold(onSpatula, 1);
    // With the finger gone, three whole intervals add nothing. The angle near 200 and the salt at
    // about half of 255 both come from the one second of holding.
    wait(3 * tuning().getMixTimeInterval());
    EXPECT_NEAR(food->rotation(), 200, 10);
    EXPECT_NEAR(salt->opacity(), 128, 10);
    EXPECT_THAT(events, IsEmpty());

    press(onSpatula);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 3; }, 3 * tuning().getMixTimeInterval()));
    const double restingAngle = food->rotation();
    wait(2 * tuning().getMixTimeInterval());
    // The third round reports only through onDone, so no "3" appears. The finger stays down for
    // two more intervals, and neither an event nor a further turn may follow.
    EXPECT_THAT(events, ElementsAre("1", "2", "done"));
    EXPECT_EQ(food->rotation(), restingAngle);
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
}

TEST_F(WokTest, TheStripPoursOneBowlAtATimeAndAnyOfThemAgain)
{
    const Sprite* food = fillWok().food();
    strip.emplace(*wok, VegetableStrip::Style{.pourLoop = "friedrice_foodoptions_shake", .glide = 300}).show();
    wait(moveSeconds() + 0.5);
    // Counted before the first pour. The same number after two pours shows that each emptied bowl
    // is taken off the layer again.
    const std::size_t props = step->contentLayer->children().size();

    for (std::size_t poured = 1; poured <= 2; ++poured) {
        tap({320, 735});
        wait(1);
        // This tap on another bowl falls into the running pour and must be ignored. Otherwise the
        // food would end up with more toppings than the number of pours made.
        tap({100, 735});
        EXPECT_FALSE(step->menuLayer->isNextButtonShown());
        ASSERT_TRUE(waitUntil([&] { return step->menuLayer->isNextButtonShown(); }));
        EXPECT_EQ(food->children().size(), poured);
    }
    EXPECT_EQ(step->contentLayer->children().size(), props) << "emptied bowls pile up out of sight";

    // After removal the place where the bowl stood must be dead. A strip that still listened would
    // start a pour and make the step busy.
    strip->remove();
    tap({320, 735});
    EXPECT_FALSE(step->isBusy);
}

TEST_F(WokTest, SeasoningsUsedTogetherReportOnceAfterTheLast)
{
    fillWok();
    int reports = 0;
    seasonings.emplace(*step, [&] { ++reports; }).offerSaltSoyAndPepper({});
    wait(moveSeconds());
    carry({505, 740});
    carry({320, 767});
    carry({130, 742});
    // Six seconds are enough for the other two to finish, so a report sent per seasoning would
    // already show here.
    wait(6);
    EXPECT_EQ(reports, 0) << "the soy sauce still waits for its tap";

    tap({526, 478});
    wait(6);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(step->getRegisterNodes().size(), 3U);
}

TEST_F(WokTest, TheSavedPictureIsTheTurnedFoodWithItsToppingsOverAnyCrossFade)
{
    // Only the left half is painted, so the finished picture shows which way the topping was
    // turned and still leaves the food visible on the other side.
    Image leftHalf(100, 100);
    for (int row = 0; row < 100; ++row)
        std::ranges::fill(leftHalf.row(row).first(50), green);
    addPicture("topping.png", leftHalf);
    addPicture("browned.png", {100, 100}, blue);
    fillWok().addTopping("topping.png");
    wait(tuning().getPourDuration());
    // A clockwise turn by 135 degrees takes the green half from the left to the upper right. Green
    // is therefore expected at (70, 70) and red at (30, 30), with y counted upwards.
    wok->food()->setRotation(135);
    wok->food()->pauseActions();
    wok->cookTo("browned.png");

    // Saved in the same moment as the cross-fade begins, so the food is still red in the picture.
    // Blue shows only on the screen, a second later.
    wok->saveAs(dishes::friedRice);
    const Image saved = savedPicture(dishes::friedRice);
    EXPECT_EQ(saved.size(), Size(100, 100));
    EXPECT_THAT(saved.colorAt({70, 70}), isAbout(green));
    EXPECT_THAT(saved.colorAt({30, 30}), isAbout(red));
    // The turned square reaches 50 from its centre along this diagonal, while the point lies about
    // 68 away. It must be transparent, as the picture keeps its size of 100 by 100.
    EXPECT_EQ(saved.colorAt({2, 2}).a, 0);

    wait(1);
    // The fade has run to its end although the food's actions were paused, and the topping still
    // lies above the new picture.
    EXPECT_THAT(pixelAt({340, 380}), isAbout(green));
    EXPECT_THAT(pixelAt({300, 340}), isAbout(blue));
}

TEST_F(WokTest, LeavingInTheMiddleOfAPourEndsItsSound)
{
    runScreen(FRFryRice::create());
    pourOil();
    EXPECT_THAT(audio().soundingLoops(), ElementsAre(soundOf("friedrice_oil_pour")));

    // The step is replaced before the pour can end by itself, so only leaving it can silence the
    // loop.
    runBareStep();
    frames(2);
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
}

TEST_F(WokTest, OverlappingPoursShareTheirSoundAndArePraisedByCount)
{
    constexpr Vec2 overWok{490, 505};
    runScreen(SCFryChicken::create());
    pourOil();
    wait(tuning().getPourDuration() + 2 * moveSeconds());
    carry({320, 740});
    tap(overWok);
    wait(tuning().getPourDuration() + 2 * moveSeconds() + 0.3);

    carry({541, 745});
    tap(overWok);
    // The second of the overlapping pours starts about 0.9 seconds after the first, counting 0.4
    // for the glide and 0.5 for the wait. The sounds heard so far are then dropped, so that only
    // praise is left to check.
    carry({66, 745});
    wait(0.5);
    tap(overWok);
    takeSounds();
    wait(1.2);
    EXPECT_THAT(takeSounds(), Contains("Good job.mp3"));
    // One pour has ended and the other still runs. The shared loop must go on, and must be there
    // once, until the last pour is over.
    EXPECT_THAT(audio().soundingLoops(), ElementsAre(soundOf("sweetandsourchicken_ingredients_pour")));

    wait(1);
    EXPECT_THAT(takeSounds(), ElementsAre("Fabulous.mp3"));
    EXPECT_THAT(audio().soundingLoops(), IsEmpty());
}

TEST_F(WokTest, PlatingMovesTheDishThatWasSavedLastInThreePortions)
{
    // Both dishes are saved under the same name, so the second pass fails if the picture of the
    // first is still shown from memory.
    for (const Color dish : {green, blue}) {
        Image(300, 300, dish).save(dishes::friedRice.savedPicture);
        const auto* plating = runScreen(FRTakeRice::create());
        // After each of the first two portions the dish fills a larger circle around (153, 600).
        // For radius 50 the point at x 108 lies just inside and 98 just outside; for radius 100
        // these are 58 and 48.
        for (const int radius : {50, 100}) {
            wait(moveSeconds() + 0.7);
            carry({545, 268});
            wait(moveSeconds() + 0.3);
            EXPECT_THAT(pixelAt({153 - radius + 5, 600}), isAbout(dish));
            EXPECT_THAT(pixelAt({153 - radius - 5, 600}), testing::Not(isAbout(dish)));
            EXPECT_FALSE(plating->menuLayer->isNextButtonShown());
        }
        carry({545, 268});
        wait(moveSeconds() + 3);
        // The picture is 300 wide, so its left edge lies 150 from the middle. The point 145 away
        // checks that the whole dish is shown, not merely a portion.
        EXPECT_THAT(pixelAt({320 - 145, 480}), isAbout(dish));
        EXPECT_TRUE(plating->menuLayer->isNextButtonShown());
    }
}

} // namespace
} // namespace lantern
