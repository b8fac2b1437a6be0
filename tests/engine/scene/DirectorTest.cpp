/*
 * Checks how the director changes scenes and passes time on to timers and actions. The scene tests
 * ask for a change, let frames run and then look at who is alive and which touches arrived; the
 * last test replaces the clock and steps the frames by hand.
 */
#include "engine/action/Actions.h"
#include "engine/render/FadeTransition.h"
#include "engine/ui/Widget.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

using DirectorTest = EngineTest;

Widget* addPad(Node& parent, std::vector<TouchEvent>& events)
{
    Widget* pad = parent.add(Widget::create());
    pad->setContentSize({400, 400});
    pad->setTouchEnabled(true);
    pad->onTouch = [&events](TouchEvent event) { events.push_back(event); };
    return pad;
}

TEST_F(DirectorTest, TheFirstRequestWinsUntilItsTransitionHasEndedAndTheOldSceneGoesThen)
{
    const Weak<Scene> old = &scene();
    const auto first = Scene::create();
    director().replaceSceneThrough(make<FadeTransition>(0.5, first));
    director().replaceScene(Scene::create());
    EXPECT_EQ(&scene(), old.get());

    wait(0.4);
    // At 0.4 of 0.5 seconds the change is still running, so this request is dropped as well.
    director().replaceScene(Scene::create());
    EXPECT_NE(old.get(), nullptr);
    wait(0.2);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(&scene(), first.get());
    EXPECT_FALSE(director().isChangingScene());
}

TEST_F(DirectorTest, ATransitionCancelsTouchesInFlightAndTakesNoNewOnes)
{
    std::vector<TouchEvent> events;
    const auto next = Scene::create();
    addPad(scene(), events);
    addPad(*next, events);

    press({10, 10});
    director().replaceSceneThrough(make<FadeTransition>(0.5, next));
    frames(2);
    // This finger stays down until the new scene has taken over, whose pad must not pick it up
    // halfway. Both pads write to one list, so a stray event from either would show.
    press({10, 10}, 1);
    wait(1);
    liftAllFingers();
    EXPECT_THAT(events, testing::ElementsAre(TouchEvent::began, TouchEvent::cancelled));
    tap({10, 10});
    EXPECT_EQ(events.back(), TouchEvent::ended);
}

TEST_F(DirectorTest, AFrameTimerTicksOnceAFrameAndAStallIsNotReplayed)
{
    // Static, so that the clock needs no capture and stays readable after the test body has ended.
    static double time = 0;
    director().setClock([] { return time; });
    int ticks = 0;
    Timer timer;
    timer.start(everyFrame, [&](double) { ++ticks; });
    Node* node = scene().add(Node::create());
    node->run(moveBy(10, {1000, 0}));

    for (const double step : {0.016, 0.0159, 0.018, 30.0, 0.016}) {
        time += step;
        director().frame(Director::Drawing::off);
    }
    EXPECT_EQ(ticks, 5);
    // The node moves 100 points a second, so less than 20 means that under 0.2 seconds of the 30
    // were played.
    EXPECT_LT(node->position().x, 20);
}

} // namespace
} // namespace lantern
