/*
 * Checks the node helpers: hit tests, world boxes, reparenting, dialogs, fades, pixel reading,
 * masks, drops and particles. Nearly all tests use the fixture's red sprite, 100 by 40 and centred
 * on {200,300}, so it covers x 150 to 250 and y 280 to 320. Expected numbers are derived from that
 * box. Work spread over time is checked by playing some seconds and counting calls in `timesDone`.
 */
#include "food_module/services/fdUtils.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "food_module/Kitchen.h"
#include "food_module/services/StripEvents.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;

constexpr Color red{255, 0, 0};

class fdUtilsTest : public ShellTest {
protected:
    fdUtilsTest()
    {
        addPicture("red.png", {100, 40}, red);
        sprite = scene().add(Sprite::create("red.png"));
        sprite->setPosition({200, 300});
    }

    static bool hits(const Node* node, Vec2 point) { return fdUtils::isRecursionTouchInNode(node, {0, point, {}, {}}); }

    Sprite* sprite = nullptr;
    int timesDone = 0;
    Callback<> done = [this] { ++timesDone; };
};

// The handle's centre lies at {350,300} in the world, so it covers x 300 to 400. {390,300} hits it
// though it is hidden, while {275,300} falls into the gap: boxes are tested one by one, not as a
// union.
TEST_F(fdUtilsTest, TouchesHitEdgesAndHiddenDescendantsButNoOrphan)
{
    auto* handle = sprite->add(Sprite::create("red.png"));
    handle->setPosition({200, 20});
    handle->setVisible(false);
    EXPECT_TRUE(hits(sprite, {150, 280}));
    EXPECT_TRUE(hits(sprite, {390, 300}));
    EXPECT_FALSE(hits(sprite, {275, 300}));
    sprite->removeFromParent();
    EXPECT_FALSE(hits(sprite, {200, 300}));
}

// Doubled, the sprite covers {100,260} to {300,340}. The margin is added on both sides, giving a
// width of 200 + 2 × 10 = 220 and a height of 80 + 2 × 20 = 120. A shared edge at x = 100 does not
// count as inside.
TEST_F(fdUtilsTest, WorldBoxesGrowAboutTheCentreAndContainStrictly)
{
    sprite->setScale(2);
    EXPECT_EQ(fdUtils::getNodeWorldBoundingBox(sprite, {10, 20}), (Rect{{90, 240}, {220, 120}}));
    EXPECT_FALSE(fdUtils::isNodeInWorldRect(sprite, {{100, 0}, {400, 400}}));
    EXPECT_TRUE(fdUtils::isNodeInWorldRect(sprite, {{99, 0}, {400, 400}}));
}

TEST_F(fdUtilsTest, ANewAnchorOrParentLeavesThePictureInPlace)
{
    const Rect box = fdUtils::getNodeWorldBoundingBox(sprite);
    fdUtils::changeAnchorPoint(sprite, {0, 0});
    EXPECT_THAT(sprite->position(), isNear({150, 280}));

    Node* tray = scene().add(Node::create());
    tray->setPosition({40, 70});
    sprite->setZ(5);
    // Gives the sprite an action to lose: changing the parent keeps the world box and z but ends
    // running actions.
    sprite->run(delay(1));
    fdUtils::changeNodeParent(sprite, tray);
    EXPECT_EQ(fdUtils::getNodeWorldBoundingBox(sprite), box);
    EXPECT_EQ(sprite->z(), 5);
    EXPECT_FALSE(sprite->hasActions());
}

TEST_F(fdUtilsTest, ADialogHoldsTheStripsFromItsFirstStepUntilItIsDismissed)
{
    const auto dialog = Node::create();
    fdUtils::popDialog(dialog, &scene());
    EXPECT_TRUE(takeStripEvents().empty());
    wait(0.5);
    EXPECT_THAT(takeStripEvents(), ElementsAre(stripEvents::ignoreAllTouches));

    // Counts only if the dialog is still in the running scene when the callback comes; it is
    // removed after that.
    fdUtils::dismissDialog(dialog, &scene(), [&] { timesDone += dialog->isRunning() ? 1 : 0; });
    wait(0.35);
    EXPECT_EQ(timesDone, 1);
    EXPECT_THAT(takeStripEvents(),
                ElementsAre(stripEvents::cancelIgnoreAllTouches, stripEvents::cancelIgnoreAllTouches));
    EXPECT_THAT(scene().children(), ElementsAre(sprite));
}

TEST_F(fdUtilsTest, ACrossFadeEndsOnTheNewPictureAlone)
{
    addPicture("blue.png", {100, 40}, {0, 0, 255});
    fdUtils::gradientChangeTexture(sprite, "blue.png", done, 0.5);
    wait(0.25);
    // Halfway, blue is drawn at half strength over a red that has itself faded to half: 255 × ½ ×
    // ½ is about 64 red, and 255 × ½ about 128 blue.
    EXPECT_THAT(pixelAt({200, 300}), isAbout({64, 0, 128}));
    wait(0.25);
    EXPECT_EQ(timesDone, 1);
    EXPECT_TRUE(sprite->children().empty());
    EXPECT_THAT(pixelAt({200, 300}), isAbout({0, 0, 255}));
}

// The callback counts only if the component has no owner by then, so it must run after the
// detaching. Until the next frame the component is disabled but still attached.
TEST_F(fdUtilsTest, AComponentIsSwitchedOffAtOnceAndDetachedAStepLater)
{
    const auto component = make<Component>();
    sprite->addComponent(component);
    fdUtils::removeComponent(sprite, component, [&] { timesDone += component->owner() ? 0 : 1; });
    EXPECT_FALSE(component->isEnabled());
    EXPECT_EQ(component->owner(), sprite);
    frames(1);
    EXPECT_EQ(timesDone, 1);
}

// Rows count from the top. A pixel counts from alpha 21 on: if the one with alpha 20 at (5, 95)
// did, side 2 would give 95 and side 3 would give 5. Side 5 and a clear picture give -1.
TEST_F(fdUtilsTest, ReadsAlphaAndBoundariesFromPixels)
{
    Image image(200, 100);
    image.set(150, 30, red);
    image.set(40, 70, {0, 0, 0, 21});
    image.set(5, 95, {0, 0, 0, 20});
    addPicture("specks.png", image);
    addPicture("clear.png", {4, 4}, colors::clear);
    for (const auto& [side, line] : {std::pair{1, 30}, {2, 70}, {3, 40}, {4, 150}, {5, -1}}) {
        EXPECT_EQ(fdUtils::getImageBoundary("specks.png", ActionDirection{side}), line);
        EXPECT_EQ(fdUtils::getImageBoundary("clear.png", ActionDirection{side}), -1);
    }

    sprite->setPicture("specks.png");
    // Points are measured from the lower left, so y = 69.5 in a picture 100 high falls into row
    // 30, where the red pixel is. Points outside the picture give 0.
    EXPECT_EQ(fdUtils::getAlpha(sprite, {150.5, 69.5}), 255);
    EXPECT_EQ(fdUtils::getAlpha(sprite, {150, 30}), 0);
    EXPECT_EQ(fdUtils::getAlpha(sprite, {-9, 69}), 0);
}

TEST_F(fdUtilsTest, AMaskIsTheBlackShapeAndLeavesTheNodeAsItWas)
{
    // A picture behind everything makes the clear parts of the mask differ from its black shape;
    // on a black backdrop they would look alike.
    scene().addChild(Sprite::create("res/bg_cut/bg1.png"), -1);
    const auto mask = fdUtils::getNodeMask(sprite, 100, 80);
    mask->setAnchor({0, 0});
    scene().addChild(mask);
    EXPECT_THAT(pixelAt({45, 40}), isAbout(colors::black));
    EXPECT_THAT(pixelAt({55, 40}), testing::Not(isAbout(colors::black)));
    EXPECT_THAT(pixelAt({45, 70}), testing::Not(isAbout(colors::black)));
    EXPECT_THAT(pixelAt({200, 300}), isAbout(red));
}

TEST_F(fdUtilsTest, ADropFallsTwiceFromItsSpoutAndIsGone)
{
    // A Weak turns null when the drop is destroyed, which a plain pointer could not show. The drop
    // starts 10 to the right of the sprite's position, so it falls along x = 210.
    const Weak<Sprite> drop = scene().add(fdUtils::createDrop("red.png", sprite, {10, 0}));
    wait(1.2);
    EXPECT_THAT(drop->position(), isNear({210, 200}));
    wait(0.45);
    EXPECT_FALSE(drop);
}

TEST_F(fdUtilsTest, ParticlesAreRemovedByTheirFile)
{
    const Node* fireworks = fdUtils::showParticle(&scene(), {}, "particle/yanhua3.plist");
    fdUtils::showParticle(&scene(), {}, "particle/smoke1.plist");
    fdUtils::removeParticle(&scene(), "particle/smoke1.plist");
    // Removing a particle that is already gone must do nothing, and the fireworks from another
    // file must stay.
    fdUtils::removeParticle(&scene(), "particle/smoke1.plist");
    EXPECT_THAT(scene().children(), ElementsAre(sprite, fireworks));
}

} // namespace
} // namespace lantern
