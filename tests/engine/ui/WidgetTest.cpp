/*
 * Drives buttons and a scroll view with simulated fingers and checks the presses, the pixels and
 * the resting positions. The fixture puts one button on a tray, so that a test can switch off
 * either the button or its parent.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

class WidgetTest : public EngineTest {
protected:
    WidgetTest()
    {
        // The picture must be there before the button that names it, so the button is made here
        // and not in its member initialiser.
        addPicture("red.png", {100, 100}, {255, 0, 0});
        button = tray->add(Button::create("red.png", [this] { ++presses; }));
        button->setPosition(middle);
    }

    static constexpr Vec2 middle{200, 200};
    Node* tray = scene().add(Node::create());
    Button* button = nullptr;
    int presses = 0;
};

TEST_F(WidgetTest, TakesNoTouchWhileHiddenShrunkOrDisabled)
{
    const std::vector<Callback<void(bool)>> switches{
        [this](bool on) { button->setVisible(on); }, [this](bool on) { tray->setVisible(on); },
        [this](bool on) { button->setScale(on ? 1 : 0); }, [this](bool on) { button->setEnabled(on); }};
    for (const auto& turn : switches) {
        presses = 0;
        turn(false);
        tap(middle);
        turn(true);
        tap(middle);
        // One press is the second tap alone. Two would mean that the first tap got through, and
        // none that the widget did not recover.
        EXPECT_EQ(presses, 1);
    }
}

TEST_F(WidgetTest, ATouchThatLeavesIsCancelledAndTwoFingersPressOnce)
{
    TouchEvent last{};
    button->onTouch = [&](TouchEvent event) { last = event; };
    drag(middle, {400, 200});
    EXPECT_EQ(last, TouchEvent::cancelled);
    EXPECT_EQ(presses, 0);

    press(middle, 0);
    press(middle, 1);
    liftAllFingers();
    EXPECT_EQ(presses, 1);
}

TEST_F(WidgetTest, ACloneLooksTheSameWithItsChildren)
{
    addPicture("blue.png", {20, 20}, {0, 0, 255});
    button->add(ImageView::create("blue.png"))->setPosition({50, 50});
    scene().add(button->clone())->setPosition({500, 500});
    EXPECT_THAT(pixelAt({500, 500}), isAbout({0, 0, 255}));
    // This is 30 points off the centre: outside the blue child, which reaches 10, and inside the
    // red button, which reaches 50.
    EXPECT_THAT(pixelAt({530, 530}), isAbout({255, 0, 0}));
}

TEST_F(WidgetTest, AScrollViewClipsFollowsTheFingerCoastsAndStopsAtItsEnd)
{
    ScrollView* view = scene().add(ScrollView::create());
    view->setDirection(ScrollView::Direction::horizontal);
    view->setPosition({100, 600});
    view->setContentSize({400, 100});
    view->container().setContentSize({800, 100});
    view->container().add(ImageView::create("red.png"))->setPosition({400, 50});
    EXPECT_THAT(pixelAt({490, 650}), isAbout({255, 0, 0}));
    // The picture spans x from 450 to 550 on screen, but the view ends at 500, so this half is cut
    // off.
    EXPECT_THAT(pixelAt({510, 650}), isAbout(colors::black));

    press({480, 650});
    slideTo({380, 700});
    // The finger rests before it lifts, so no speed is left to coast with and the container stays
    // at -100. The 50 points upwards are ignored in a horizontal view.
    wait(1);
    lift();
    wait(1);
    EXPECT_THAT(view->container().position(), isNear({-100, 0}));

    drag({480, 650}, {280, 650}, 0.1);
    wait(2);
    // The quick drag adds -200 to the -100, and coasting covers the rest up to the end at 400 -
    // 800 = -400.
    EXPECT_THAT(view->container().position(), isNear({-400, 0}));
}

} // namespace
} // namespace lantern
