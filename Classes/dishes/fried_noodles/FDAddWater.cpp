#include "dishes/fried_noodles/FDAddWater.h"

#include "dishes/common/KnobWindow.h"
#include "dishes/common/Pouring.h"
#include "dishes/fried_noodles/FDChooseNoddle.h"
#include "dishes/fried_noodles/NoodleCooker.h"
#include "food_module/Kitchen.h"
#include "food_module/node/FDNodeBowl.h"

namespace lantern {
namespace {

constexpr auto thermometer = "thermometer1_1";
constexpr auto needle = "thermometer2_2";
constexpr double secondsToFirstBubbles = 2;
constexpr double needleSweep = 220;

} // namespace

Ref<FDAddWater> FDAddWater::create()
{
    return make<FDAddWater>();
}

bool FDAddWater::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg1.png");
    onPreviousScene = opener<FDAddWater>();
    onNextScene = opener<FDChooseNoddle>();

    cooker_ = addChildToContentLayer(NoodleCooker::create());
    cooker_->setPosition(at(320, 282));
    showCup();
    return true;
}

void FDAddWater::onEnter()
{
    FDBaseScene::onEnter();
    library().sendScreenEvent("food1.0_core_friednoodles");
}

void FDAddWater::showCup()
{
    cup_ = addChildToContentLayer(
        FDNodeBowl::create("res/fried noodles_cut/1/water_cup2.png", "res/fried noodles_cut/1/water_cup1.png"));
    cup_->addContent("res/fried noodles_cut/1/water.png", "water", 1);
    sounds().playSoundWithKey("friednoodles_water_in");
    FDActionHelper::moveInToScene(cup_, at(525, 690), ActionDirection::right, [this] { awaitPour(); });
}

void FDAddWater::awaitPour()
{
    awaitTiltToPour(this, cup_, -70, tuning().getPourDuration(), [this] { pourWater(); });
}

void FDAddWater::pourWater()
{
    const double seconds = tuning().getPourDuration();
    const Vec2 spout{-cup_->contentSize().width / 2, cup_->contentSize().height / 2};
    pouring_.start();
    flow_ = addChildToContentLayer(fdUtils::createFlow("res/fried noodles_cut/1/water%d.png", 1, 3, cup_, spout));
    cup_->childNamed("water")->run(fadeOut(seconds));
    cooker_->part("water")->run(sequence(scaleTo(seconds, 1), call([this] { finishPour(); })));
}

void FDAddWater::finishPour()
{
    pouring_.stop();
    sounds().playSoundWithKey("voice_friednoodles_water_pour");
    flow_->removeFromParent();
    FDActionHelper::moveOutofSceneAndRemoveSelf(cup_, ActionDirection::right, [this] { showKnob(); });
}

void FDAddWater::showKnob()
{
    knobWindow_ = KnobWindow::create("ui/studio/noodle_rotater.csb", "friednoodles_switch_open");
    addChildToContentLayer(knobWindow_, KnobWindow::overProps)->open();
    sounds().playSoundWithKey("friednoodles_window_popup");
    knobWindow_->awaitTurn("rotater", [this] { lightFire(); });
}

void FDAddWater::lightFire()
{
    sounds().playSoundWithKey("voice_friednoodles_switch_open");
    cooker_->lightFire();
    knobWindow_->close([this] { lowerThermometer(); });
}

void FDAddWater::lowerThermometer()
{
    Node* probe = cooker_->part(thermometer);
    probe->run(sequence(together(moveBy(0.5, {0, -180}), fadeIn(0.5)), call([this] { heatWater(); })));
}

void FDAddWater::heatWater()
{
    sounds().playSoundWithKey("friednoodles_thermometer_in");
    boiling_.start();
    run(after(secondsToFirstBubbles, [this] { cooker_->boil(); }));
    cooker_->part(needle)->run(
        sequence(rotateBy(tuning().getMixDuration(), needleSweep), call([this] { finishHeating(); })));
}

void FDAddWater::finishHeating()
{
    sounds().playSoundWithKey("ding");
    cooker_->part(thermometer)->run(sequence(moveBy(0.5, {0, 768}), call([this] { menuLayer->showNextButton(); })));
}

} // namespace lantern
