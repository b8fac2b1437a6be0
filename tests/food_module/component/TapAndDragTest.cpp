/*
 * Covers tapping, free dragging and dragging to a target, which ends in a glide to the target or
 * back home. The tests log a component's callbacks, play touches, often with several fingers, and
 * wait for the glide before checking the position. Recurring points are which finger holds the
 * prop, where home is, and what a cancelled touch leaves behind.
 */
#include "engine/action/Actions.h"
#include "food_module/PropTest.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/services/FDTipsManager.h"

namespace lantern {
namespace {

constexpr Vec2 home{100, 100};
constexpr Vec2 target{500, 800};

class TapTest : public PropTest {
public:
    TapTest() { click->onClick = note("click"); }

    Sprite* prop = addProp(home);
    FDComponentTouchClick* click = prop->attach(FDComponentTouchClick::create());
};

TEST_F(TapTest, CountsTheWholeTravelOfTheFinger)
{
    drag(home, home + Vec2{10, 0}, 0);
    EXPECT_THAT(takeEvents(), ElementsAre("click"));
    drag(home, home + Vec2{10.5, 0}, 0);
    // Six out and six back make 12, above the limit of 10, although the finger ends where it
    // began.
    rub(home, home + Vec2{6, 0});
    EXPECT_THAT(takeEvents(), IsEmpty());
}

TEST_F(TapTest, ClaimsTouchesOnTheOwnerAndItsChildrenAndLetsOthersThrough)
{
    Sprite* table = addProp(home);
    table->setScale(9);
    table->setZ(-1);
    table->attach(FDComponentTouchClick::create())->onClick = note("table");
    // The prop's lower-left corner is at {50, 50}, so the child lands at {300, 100}. The tap at
    // {200, 100} falls between the two and goes through to the table.
    prop->add(Sprite::create("prop.png"))->setPosition({250, 50});

    tap(home);
    tap({300, 100});
    tap({200, 100});
    EXPECT_THAT(takeEvents(), ElementsAre("click", "click", "table"));

    click->onTouchBeganFilter = [](const Touch&) { return false; };
    tap(home);
    click->onTouchBeganFilter = nullptr;
    click->setEnabled(false);
    tap(home);
    EXPECT_THAT(takeEvents(), ElementsAre("table", "table"));
    // The last touch accepted began at {300, 100}, so home was noted from a touch that was turned
    // away.
    EXPECT_EQ(click->getTouchBeginPosition(), home);
}

TEST_F(TapTest, NeitherACancelledSwipeNorARestingPalmSpoilsTheNextTap)
{
    press(home);
    slideTo({140, 140});
    cancel();
    tap(home);
    EXPECT_THAT(takeEvents(), ElementsAre("click"));

    press(home, 1);
    slideTo({140, 140}, 0.1, 1);
    tap(home);
    lift(1);
    EXPECT_THAT(takeEvents(), ElementsAre("click"));
}

TEST_F(TapTest, MayRemoveItselfAndBeAttachedAgain)
{
    // The handler takes the component off its node in the middle of the call; this reference keeps
    // it alive for that and for attaching it again.
    const Ref<FDComponentTouchClick> kept = click;
    click->onClick = [this](const Touch&) { prop->removeComponent(click); };
    tap(home);
    click->onClick = note("click");
    tap(home);
    EXPECT_THAT(takeEvents(), IsEmpty());
    prop->addComponent(kept);
    tap(home);
    EXPECT_THAT(takeEvents(), ElementsAre("click"));
}

using DragTest = PropTest;

TEST_F(DragTest, SkipsTheStepsThatLeaveTheAreaButReportsThem)
{
    Sprite* prop = addProp(home);
    auto* move = prop->attach(FDComponentTouchMove::create());
    move->setMoveArea({{0, 0}, {200, 200}});
    move->onMoving = note("moving");
    move->onMoveEnded = note("ended");

    press(home);
    moveFinger({200, 100});
    moveFinger({230, 100});
    EXPECT_EQ(prop->position(), Vec2(200, 100));
    // Steps are measured from the finger's last place, even after a skipped one: 230 to 220 is
    // -10, so the prop goes from 200 to 190 and up to 110.
    moveFinger({220, 110});
    // From here the moves are still reported, but the prop stays put.
    move->setMoveOwner(false);
    moveFinger({200, 110});
    lift();
    EXPECT_EQ(prop->position(), Vec2(190, 110));
    EXPECT_THAT(takeEvents(), ElementsAre("moving", "moving", "moving", "moving", "ended"));
}

class DragToTargetTest : public PropTest {
public:
    DragToTargetTest()
    {
        move->setMaxDistanceToPosition(100);
        move->onTouchBeganFilter = noteAndAccept("began");
        move->onMoveEnded = note("ended");
        move->onMovedBack = note("back");
        move->onMoveToPositionDone = note("done");
    }

    Sprite* prop = addProp(home);
    FDComponentTouchMoveToPosition* move = prop->attach(FDComponentTouchMoveToPosition::create(target));
};

TEST_F(DragToTargetTest, GlidesHomeFromAfarAndOntoTheTargetFromWithinReach)
{
    tips().showMoveTip(&scene(), home, target);
    // This drop is 101 from the target, just beyond the reach of 100; the one at 700.01 is 99.99
    // away and snaps.
    drag(home, {500, 699}, 0);
    EXPECT_EQ(tips().tipNode(Tip::move), nullptr);
    wait(0.3);
    EXPECT_THAT(prop->position(), isNear(home));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "ended", "back"));

    drag(home, {500, 700.01}, 0);
    wait(0.3);
    // A prop that has arrived cannot be picked up again: this drag logs no second "began".
    drag(target, home);
    EXPECT_THAT(prop->position(), isNear(target));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "done"));
}

TEST_F(DragToTargetTest, TakesTheTargetInWorldSpace)
{
    Node* tray = scene().add(Node::create());
    tray->setPosition({50, 20});
    prop->removeFromParent();
    tray->addChild(prop);
    drag(prop->worldPosition(), {480, 780});
    wait(0.3);
    EXPECT_THAT(prop->worldPosition(), isNear(target));
}

TEST_F(DragToTargetTest, AVetoLeavesThePropWhereItIsAfterALiftOrACancel)
{
    move->canMoveBack = move->canSnapToTarget = [] { return false; };
    drag(home, {200, 200});
    drag({200, 200}, {480, 780});
    // Snapping is allowed again and the prop is within reach, yet a cancel does not snap. Going
    // home is still vetoed, so the prop stays.
    move->canSnapToTarget = nullptr;
    press({480, 780});
    slideTo({490, 790});
    cancel();
    wait(0.5);
    EXPECT_THAT(prop->position(), isNear({490, 790}));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "ended", "began", "ended", "began"));
}

TEST_F(DragToTargetTest, ACancelledDragGoesHomeUnlessItsUserPutsItBackItself)
{
    // Left in the corner, it would lie under the home button.
    press(home);
    slideTo({20, 940});
    cancel();
    wait(0.4);
    EXPECT_THAT(prop->position(), isNear(home));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "back"));

    // With this callback set, its user takes over: no glide home starts and "back" is not
    // reported.
    move->onMoveCancelled = note("cancelled");
    press(home);
    slideTo({20, 940});
    cancel();
    wait(0.4);
    EXPECT_THAT(prop->position(), isNear({20, 940}));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "cancelled"));
}

TEST_F(DragToTargetTest, AWholeHandDragsOnceAndAtItsOwnSpeed)
{
    for (int finger = 0; finger < 5; ++finger)
        press(home, finger);
    // Each finger moves by {150, 200}. If all five counted, the prop would end at {850, 1100}.
    for (int finger = 0; finger < 5; ++finger)
        moveFinger({250, 300}, finger);
    EXPECT_THAT(prop->position(), isNear({250, 300}));
    liftAllFingers();
    wait(0.4);
    EXPECT_THAT(prop->position(), isNear(home));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "ended", "back"));
}

TEST_F(DragToTargetTest, StrayTouchesDuringTheDragOrTheGlideDoNotMoveHome)
{
    press(home, 1);
    slideTo({300, 300}, 0.2, 1);
    tap({600, 50});
    lift(1);
    wait(0.1);
    // This touch falls on the prop in mid-glide, and that place must not become its new home.
    tap(prop->position());
    wait(0.6);
    EXPECT_THAT(prop->position(), isNear(home));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "ended", "back"));
}

TEST_F(DragToTargetTest, ATouchOnThePropGlidingHomeReachesNothingUnderItAndMovesNothing)
{
    Sprite* table = addProp(home);
    table->setScale(9);
    table->setZ(-1);
    table->attach(FDComponentTouchClick::create())->onClick = note("table");

    drag(home, {300, 300}, 0);
    wait(0.1);
    tap(prop->position());
    wait(0.5);
    EXPECT_THAT(prop->position(), isNear(home));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "ended", "back"));

    drag(home, {300, 300}, 0);
    wait(0.1);
    // Pressed during the glide and held past its end, this finger must not start dragging once the
    // prop is home.
    press(prop->position());
    wait(0.5);
    slideTo({200, 700});
    lift();
    EXPECT_THAT(prop->position(), isNear(home));
    EXPECT_THAT(takeEvents(), ElementsAre("began", "ended", "back"));
}

TEST_F(DragToTargetTest, AFingerLiftedWhileThePropWasOutOfTheSceneHoldsItNoLonger)
{
    const Ref<Sprite> kept = prop;
    press(home, 1);
    prop->removeFromParent();
    // The lift comes while the prop is out of the scene; the drag after its return must still be
    // accepted, hence the second "began".
    lift(1);
    scene().addChild(kept);
    drag(home, target);
    wait(0.3);
    EXPECT_THAT(takeEvents(), ElementsAre("began", "began", "done"));
}

TEST_F(DragToTargetTest, WithoutAnOwnerDeclinesATouch)
{
    struct Loose : FDComponentTouchMoveToPosition {
        using FDComponentTouchMoveToPosition::FDComponentTouchMoveToPosition;
        using FDComponentTouchMoveToPosition::onTouchBegin;
    };
    const auto loose = make<Loose>(target);
    tips().showMoveTip(&scene(), home, target);
    EXPECT_FALSE(loose->onTouchBegin({0, home, home, home}));
    // The tip goes away even though the touch is declined.
    EXPECT_EQ(tips().tipNode(Tip::move), nullptr);
    EXPECT_EQ(loose->getOriginalPosition(), Vec2{});
}

TEST_F(DragToTargetTest, CanBePickedUpAgainWhenTheGlideHomeWasStopped)
{
    drag(home, {300, 300});
    // Stopping the actions ends the glide before it can report "back", and the prop must still
    // accept a new drag.
    prop->stopAllActions();
    drag(prop->position(), target);
    wait(0.3);
    EXPECT_THAT(takeEvents(), ElementsAre("began", "ended", "began", "done"));
}

} // namespace
} // namespace lantern
