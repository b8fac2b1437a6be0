/*
 * Scrolls a strip whose items form an endless ring and checks where they stand and how it tells
 * taps, scrolls and pulls apart. The fixture builds a strip of five items 200 apart, a ring of
 * 1000 behind a window of 640, and records the tags of clicked items. Tests move the finger and
 * compare each item with the place computed from its tag and the distance scrolled. Events posted
 * through the input can make the strip ignore touches.
 */
#include "food_module/node/FDNodeCycleScroll.h"

#include "engine/input/Input.h"
#include "food_module/services/StripEvents.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace lantern {
namespace {

using Direction = ScrollView::Direction;
using testing::ElementsAre;

constexpr double margin = 200;
constexpr int itemCount = 5;
/// Where item 1 stands in a horizontal strip that has just slid in.
constexpr Vec2 secondItem{300, 480};

class FDNodeCycleScrollTest : public EngineTest {
protected:
    FDNodeCycleScroll* addStrip(Direction direction = Direction::horizontal, int count = itemCount)
    {
        addPicture("item.png", Size{120, 120});
        auto* strip = scene().add(FDNodeCycleScroll::create());
        strip->setCycleScrollDirection(direction);
        strip->setCycleScrollSize(direction == Direction::horizontal ? Size{640, 150} : Size{150, 640});
        strip->setMargin(margin);
        strip->setPosition({320, 480});
        strip->setupWithConfig("item.png", 0, count - 1);
        strip->onItemClicked = [this](Widget& item, const Touch&) { clicked.push_back(item.tag()); };
        // Scrolls by nothing and waits, so that the strip is at rest when the test begins.
        strip->scrollBy(0.1, {});
        wait(0.5);
        return strip;
    }

    /// The items lie one margin apart in ring order around the middle, item 0 shifted by so much from its first place.
    static void expectRing(const FDNodeCycleScroll& strip, Vec2 axis, double shift)
    {
        for (const auto& item : strip.getItems()) {
            const double fromMiddle = (item->worldPosition() - strip.position()).dot(axis);
            // Item 0 starts at -320 + 100 = -220 from the middle and the others follow every 200,
            // so in a strip at x 320 items 0, 1 and 2 stand at 100, 300 and 500.
            const double expected = -320 + margin / 2 + margin * item->tag() + shift;
            // An item may have been moved by whole turns of 1000. The remainder drops these, and
            // the next check demands the turn that lies within 500 of the middle.
            ASSERT_NEAR(std::remainder(fromMiddle - expected, margin * itemCount), 0, 1e-6);
            ASSERT_LE(std::abs(fromMiddle), margin * itemCount / 2 + 1e-6);
        }
    }

    std::vector<int> clicked;
};

TEST_F(FDNodeCycleScrollTest, ScrollsTenTurnsEachWayWithoutGapOrJitter)
{
    for (const auto& [direction, axis] :
         {std::pair{Direction::horizontal, Vec2{1, 0}}, std::pair{Direction::vertical, Vec2{0, 1}}}) {
        auto* strip = addStrip(direction);
        double shift = 0;
        press(strip->position());
        // The last step is a fling that carries every item out of the window at once.
        for (const auto& [step, count] : {std::pair{-33.3, 301}, std::pair{33.3, 602}, std::pair{-2750.0, 1}}) {
            for (int moves = 0; moves < count; ++moves) {
                shift += step;
                moveFinger(strip->position() + axis * shift);
                frames(1);
                // A fatal failure inside the helper leaves only the helper; this macro ends the
                // test as well.
                ASSERT_NO_FATAL_FAILURE(expectRing(*strip, axis, shift));
            }
        }
        cancel();
        strip->removeFromParent();
    }
}

TEST_F(FDNodeCycleScrollTest, ATapPicksAnItemWhichCanThenBeCentred)
{
    auto* strip = addStrip();
    tap(secondItem + Vec2{200, 0});
    EXPECT_THAT(clicked, ElementsAre(2));

    int arrivals = 0;
    strip->scrollItemToCenter(*strip->getItems()[2], [&] { ++arrivals; });
    // After five frames the item is still travelling, so the tap below falls into the movement.
    frames(5);
    tap(secondItem);
    wait(0.3);
    EXPECT_EQ(clicked.size(), 1U) << "moving items take no tap";
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(strip->getItems()[2]->worldPosition(), isNear({320, 480}));
}

TEST_F(FDNodeCycleScrollTest, TellsScrollsAndPullsFromTaps)
{
    auto* strip = addStrip();
    std::string pulls;
    bool accepts = true;
    strip->onItemDragBegan = [&](Widget&, const Touch&) {
        pulls += 'b';
        return accepts;
    };
    strip->onItemDragEnded = [&](Widget&, const Touch&) { pulls += 'e'; };
    // The finger returns to its start and rests before it lifts, so only the way it went can
    // decide between scroll, pull and tap. Both records are emptied for the next call.
    const auto thereAndBack = [&](Vec2 offset) {
        press(secondItem);
        slideTo(secondItem + offset);
        slideTo(secondItem);
        wait(0.5);
        lift();
        wait(0.7);
        return std::exchange(pulls, "") + (std::exchange(clicked, {}).empty() ? "" : "tap");
    };

    EXPECT_EQ(thereAndBack({25, 0}), "");
    // For this horizontal strip a pull goes upwards. The same distance downwards is still a tap,
    // and so is a pull that onItemDragBegan refuses.
    EXPECT_EQ(thereAndBack({0, 7}), "be");
    EXPECT_EQ(thereAndBack({0, -7}), "tap");
    accepts = false;
    EXPECT_EQ(thereAndBack({0, 7}), "btap");
    strip->setEnableMoveItem(false);
    EXPECT_EQ(thereAndBack({25, 0}), "tap");
}

TEST_F(FDNodeCycleScrollTest, ButtonsAndDialogsKeepItFromActing)
{
    addStrip();
    press(secondItem);
    // Posted while the finger is down, this cancels the touch in progress. The event for all
    // touches lasts until its cancel event.
    input().post(stripEvents::ignoreTouchOnce);
    lift();
    input().post(stripEvents::ignoreAllTouches);
    tap(secondItem);
    EXPECT_TRUE(clicked.empty());

    input().post(stripEvents::cancelIgnoreAllTouches);
    tap(secondItem);
    EXPECT_THAT(clicked, ElementsAre(1));
}

TEST_F(FDNodeCycleScrollTest, ReportsTooFewItems)
{
    // Two items make a ring of 400, shorter than the window of 640.
    addStrip(Direction::horizontal, 2);
    expectError("无法循环滑动");
}

} // namespace
} // namespace lantern
