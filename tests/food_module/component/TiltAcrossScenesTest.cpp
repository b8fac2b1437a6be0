// A tilt that the next screen waits for, whenever during the fade it starts, and whatever the screen that leaves was
// listening for: the leaving screen and its components go at the end of the fade, and must not switch it off.
#include "engine/input/Input.h"
#include "food_module/PropTest.h"
#include "food_module/component/FDComponentAccelerateRotate.h"
#include "food_module/layer/OpenScreen.h"

namespace lantern {
namespace {

constexpr double fadeSeconds = 0.5;

struct Change {
    std::string name;
    /// The leaving screen has a tilt of its own switched on, which it never finishes.
    bool leavingListens;
    /// When the next screen switches its tilt on, after the change began.
    double tiltStartsAfter;
};

void PrintTo(const Change& change, std::ostream* out)
{
    *out << change.name;
}

class TiltAcrossScenesTest : public PropTest, public testing::WithParamInterface<Change> {
public:
    FDComponentAccelerateRotate* addTilt(FDBaseScene& screen)
    {
        Sprite* bottle = screen.addSpriteToContentLayer("prop.png", {320, 480});
        return bottle->attach(FDComponentAccelerateRotate::create(-70));
    }
};

TEST_P(TiltAcrossScenesTest, TheNextScreensTiltStaysOn)
{
    FDBaseScene* leaving = runBareStep();
    if (GetParam().leavingListens)
        addTilt(*leaving)->setEnabled(true);

    const auto next = make<FDBaseScene>();
    FDComponentAccelerateRotate* tilt = addTilt(*next);
    tilt->onTiltDone = note("tipped");
    director().replaceSceneThrough(plainFade(Scene::showing(next)));
    wait(GetParam().tiltStartsAfter);
    tilt->setEnabled(true);
    wait(fadeSeconds + 0.2);
    ASSERT_TRUE(input().isAccelerometerEnabled());

    this->tilt(-1);
    frames(2);
    EXPECT_DOUBLE_EQ(tilt->owner()->rotation(), -70);
    EXPECT_THAT(takeEvents(), ElementsAre("tipped"));
    EXPECT_FALSE(input().isAccelerometerEnabled()) << "nothing listens any more";
}

const Change changes[] = {
    {"StartsAtOnce", false, 0},
    {"StartsDuringTheFade", false, 0.3},
    {"StartsAfterTheFade", false, 0.8},
    {"StartsDuringTheFadeFromAListeningScreen", true, 0.3},
    {"StartsAfterTheFadeFromAListeningScreen", true, 0.8},
};

INSTANTIATE_TEST_SUITE_P(Each, TiltAcrossScenesTest, testing::ValuesIn(changes), testing::PrintToStringParamName());

} // namespace
} // namespace lantern
