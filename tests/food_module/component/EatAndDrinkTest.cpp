/*
 * Checks eating and drinking by touching a prop and comparing the recorded callbacks with the
 * pixels on screen. Eating cuts shapes out of a picture until little enough is left; drinking
 * lowers a picture behind a mask while a finger is held. Both report their progress through
 * callbacks that note() collects in order, and both can be reset and used again.
 */
#include "food_module/PropTest.h"
#include "food_module/component/FDComponentDrink.h"
#include "food_module/component/FDComponentEat.h"

namespace lantern {
namespace {

constexpr Vec2 middle{320, 480};

// The eat member is initialised before the constructor body but after PropTest has added prop.png,
// which addProp() needs. The bite is 52 points square, so four of them at 25 points off the middle
// cover the whole 100-point food with a small overlap.
class EatTest : public PropTest {
public:
    EatTest()
    {
        addPicture("bite.png", Size{52, 52});
        eat->setEatShape(Sprite::create("bite.png"));
        eat->setAlphaThreshold(40);
        eat->setEatRate(0.12);
        eat->onBite = note("bite");
        eat->onEatDone = note("eaten");
    }

    bool isFoodAt(Vec2 offset) { return pixelAt(middle + offset) == red; }

    FDComponentEat* eat = addProp(middle)->attach(FDComponentEat::create());
};

TEST_F(EatTest, EachFingerCutsOneBiteOutOfThePicture)
{
    tap(middle + Vec2{60, 0});
    // The result is the share still left: 1 for untouched food, since 60 points to the side is
    // past the edge at 50.
    EXPECT_DOUBLE_EQ(eat->checkEatFinshed(), 1);
    press(middle + Vec2{25, 25});
    slideTo(middle + Vec2{-25, 25});
    press(middle + Vec2{-25, -25}, 1);

    EXPECT_THAT(takeEvents(), ElementsAre("bite", "bite"));
    // Each bite takes about a quarter, so two opposite ones leave about half.
    EXPECT_NEAR(eat->checkEatFinshed(), 0.5, 0.01);
    EXPECT_FALSE(isFoodAt({25, 25}));
    EXPECT_FALSE(isFoodAt({-25, -25}));
    // The first finger slid into this quarter. Food here shows that sliding cuts nothing further.
    EXPECT_TRUE(isFoodAt({-45, 45}));
    EXPECT_TRUE(isFoodAt({45, -45}));
}

TEST_F(EatTest, IsEatenOnceAndWholeAgainAfterAReset)
{
    for (int helping = 0; helping < 2; ++helping) {
        for (const Vec2 offset : {Vec2{25, 25}, {-25, 25}, {25, -25}, {-25, -25}, {0, 0}})
            tap(middle + offset);
        // Three bites leave about a quarter, which is not yet the end; the fourth reports both its
        // bite and the end. The fifth tap finds the meal over and reports nothing.
        EXPECT_THAT(takeEvents(), ElementsAre("bite", "bite", "bite", "bite", "eaten"));
        EXPECT_TRUE(eat->getIsFinishEat());
        eat->reset();
        frames();
        EXPECT_TRUE(isFoodAt({25, 25}));
        EXPECT_FALSE(eat->getIsFinishEat());
    }
}

TEST_F(EatTest, AListOfShapesTakesThePlaceOfTheSingleOne)
{
    eat->setEatShapeVec({Sprite::create("prop.png"), Sprite::create("prop.png")});
    // Each shape in the list is as large as the food, so one tap eats it all, where the single
    // shape would have taken a 52-point square out of the middle.
    tap(middle);
    EXPECT_THAT(takeEvents(), ElementsAre("bite", "eaten"));

    eat->reset();
    eat->setEatShapeVec({});
    // An empty list does not bring the single shape back: the tap logs an error and cuts nothing.
    tap(middle);
    expectError("* FDComponentEat: 形状遮罩不能为空! *");
    EXPECT_TRUE(isFoodAt({}));
}

TEST_F(EatTest, TakesBitesAgainWhenAttachedAgain)
{
    // This reference keeps the component alive while it belongs to no node.
    const Ref<FDComponentEat> kept = eat;
    Node* food = eat->owner();
    Node* clipping = food->parent();
    food->removeComponent(eat);
    tap(middle);
    EXPECT_THAT(takeEvents(), IsEmpty());

    ASSERT_TRUE(food->addComponent(kept));
    tap(middle + Vec2{25, 25});
    EXPECT_THAT(takeEvents(), ElementsAre("bite"));
    // The same parent as before means that attaching again has not wrapped the food a second time.
    EXPECT_EQ(food->parent(), clipping);
    EXPECT_FALSE(isFoodAt({25, 25}));
    EXPECT_TRUE(isFoodAt({-45, 45}));
}

// The order of the members matters: drink is attached to cup in its initialiser, so cup must come
// first. The tea is held here as well, so that the tests can read how far it has sunk.
class DrinkTest : public PropTest {
public:
    DrinkTest()
    {
        addPicture("tea.png", {100, 100}, blue);
        tea = Sprite::create("tea.png");
        drink->setDrinkSprite(tea);
        drink->setTriggerDrinkArea(Rect::around(middle, {100, 100}));
        drink->setFinishDrinkHeight(60);
        drink->setDrinkSpeed(0.5);
        drink->onDrinkStart = note("start");
        drink->onDrinkStop = note("stop");
        drink->onDrinkFinish = note("finish");
        cup->setPosition(middle);
        drink->startDrink();
    }

    Node* cup = scene().add(Node::create());
    FDComponentDrink* drink = cup->attach(FDComponentDrink::create(Sprite::create("prop.png")));
    Ref<Sprite> tea;
};

TEST_F(DrinkTest, TheTeaSinksInsideTheMaskWhileAFingerIsHeld)
{
    hold({50, 50}, 1);
    // Two holds of 0.15 seconds are each too short to start a sip, and they do not add up to one.
    hold(middle, 0.15);
    hold(middle, 0.15);
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_EQ(pixelAt(middle + Vec2{0, 40}), blue);

    hold(middle, 1.2);
    // The sip before has used up the start, so holding again without another startDrink() neither
    // lowers the tea nor reports anything.
    hold(middle, 1);
    EXPECT_THAT(takeEvents(), ElementsAre("start", "stop"));
    EXPECT_EQ(tea->position().y, -30);
    // Sunk by 30, the tea reaches from 20 above the middle to 80 below it. The mask ends at 50
    // below, so nothing shows at 60.
    EXPECT_NE(pixelAt(middle + Vec2{0, 40}), blue);
    EXPECT_EQ(pixelAt(middle + Vec2{0, -40}), blue);
    EXPECT_NE(pixelAt(middle + Vec2{0, -60}), blue);
}

TEST_F(DrinkTest, AnEmptyCupStaysEmptyUntilItIsReset)
{
    hold(middle, 3);
    // The last step goes just past the finish height of 60.
    EXPECT_EQ(tea->position().y, -61);
    drink->startDrink();
    hold(middle, 1);
    EXPECT_TRUE(wasLogged("已经喝完"));
    // The end comes as a finish alone: lifting the finger afterwards adds no stop, and the empty
    // cup reports no new start.
    EXPECT_THAT(takeEvents(), ElementsAre("start", "finish"));

    drink->reset();
    drink->startDrink();
    wait(1);
    EXPECT_EQ(tea->position().y, 0);
    hold(middle, 3);
    EXPECT_THAT(takeEvents(), ElementsAre("start", "finish"));
}

TEST_F(DrinkTest, ASipThatIsCutShortReportsItsStopAndDoesNotResumeByItself)
{
    const std::vector<Callback<>> interruptions{[this] { cancel(); }, [this] { drink->reset(); },
                                                [this] { drink->stopDrink(); }};
    for (const auto& interrupt : interruptions) {
        drink->startDrink();
        press(middle);
        wait(0.4);
        interrupt();
        // The finger is still down during this second, so a sip that resumed by itself would
        // report another start. The lift must not add a second stop either.
        wait(1);
        lift();
        EXPECT_THAT(takeEvents(), ElementsAre("start", "stop"));
    }
}

TEST_F(DrinkTest, TheAutomaticModeNeedsNoFinger)
{
    drink->setEnableAutoDrink(true);
    drink->startDrink();
    tap(middle);
    // The finger is already up after the tap, yet the tea runs to its end without a stop.
    wait(3);
    EXPECT_THAT(takeEvents(), ElementsAre("start", "finish"));
}

} // namespace
} // namespace lantern
