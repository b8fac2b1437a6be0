// The steps from the bowl to the oven, where a wandering hand could spoil them. The step scripts play the usual way.

#include "dishes/fortune_cookies/FCCutDough.h"
#include "dishes/fortune_cookies/FCMakeCookie.h"
#include "dishes/fortune_cookies/FCMixFlour.h"
#include "dishes/fortune_cookies/FCRoastCookie.h"
#include "dishes/fortune_cookies/FCRollDough.h"
#include "engine/audio/Audio.h"
#include "food_module/Kitchen.h"
#include "support/GameTest.h"
#include "support/Matchers.h"

namespace lantern {
namespace {

// Runs one baking step at a time and finds its parts by node name or by picture file. Tests use
// world positions, so they hold on wider screens as well.
class BakingTest : public GameTest {
protected:
    template <class Step>
    void open()
    {
        // The reference keeps the step alive until the screen has taken it over. The raw pointer
        // in step is good only while that screen is running.
        const Ref<Step> opened = Step::create();
        step = opened.get();
        runScreen(opened);
        wait(1);
    }

    Node* part(std::string_view name) const { return step->find(name); }

    /// The sprite whose picture's name ends so, or null.
    Sprite* showing(std::string_view file) const { return showing(file, *step); }

    // Searches depth first, the root before its children, and returns the first match. Hidden and
    // transparent sprites are found too, so a result other than null does not mean that the
    // picture can be seen. Add the folder to the name where an ending alone is ambiguous.
    static Sprite* showing(std::string_view file, Node& root)
    {
        if (auto* sprite = dynamic_cast<Sprite*>(&root); sprite && sprite->pictureFile().ends_with(file))
            return sprite;
        for (const auto& child : root.children()) {
            if (Sprite* found = showing(file, *child))
                return found;
        }
        return nullptr;
    }

    /// Wherever an ingredient is released, it finds its own way to the bowl.
    void mixUntilSifting()
    {
        open<FCMixFlour>();
        for (const char* file : {"jug_back.png", "salt.png", "butter0.png", "scoop.png"}) {
            ASSERT_TRUE(waitUntil([&] { return showing(file) != nullptr; }));
            // A weak pointer is needed because the prop can be destroyed while the loop below is
            // still tapping it.
            const Weak<Node> prop = showing(file);
            ASSERT_TRUE(waitUntil([&] {
                if (prop)
                    tapOn(prop);
                // The prop is tapped again and again until it is gone. Flour on the table also
                // ends the wait, even if the last prop is still there.
                return !prop || showing("table_flour.png");
            }));
        }
    }

    FDBaseScene* step = nullptr;
};

TEST_F(BakingTest, HalfSiftedFlourMovesBackWithTheBowlEvenAfterAQuickChoiceOfTool)
{
    mixUntilSifting();
    const Node* flour = showing("table_flour.png");
    const Node* bowl = showing("bowl1_0.png");
    // Taken relative to the bowl, because both are about to move. Comparing offsets shows that the
    // flour travelled along instead of staying behind.
    const Vec2 placeInBowl = flour->worldPosition() - bowl->worldPosition();

    shake(1.5);
    wait(0.6);
    const int opacity = flour->opacity();
    // Between these bounds the flour is neither untouched nor fully sifted, which is the state the
    // tool change must preserve.
    EXPECT_GT(opacity, 60);
    EXPECT_LT(opacity, 200);

    ASSERT_TRUE(waitUntil([&] { return showing("tools_icon_bg2.png") != nullptr; }));
    wait(0.55);
    tapOn(showing("tools_icon_bg2.png"));
    wait(2);
    ASSERT_NE(showing("1-3/stirrer0.png"), nullptr);
    EXPECT_THAT(bowl->worldPosition(), isNear(at(264, 330)));
    EXPECT_THAT(flour->worldPosition() - bowl->worldPosition(), isNear(placeInBowl));
    EXPECT_EQ(flour->opacity(), opacity);
}

TEST_F(BakingTest, AnUntouchedSieveLeavesWithItsHint)
{
    mixUntilSifting();
    EXPECT_NE(tips().tipNode(Tip::shakeDevice), nullptr);
    // Nobody shakes or taps, so time alone has to end the sifting and take both the sieve and the
    // hint away.
    wait(tuning().getMixDuration() + 1);
    EXPECT_EQ(showing("griddle_down.png"), nullptr);
    EXPECT_EQ(tips().tipNode(Tip::shakeDevice), nullptr);
}

TEST_F(BakingTest, ATapInTheMiddleOfAShakeSiftsOnToTheEnd)
{
    mixUntilSifting();
    const Node* flour = showing("table_flour.png");
    // The shake lasts well short of a full sifting, so the opacity above 200 must come from the
    // tap carrying it on. The loop must be silent at the end, although two kinds of input drove
    // it.
    shake(0.6);
    tapOn(showing("griddle_down.png"));
    wait(tuning().getMixDuration());
    EXPECT_GT(flour->opacity(), 200);
    EXPECT_TRUE(audio().soundingLoops().empty());
}

TEST_F(BakingTest, RollingEndsOnceHoweverFastThePinGoesAndWheneverItIsLetGo)
{
    open<FCRollDough>();
    press(at(320, 787));
    // Each pass moves the pin 587 down and 587 up, which makes 117,400 for the hundred passes.
    // That is meant to run far past the goal within one touch, where an ending triggered by every
    // further move would be praised repeatedly.
    for (int stroke = 0; stroke < 100; ++stroke) {
        moveFinger(at(320, 200));
        moveFinger(at(320, 787));
    }
    lift();
    wait(0.4);
    // The praise does not come at once on lifting. This check guards its delay, and the next one
    // that it comes a single time.
    EXPECT_EQ(timesHeard("voice_fourtunecookie_rollingpin_roll_welldone"), 0);
    wait(2);
    EXPECT_EQ(timesHeard("voice_fourtunecookie_rollingpin_roll_welldone"), 1);
    EXPECT_NE(showing("dough6.png"), nullptr);
}

TEST_F(BakingTest, TheCutterCutsOnlyAnUncutMarkWithinItsReach)
{
    open<FCCutDough>();
    const Vec2 rest = at(320, 768);
    const Vec2 mark = part("line2")->worldPosition();
    // The count of cuts adds up over the passes. At 41 from the mark nothing is cut, at 39 the
    // first cut is made, and the exact hit afterwards adds none because that mark is already cut.
    for (const auto& [miss, cuts] : {std::pair{41, 0}, {39, 1}, {0, 1}}) {
        drag(rest, mark + Vec2{0, miss});
        wait(2.5);
        EXPECT_EQ(timesHeard("fourtunecookie_cookiecutter_cut"), cuts) << miss;
        EXPECT_THAT(showing("round_shape.png")->position(), isNear(rest));
    }
}

TEST_F(BakingTest, ACutterCaughtOnItsWayBackStaysUnderTheFinger)
{
    open<FCCutDough>();
    const Node* cutter = showing("round_shape.png");
    drag(cutter->position(), at(320, 120));
    // A tenth of a second after the release the cutter is still gliding home. If that glide went
    // on under the new touch, it would pull the cutter off the finger and the mark would stay
    // uncut.
    wait(0.1);
    drag(cutter->position(), part("line1")->worldPosition());
    wait(2.5);
    EXPECT_EQ(part("round1")->opacity(), 255);
}

TEST_F(BakingTest, ACancelledTouchSendsTheCutterBackWithoutACut)
{
    open<FCCutDough>();
    press(at(320, 768));
    slideTo(part("line1")->worldPosition());
    // The touch is cancelled right on an uncut mark, where a lift would have cut. Only the way
    // back may follow.
    cancel();
    wait(2.5);
    EXPECT_THAT(showing("round_shape.png")->position(), isNear(at(320, 768)));
    EXPECT_EQ(part("round1")->opacity(), 0);
}

TEST_F(BakingTest, ACircleAlwaysReturnsToItsOwnPlace)
{
    setScreenSize({768, 960});
    open<FCMakeCookie>();
    const Node* circle = part("round3");
    const Vec2 home = circle->worldPosition();
    const Vec2 away = at(320, 760);

    press(home);
    slideTo(away);
    // The second finger lands on the circle while it is away. If that press recorded the current
    // place as home, the circle would stay there after both fingers lift.
    press(away, 1);
    lift(0);
    lift(1);
    wait(0.5);
    EXPECT_THAT(circle->worldPosition(), isNear(home)) << "after a second finger";

    press(home);
    slideTo(away);
    cancel();
    // Grabs at the circle in the moment it sets off for home, when its position is again not its
    // own place.
    drag(circle->worldPosition(), away);
    wait(0.5);
    EXPECT_THAT(circle->worldPosition(), isNear(home)) << "after a cancelled touch";

    // Dragging another circle onto the cup proves that the cancelled and doubled touches left no
    // circle marked as held.
    drag(part("round1")->worldPosition(), at(440, 274));
    wait(1);
    EXPECT_EQ(part("cookie_cup1")->opacity(), 255) << "the other circles are free again";
}

TEST_F(BakingTest, AFingerThatLandedOnACircleGoingHomeStaysIgnoredWhenAnotherFingerMisses)
{
    open<FCMakeCookie>();
    const Node* circle = part("round3");
    const Vec2 home = circle->worldPosition();
    drag(home, at(320, 760));
    frames(3);
    // The circle ignores a finger pressed on it on its way home. Were the finger followed, this slide would take the
    // circle onto the cup.
    const Vec2 grabbed = circle->worldPosition();
    press(grabbed);
    wait(0.5);
    // The other finger presses where no circle lies. That miss must not make the step forget that
    // it ignores the first finger, which is still down.
    press(at(600, 100), 1);
    lift(1);
    // The slide is as long as the way from the circle's home to the cup, so a circle that followed
    // the finger would end exactly on the cup.
    slideTo(grabbed + (at(440, 274) - home));
    lift();
    wait(1);
    EXPECT_THAT(circle->worldPosition(), isNear(home));
    EXPECT_EQ(part("cookie_cup1")->opacity(), 0);
}

TEST_F(BakingTest, ACookieReleasedFarFromThePlateReturnsToTheCupAndHoldsUpTheOtherCircles)
{
    open<FCMakeCookie>();
    const Node* cookie = part("cookie_cup1");
    const Vec2 cup = cookie->worldPosition();
    drag(part("round1")->worldPosition(), cup);
    wait(1);
    tap(cup);
    wait(1);

    // Released far off, the cookie has to return to the cup. The cancelled touch below ends right
    // over the plate, and even there it must not count as a delivery.
    drag(cup, at(20, 830));
    wait(0.5);
    EXPECT_THAT(cookie->worldPosition(), isNear(cup));
    press(cup);
    slideTo(at(511, 425));
    cancel();
    wait(0.5);
    EXPECT_THAT(cookie->worldPosition(), isNear(cup)) << "after a cancelled touch";
    const Vec2 secondPlace = part("round2")->worldPosition();
    drag(secondPlace, cup);
    // Checked without any wait, so the circle must never have been taken up. One that was merely
    // on its way back would still be away from its place.
    EXPECT_THAT(part("round2")->worldPosition(), isNear(secondPlace));

    drag(cup, at(511, 425));
    wait(1);
    EXPECT_EQ(part("cookie1")->opacity(), 255);
    EXPECT_EQ(part("cookie2")->opacity(), 0);

    // Moves only 30 from the cup, so whatever was picked up there would be released within reach
    // of it. Nothing may be picked up.
    drag(cup, cup + Vec2{0, 30});
    wait(1);
    EXPECT_EQ(cookie->opacity(), 0) << "the used circle, which lies unseen on the cup, made another cookie";
}

TEST_F(BakingTest, TheOvenWaitsForBothKnobsAndFallsSilentWhenTheCookiesAreDone)
{
    open<FCRoastCookie>();
    // Looks the knob up by its picture and leads the finger round it at a distance of 60. The wait
    // lets the oven react before the checks.
    const auto set = [this](std::string_view picture) {
        const Vec2 knob = showing(picture)->worldPosition();
        circle(knob, 60, 0.52);
        wait(1);
    };
    const Node* timer = showing("timer.png");

    set("knob2.png");
    // With one knob set the timer still stands at its starting angle and nothing sounds. The
    // second knob starts the loop, and the timer then runs from 180 down to 0.
    EXPECT_EQ(timer->rotation(), 180);
    EXPECT_TRUE(audio().soundingLoops().empty());

    set("knob1.png");
    EXPECT_EQ(audio().soundingLoops().size(), 1U);
    wait(tuning().getMixDuration() + 3);
    EXPECT_NEAR(timer->rotation(), 0, 0.01);
    EXPECT_EQ(showing("7-0/cookie1.png"), nullptr);
    EXPECT_TRUE(audio().soundingLoops().empty());
}

} // namespace
} // namespace lantern
