/*
 * A star bar is a plain bar that slides in, gets its duration and is then armed with stars.
 * Starting it is left to the caller.
 */
#include "dishes/common/CookingBar.h"

#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr int barZ = 10;

} // namespace

FDNodeProgress* slideInBar(FDBaseScene* scene, Vec2 place, Callback<> onArrived)
{
    auto bar = FDNodeProgress::create("ui/public/progress_bar1_bg.png", "ui/public/progress_bar2.png");
    // The bar times the step, so with a damaged picture an unseen one takes its place.
    if (!bar)
        bar = FDNodeProgress::create({}, {});
    scene->addChildToContentLayer(bar, barZ);
    FDActionHelper::moveInToScene(bar, place, ActionDirection::left, std::move(onArrived));
    return bar;
}

FDNodeProgress* slideInStarBar(FDBaseScene* scene, double seconds)
{
    FDNodeProgress* bar = slideInBar(scene, at(320, 800));
    bar->setTotalDuration(seconds);
    armWithStars(bar);
    return bar;
}

void armWithStars(FDNodeProgress* bar)
{
    // The stars belong to 35, 60 and 85 percent of the bar, and the callback below puts each at
    // the percentage it is handed.
    bar->setProgressInterval({35, 60, 85});
    // The bar itself holds this callback, so it captures a plain pointer; an owning one would make
    // the bar keep itself alive.
    bar->onProgressReached = [bar](double percent) {
        sounds().playSoundWithKey("friedrice_loadingbar_starpopup");
        bar->showSpriteInProgress("ui/public/star.png", percent);
    };
}

} // namespace lantern
