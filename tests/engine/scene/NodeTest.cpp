/*
 * Checks nodes with what hangs on them: coordinates, actions, timers, components, listeners and
 * opacity. Much of it is about lifetime, where a parent goes before its child or a closure removes
 * the very thing that is running it. Two plain tests at the end cover Callback and numbered()
 * without the engine fixture.
 */
#include "engine/action/Actions.h"
#include "engine/core/Numbered.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <memory>

namespace lantern {
namespace {

using NodeTest = EngineTest;

TEST_F(NodeTest, ConvertsBetweenSpacesToAFractionOfAPointFarFromTheOrigin)
{
    Node* band = scene().add(Node::create());
    // The two offsets cancel out to 200.125. Single precision has steps of 0.5 at five million and
    // would lose the fraction.
    band->setPosition({-5e6, 0});
    Node* item = band->add(Node::create());
    item->setContentSize({100, 40});
    item->setAnchor({0.5, 0.5});
    item->setPosition({5e6 + 200.125, 300});
    item->setRotation(90);
    item->setScale(2);

    EXPECT_NEAR(item->worldPosition().x, 200.125, 1e-6);
    // The point lies 50 to the right of the anchor; scaled by 2 and turned clockwise by 90
    // degrees, it ends up 100 below it, at 300 - 100 = 200.
    EXPECT_THAT(item->toWorld({100, 20}), isNear({200.125, 200}));
    EXPECT_THAT(item->toLocalFromAnchor({240.125, 300}), isNear({0, 20}));
    EXPECT_NEAR(item->boundingBox().size.width, 80, 1e-6);
    EXPECT_NEAR(item->boundingBox().size.height, 200, 1e-6);
}

TEST_F(NodeTest, RemovingStopsActionsAndTimersButKeepsComponentsAndListeners)
{
    const auto pot = Node::create();
    Node* lid = pot->add(Node::create());
    scene().addChild(pot);
    int calls = 0;
    lid->run(after(0.1, [&] { ++calls; }));
    lid->startTimer("rattle", 0.1, [&](double) { ++calls; });
    const Component* handle = lid->attach(make<Component>());
    lid->addListener(TouchListener::shield());

    pot->removeFromParent();
    scene().addChild(pot);
    wait(1);
    // Both were due after 0.1 seconds, so zero after a whole second means that adding the parent
    // again does not resume them, even on a node one level down.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(handle->owner(), lid);
    EXPECT_TRUE(lid->listeners().front()->isListening());
}

TEST_F(NodeTest, WhatOutlivesItsParentOrOwnerHasNone)
{
    const auto child = Node::create();
    const auto component = make<Component>();
    Node* parent = scene().add(Node::create());
    parent->addChild(child);
    parent->addComponent(component);
    parent->removeFromParent();
    frames(1);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(component->owner(), nullptr);
    // With no parent left there is nothing to leave, and the call must not reach for the one that
    // has gone.
    child->removeFromParent();
}

TEST_F(NodeTest, RefusesASecondComponentOfOneNameAndASecondParent)
{
    Node* node = scene().add(Node::create());
    EXPECT_TRUE(node->addComponent(make<Component>()));
    EXPECT_FALSE(node->addComponent(make<Component>()));
    expectError("name not yet taken");
    // The new node is a temporary that dies with this statement, while the refused child stays
    // with the scene.
    Node::create()->addChild(node);
    expectError("no parent");
    EXPECT_EQ(node->parent(), &scene());
}

TEST_F(NodeTest, OpacityReachesTheChildrenOnlyWhenItCascades)
{
    scene().addChild(ColorLayer::create(colors::black));
    Node* group = scene().add(Node::create());
    group->addChild(ColorLayer::create(colors::white));
    group->setOpacity(128);
    EXPECT_THAT(pixelAt({50, 50}), isAbout(colors::white));
    group->setCascadeOpacity(true);
    EXPECT_THAT(pixelAt({50, 50}), isAbout({128, 128, 128}));
}

TEST_F(NodeTest, ATimerMayEndItselfAndItsNode)
{
    Node* node = scene().add(Node::create());
    std::vector<double> ticks;
    node->startTimer("once", 0.5, [&, node](double seconds) {
        // The closure goes on using its captures after its node has left the scene, so the timer
        // has to keep the closure alive until the tick returns.
        node->removeFromParent();
        ticks.push_back(seconds);
    });
    wait(2);
    EXPECT_THAT(ticks, testing::ElementsAre(testing::DoubleNear(0.5, 1e-6)));
}

TEST_F(NodeTest, ATimerMayReplaceOrStopItselfFromItsTick)
{
    Node* node = scene().add(Node::create());
    std::string heard;
    // Each closure holds a text, so that one used after it was freed would show.
    node->startTimer("bell", 0.1, [&, node, text = std::string(40, 'a')](double) {
        node->startTimer("bell", 0.1, [&, node, again = std::string(40, 'b')](double) {
            node->stopTimer("bell");
            heard += again.substr(0, 1);
        });
        heard += text.substr(0, 1);
    });
    // Here the Timer object itself is destroyed during its own tick, not just its entry in a node.
    auto alone = std::make_unique<Timer>();
    alone->start(0.1, [&, text = std::string(40, 'c')](double) {
        alone.reset();
        heard += text.substr(0, 1);
    });
    wait(1);
    // Which timer fires first does not matter. Each letter must appear once: a second one would
    // mean that a replaced or stopped timer had ticked again.
    std::ranges::sort(heard);
    EXPECT_EQ(heard, "abc");
}

TEST(CallbackTest, MayBeClearedFromInsideItself)
{
    Callback<std::string()> callback;
    callback = [&callback, text = std::string(100, 'x')] {
        callback = nullptr;
        return text;
    };
    EXPECT_EQ(callback(), std::string(100, 'x'));
    // An empty Callback returns a default value, where std::function would throw.
    EXPECT_EQ(callback(), "");
}

TEST(NumberedTest, FillsOnePlaceholderAndLeavesOtherPercentSignsAlone)
{
    // The name is not treated as a printf format: the first %d takes the number, and %s, %n and
    // the second %d stay as they are.
    EXPECT_EQ(numbered("%s%n/rice%d_%d.png", 12), "%s%n/rice12_%d.png");
    EXPECT_EQ(numbered("bowl.png", 3), "bowl.png");
}

} // namespace
} // namespace lantern
