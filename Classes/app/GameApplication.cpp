/*
 * At launch a view comes first, then the shared services, then the first scene, so that scene is
 * created with search paths, sounds and ads already set up. Going to the background stops the
 * director's animation, and coming back starts it again and may put an ads layer on top.
 */
#include "app/GameApplication.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "food_module/layer/FDDefaultScene.h"
#include "food_module/services/FDAdsLoadingLayer.h"
#include "food_module/services/FDAdsManager.h"
#include "food_module/services/FDSoundManager.h"
#include "food_module/services/FDTest.h"
#include "framework/RBVisibleRect.h"

namespace lantern {
namespace {

constexpr Size designSize{640, 960};

std::vector<std::string> searchPaths()
{
    return {
        "res",
        "ui",
        "ui/studio",
        "sound",
        "sound/Sounds",
        "sound/Sounds/BG Music",
        "sound/Sounds/common",
        "sound/Sounds/Fortune Cookies",
        "sound/Sounds/Fried Noodles",
        "sound/Sounds/Fried Rice",
        "sound/Sounds/Option Page",
        "sound/Sounds/Serving Page",
        "sound/Sounds/Sweet and Sour Chicken",
        "sound/Voice over",
        "sound/Voice over/Fortune Cookies",
        "sound/Voice over/Fried Noodles",
        "sound/Voice over/Fried Rice",
        "sound/Voice over/Logo Page",
        "sound/Voice over/Opening story",
        "sound/Voice over/Option Page",
        "sound/Voice over/Serving Page",
        "sound/Voice over/Sweet and Sour Chicken",
    };
}

} // namespace

void GameApplication::initContextAttributes()
{
    Surface::setContextAttributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApplication::didFinishLaunching()
{
    // A view that exists already is kept; the name here is used only when one has to be created.
    if (!director().view())
        createView("qbrow025");
    prepareForScreens();
    // The launch settings choose the first scene: the FDTest menu if `sceneMenu` is set, otherwise
    // the default scene.
    if (launchSettings().sceneMenu)
        director().replaceScene(Scene::showing(FDTest::create()));
    else
        director().replaceScene(Scene::showing(FDDefaultScene::create()));
    logDebug("\n\n{}\n\n", files().writableFolder());
    return true;
}

void GameApplication::prepareForScreens()
{
    // The paths go first because the sound table below is asked for by a relative name.
    files().setSearchPaths(searchPaths());
    logDebug("zq: app launched");
    sounds().initWithConfigFile("config/sound.csv");
    FDAdsManager::getInstance().startUp();
    director().setFrameInterval(1.0 / 60);
    // The visible rectangle is worked out from the 640 by 960 design size.
    RBVisibleRect::setupVisibleRect(designSize.width, designSize.height);
}

void GameApplication::didEnterBackground()
{
    director().stopAnimation();
}

void GameApplication::willEnterForeground()
{
    director().startAnimation();
    logDebug("zq:->app will enter foreground");
    // This check is made on a return to the foreground, not during launch.
    if (FDAdsManager::getInstance().isShowCrossAds())
        AdLoadingLayerBase::showLoading<FDAdsLoadingLayer>(true);
}

} // namespace lantern
