/*
 * Runs from a tap on the strip to cooked noodles as one chain of callbacks, where the end of an
 * animation starts the next method. A tap stores the kind and centres the item, the tick on it
 * confirms, a copy falls into the pot, and the noodles swell there while the progress bar runs.
 * The stored kind outlives the scene and is what the later steps read. The next button appears
 * once the bar has left the screen.
 */
#include "dishes/fried_noodles/FDChooseNoddle.h"

#include "dishes/common/ChoiceStrip.h"
#include "dishes/common/CookingBar.h"
#include "dishes/fried_noodles/FDAddWater.h"
#include "dishes/fried_noodles/FDPourNoodle.h"
#include "dishes/fried_noodles/NoodleCooker.h"
#include "dishes/fried_noodles/Noodles.h"
#include "engine/ui/Button.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr int fallingZ = 6;
constexpr double uncookedScale = 0.6;
constexpr double secondsToSteam = 3;

} // namespace

Ref<FDChooseNoddle> FDChooseNoddle::create()
{
    return make<FDChooseNoddle>();
}

bool FDChooseNoddle::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg3.png");
    onPreviousScene = opener<FDAddWater>();
    onNextScene = opener<FDPourNoodle>();

    showCooker();
    showChoices();
    return true;
}

void FDChooseNoddle::showCooker()
{
    cooker_ = addChildToContentLayer(NoodleCooker::create());
    cooker_->setPosition(at(320, 323));
    cooker_->lightFire();
    // The cooker starts empty, so the water is brought to full size before it boils.
    cooker_->part("water")->setScale(1);
    cooker_->boil();
}

void FDChooseNoddle::showChoices()
{
    sounds().playSoundWithKey("friednoodles_noodles_in");
    strip_ = glideInChoices(this, {.pictureFormat = "res/fried noodles_cut/2/noodle%d.png",
                                   .position = at(320, 786),
                                   .pitch = 250,
                                   .glide = 500});
    strip_->onItemClicked = [this](Widget& item, const Touch&) { pick(item); };
}

void FDChooseNoddle::pick(Widget& item)
{
    sounds().playSoundWithKey("voice_friednoodles_click");
    chooseNoodles(item.tag());
    // The tick waits until the item has reached the middle. The lambda holds the item by
    // reference, so the strip must keep its items until then.
    strip_->scrollItemToCenter(item, [this, &item] { markPick(item); });
}

void FDChooseNoddle::markPick(Widget& item)
{
    Node* finger = tips().showClickTip(&item, item.contentSize().centre());
    const Button* mark = tips().addOkHookButton(&item, [this, &item] { confirm(item); });
    // The finger's ripples would hide the tick.
    finger->setZ(mark->z() - 1);
}

void FDChooseNoddle::confirm(const Widget& item)
{
    // Another kind may have been tapped and still be on its way to the middle. The marked one counts.
    chooseNoodles(item.tag());
    tips().removeClickTip();
    // Must come before the strip goes, since it still reads the item's tag, looks and world
    // position.
    dropIntoPot(item);
    strip_->removeFromParent();
}

void FDChooseNoddle::dropIntoPot(const Widget& item)
{
    auto* noodles = cooker_->part<Sprite>("noodle");
    noodles->setPicture(noodlesInPotPicture(item.tag()));
    noodles->setScale(uncookedScale);

    // A clone falls, so that the animation does not depend on the strip, which is removed right
    // after this method returns.
    Widget* falling = addChildToContentLayer(item.clone(), fallingZ);
    falling->setPosition(item.worldPosition());
    falling->run(
        sequence(together(moveTo(0.5, noodles->worldPosition()), fadeOut(0.5)), call([this] { showNoodlesInPot(); })));
}

void FDChooseNoddle::showNoodlesInPot()
{
    sounds().playSoundWithKey("friedrice_cookedrice_pour");
    cooker_->part("noodle")->run(sequence(fadeIn(0.5), call([this] { cook(); })));
}

void FDChooseNoddle::cook()
{
    boiling_.start();
    run(after(secondsToSteam, [this] { cooker_->startSteam(); }));
    bar_ = slideInBar(this, at(320, 806), [this] { startBar(); });
    // The noodles grow from 0.6 to full size over the bar's own length, so a longer bar slows the
    // swelling too.
    cooker_->part("noodle")->run(scaleTo(bar_->getTotalDuration(), 1));
}

void FDChooseNoddle::startBar()
{
    armWithStars(bar_);
    bar_->onProgressDone = [this] { finishCooking(); };
    bar_->start();
}

void FDChooseNoddle::finishCooking()
{
    boiling_.stop();
    sounds().playSoundWithKey("ding");
    sounds().playSoundWithKey("voice_friednoodles_welldone");
    cooker_->hideSteam();
    FDActionHelper::moveOutofSceneAndRemoveSelf(bar_, ActionDirection::left, [this] { menuLayer->showNextButton(); });
}

} // namespace lantern
