/*
 * Plays the street of houses with simulated fingers and reads the result from the street's
 * position, the customer's animation and the sounds started. Most tests call openStreet first,
 * which builds a new screen and refreshes the two pointers that the helpers work on. A touch can
 * pick a house in two ways, by a tap on it or by dropping the customer on it, and the tests cover
 * both, along with what interrupts them. Time moves on only through the fixture's waits, frames
 * and gestures, so the order of those calls is part of what is checked.
 */
#include "screens/ChooseFoodScene.h"

#include "dishes/fortune_cookies/FCMixFlour.h"
#include "dishes/fried_noodles/FDAddWater.h"
#include "dishes/fried_rice/FRChooseRice.h"
#include "dishes/sweet_and_sour_chicken/SCHitAndCut.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/Audio.h"
#include "food_module/services/FDLibraryAdapter.h"
#include "screens/CustomScroll.h"
#include "screens/Customer.h"
#include "support/GameTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ChooseFoodSceneTest : public GameTest {
protected:
    // Both values are global and outlive a test, so without this reset the outcome would depend on
    // which tests ran before.
    ChooseFoodSceneTest()
    {
        ChooseFoodScene::npcIndex = 1;
        leadInVoicePending = false;
    }

    // Finds the two by their place among the children: the scroll first, the customer last. If
    // that order changes, the casts throw std::bad_cast. Sounds from opening the screen are
    // dropped, so a later takeSounds holds just what the test caused.
    void openStreet()
    {
        const auto& props = runScreen(ChooseFoodScene::create())->contentLayer->children();
        street = &dynamic_cast<CustomScroll&>(*props.front()).container();
        customer = &dynamic_cast<Skeleton&>(*props.back());
        takeSounds();
    }

    // Lets two frames pass to see movement, so the call itself moves the scene on.
    bool isGliding()
    {
        const Vec2 before = street->position();
        frames(2);
        return street->position() != before && customer->animation() == "run";
    }

    template <class FirstStep>
    void expectDishAt(double streetX, std::string_view nameVoice, bool byDrop)
    {
        SCOPED_TRACE(nameVoice);
        openStreet();
        street->setPosition({streetX, 0});
        if (byDrop)
            drag(customer->position(), firstHouse);
        else
            tap(firstHouse);
        // A tapped house takes half a second longer than a drop. The dish must have been named by
        // 1.4 or 1.9 seconds with no change of scene begun, and 0.7 seconds later its first step
        // must be open.
        wait(byDrop ? 1.4 : 1.9);
        EXPECT_THAT(takeSounds(), Contains(soundOf(nameVoice)));
        EXPECT_FALSE(director().isChangingScene());
        wait(0.7);
        EXPECT_TRUE(shown<FirstStep>());
    }

    Node* street = nullptr;
    Skeleton* customer = nullptr;
    const Vec2 firstHouse = at(429, 600);
};

TEST_F(ChooseFoodSceneTest, GlidesToTheFarEndWhereTheCustomerCrossesAndTurns)
{
    setScreenSize({768, 960});
    openStreet();
    // The street moves 60 units a second, as the last check shows with -2304 to -2244, so the
    // whole way takes 2304 / 60 = 38.4 seconds, just inside the limit.
    ASSERT_TRUE(waitUntil([this] { return street->position().x <= -2304; }, 39));
    EXPECT_NEAR(customer->position().x, at(150, 0).x, 1);

    ASSERT_TRUE(waitUntil([this] { return customer->scaleX() > 0; }));
    EXPECT_THAT(customer->position(), isNear(at(530, 200)));
    EXPECT_EQ(street->position().x, -2304);
    wait(1);
    EXPECT_EQ(street->position().x, -2244);
}

TEST_F(ChooseFoodSceneTest, CannotBeDraggedPastTheEndOfItsGlide)
{
    openStreet();
    street->setPosition({-2200, 0});
    press({600, 700});
    // The finger moves 500 to the left, which would take the street from -2200 to -2700 if nothing
    // held it at -2304.
    slideTo({100, 700});
    EXPECT_EQ(street->position().x, -2304);
}

// The cases sit on both sides of the limits: a movement of 9.9 still picks and 10 does not; 11
// frames still pick and 12 do not.
TEST_F(ChooseFoodSceneTest, OnlyABriefStillTouchOnThePaintedHousePicksIt)
{
    struct Case {
        const char* what;
        Vec2 point;
        double distance;
        int frames;
        bool picks;
    };
    for (const Case& touch :
         {Case{"just a tap", firstHouse, 9.9, 11, true}, Case{"too far", firstHouse, 10, 1, false},
          Case{"too long", firstHouse, 0, 12, false}, Case{"clear corner", {150, 830}, 0, 1, false}}) {
        SCOPED_TRACE(touch.what);
        openStreet();
        press(touch.point);
        moveFinger(touch.point + Vec2{0, touch.distance});
        frames(touch.frames);
        // While the finger is down the customer stands, whether or not the touch will count as a
        // pick.
        EXPECT_EQ(customer->animation(), "breath");
        lift();
        // A pick stops the glide and makes a sound; a miss lets the street go on in silence.
        // isGliding comes first, so a sound has two frames to start.
        EXPECT_EQ(isGliding(), !touch.picks);
        EXPECT_EQ(takeSounds().empty(), !touch.picks);
    }
}

// The houses stand 768 apart, so the third is at 2 x -768 = -1536. Taps and drops alternate to
// cover both ways of picking.
TEST_F(ChooseFoodSceneTest, EachHouseNamesItsDishAndOpensIt)
{
    expectDishAt<SCHitAndCut>(0, "voice_option_sweetandsourchicken", false);
    expectDishAt<FRChooseRice>(-768, "voice_option_friedrice", true);
    expectDishAt<FDAddWater>(-1536, "voice_option_friednoodles", false);
    expectDishAt<FCMixFlour>(-2304, "voice_option_fortunecookie", true);
}

TEST_F(ChooseFoodSceneTest, ACustomerWhoIsOnlyTouchedIsInNoHouse)
{
    for (const double x : {-280, -1000, -1770, -2304}) {
        openStreet();
        street->setPosition({x, 0});
        tap(customer->position());
        wait(0.4);
        // ElementsAre allows exactly one sound, so a house that also named its dish would fail
        // here.
        EXPECT_THAT(takeSounds(), ElementsAre(soundOf("oprion_drag_npc"))) << x;
    }
}

// In the first half finger 1 holds the customer over the house while another finger taps and so
// picks first. The later drop, drag and tap must then change nothing, and the customer is back in
// his place. In the second half the drop is the first pick, and carrying him again stays silent.
TEST_F(ChooseFoodSceneTest, TheFirstPickCounts)
{
    openStreet();
    press(customer->position(), 1);
    slideTo(firstHouse, 0.1, 1);
    tap(at(429, 400));
    takeSounds();
    lift(1);
    wait(0.4);
    drag(customer->position(), firstHouse);
    tap(firstHouse);
    EXPECT_THAT(takeSounds(), IsEmpty());
    EXPECT_THAT(customer->position(), isNear(at(150, 200)));
    EXPECT_FALSE(isGliding());

    openStreet();
    drag(customer->position(), firstHouse);
    wait(0.4);
    EXPECT_THAT(takeSounds(), Contains(soundOf("voice_option_sweetandsourchicken")));
    drag(customer->position(), at(500, 400));
    EXPECT_THAT(takeSounds(), IsEmpty());
}

TEST_F(ChooseFoodSceneTest, GoesOnAfterAMissACancelOrAGrabInMidAir)
{
    openStreet();
    press(firstHouse);
    cancel();
    EXPECT_TRUE(isGliding());

    press(customer->position());
    slideTo(at(60, 700));
    press(at(500, 100), 1);
    lift(1);
    EXPECT_FALSE(isGliding()) << "while the customer is carried";
    cancel();
    // A tenth of a second after the cancel the customer is still on his way back, so this tap
    // catches him in mid-air. He must still arrive, and the street must move again.
    wait(0.1);
    tap(customer->position());
    wait(0.4);
    EXPECT_THAT(customer->position(), isNear(at(150, 200)));
    EXPECT_TRUE(isGliding());
}

TEST_F(ChooseFoodSceneTest, WelcomesOnceAndKeepsItsSoundsToItself)
{
    leadInVoicePending = true;
    // The first showing uses up the pending welcome, so the second expects none.
    for (const int welcomes : {1, 0}) {
        runScreen(ChooseFoodScene::create());
        EXPECT_THAT(takeSounds(), Contains(soundOf("voice_option_lead_in_line")).Times(welcomes));
        EXPECT_THAT(audio().soundingLoops(), Not(IsEmpty()));
        runBareStep();
        EXPECT_THAT(audio().soundingLoops(), IsEmpty());
    }
}

TEST_F(ChooseFoodSceneTest, CustomersTakeTurnsAndEachKnowsEveryMove)
{
    for (const int expected : {2, 3, 4, 1}) {
        runBareStep();
        moveOnToNextCustomer();
        // The second call falls into the change of scene that the first began and must not skip a
        // customer.
        moveOnToNextCustomer();
        wait(0.6);
        ASSERT_TRUE(shown<ChooseFoodScene>());
        EXPECT_EQ(ChooseFoodScene::npcIndex, expected);
        // The dot after the number keeps npc1 from matching a longer number that starts with 1.
        for (const char* move : {"run", "breath", "bring_up", "take"})
            EXPECT_THAT(createCurrentCustomer(move)->file(), testing::HasSubstr(fmt::format("npc{}.", expected)));
    }
}

} // namespace
} // namespace lantern
