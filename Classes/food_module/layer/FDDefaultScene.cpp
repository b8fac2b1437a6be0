/*
 * Shows a loading picture with a sound and an animated logo, and opens the home scene after five
 * seconds. The time is fixed and waits for nothing to load.
 */
#include "food_module/layer/FDDefaultScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "food_module/Kitchen.h"
#include "screens/FDHomeScene.h"

namespace lantern {
namespace {

constexpr double timeOnScreen = 5;

} // namespace

Ref<FDDefaultScene> FDDefaultScene::create()
{
    return make<FDDefaultScene>();
}

bool FDDefaultScene::init()
{
    // If the base fails, the timer below is not started and the home scene is not opened from
    // here.
    if (!FDBaseScene::init())
        return false;
    logDebug("zq: in defalt");
    run(call([] { sounds().playSound("loading.mp3"); }));
    menuLayer->setVisible(false);
    setBackground("res/loading/bg.png");

    auto* logo = addChildToContentLayer(Skeleton::create("res/loading/qbrow.ExportJson"));
    logo->setScale(0.5);
    logo->setPosition(at(320, 678));
    logo->play("1", Repeat::once);

    run(after(timeOnScreen, [] {
        logDebug("zq: will in home");
        openScreen<FDHomeScene>();
    }));
    return true;
}

} // namespace lantern
