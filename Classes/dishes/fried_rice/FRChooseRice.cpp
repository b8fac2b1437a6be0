/*
 * Takes the child from a strip of sacks to a full bowl. A tap stores the rice and centres its
 * item, which then gets the OK mark; from there either the mark or the next button leads to
 * chooseRice, the single point where the choice becomes final. It replaces the strip by a lone
 * sack, after which the bowl and the spoon come in and the scooping runs on callbacks. The next
 * button returns when the bowl is full.
 */
#include "dishes/fried_rice/FRChooseRice.h"

#include "dishes/common/ChoiceStrip.h"
#include "dishes/fried_rice/FRCleanRice.h"
#include "dishes/fried_rice/Rice.h"
#include "dishes/fried_rice/RiceSpoon.h"
#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr auto sackPictures = "res/fry rice/1-2/rice%d.png";
constexpr auto handOverStage = "chooseRiceStep";
constexpr double stripFadeSeconds = 0.3;
constexpr int bowlZ = 1;
constexpr int sackZ = 3;
constexpr int spoonZ = 5;

int riceOf(const Widget& item)
{
    // Tags count from 0 and rices from 1: the item with tag 2 shows the sack picture rice2.png but
    // is stored as rice 3.
    return item.tag() + 1;
}

Vec2 aboveSack()
{
    return at(547, 737);
}

} // namespace

Ref<FRChooseRice> FRChooseRice::create()
{
    return make<FRChooseRice>();
}

FRChooseRice::~FRChooseRice()
{
    sounds().stopAllLoopEffect();
}

bool FRChooseRice::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg1.png");
    onPreviousScene = opener<FRCleanRice>();
    onNextScene = opener<FRCleanRice>();

    showRices();
    return true;
}

void FRChooseRice::onEnter()
{
    FDBaseScene::onEnter();
    library().sendScreenEvent("food1.0_core_friedrice");
}

void FRChooseRice::showRices()
{
    sounds().playSoundWithKey("friedrice_rice_in");
    riceScroll_ = glideInChoices(this, {.pictureFormat = sackPictures,
                                        .position = contentSize().centre() - Vec2{0, 20},
                                        .pitch = 350,
                                        .glide = contentSize().width});
    riceScroll_->onItemClicked = [this](Widget& item, const Touch&) { pickRice(item); };
    // Lets the next button hand over the marked item; the name allows confirmRice to withdraw the
    // step.
    addStep([this] { chooseRice(*chosenItem_, riceScroll_); }, handOverStage);
}

void FRChooseRice::pickRice(Widget& item)
{
    sounds().playSoundWithKey("friedrice_rice_click");
    sounds().playSoundWithKey("voice_friedrice_rice_click");
    storeRice(riceOf(item));
    riceScroll_->scrollItemToCenter(item, [this, &item] { markRice(item); });
}

void FRChooseRice::markRice(Widget& item)
{
    // An item that reaches the middle after the choice was handed over gets no mark.
    if (chosenRice_)
        return;
    chosenItem_ = &item;
    menuLayer->showNextButton();
    tips().addOkHookButton(&item, [this] { confirmRice(); });
}

void FRChooseRice::confirmRice()
{
    // The mark does the work of the next button here, so the queued step must go, or a later press
    // would choose a second time.
    removeStep(handOverStage);
    menuLayer->hideNextButton();
    tips().removeClickTip();
    chooseRice(*chosenItem_, riceScroll_);
}

void FRChooseRice::chooseRice(const Widget& item, FDNodeCycleScroll* strip)
{
    // Another rice may have been tapped and still be on its way to the middle. The marked one counts.
    riceIndex_ = riceOf(item);
    storeRice(riceIndex_);
    // Taps during the fade would otherwise store another rice.
    strip->onItemClicked = nullptr;
    tips().removeOkHookButton();

    // A copy of the sack at the same place stays behind when the strip fades and removes itself.
    chosenRice_ = addSpriteToContentLayer(numbered(sackPictures, item.tag()), item.worldPosition(), sackZ);
    for (const auto& each : strip->getItems())
        each->run(fadeOut(stripFadeSeconds));
    strip->run(sequence(after(stripFadeSeconds, [this] { takeRice(); }), removeSelf()));
}

void FRChooseRice::takeRice()
{
    sounds().playSoundWithKey("friedrice_spoon_in");
    chosenRice_->run(sequence(moveTo(tuning().getMoveDuration(), at(487, 536)), call([this] { showSpoon(); })));

    riceBowl_ = addChildToContentLayer(createRawRiceBowl(riceIndex_), bowlZ);
    Node* rice = riceBowl_->childNamed("rice");
    fdUtils::changeAnchorPoint(rice, {0.5, 0.2});
    // The bowl looks empty at first; scoopRice gives this node to the spoon to fill.
    rice->setScale(0);
    FDActionHelper::moveInToScene(riceBowl_, at(207, 328), ActionDirection::left);
}

void FRChooseRice::showSpoon()
{
    RiceSpoon* spoon = addChildToContentLayer(RiceSpoon::create("res/fry rice/1-2/spoon1.png"), spoonZ);
    FDActionHelper::moveInToScene(spoon, aboveSack(), ActionDirection::right, [this, spoon] { scoopRice(spoon); });
}

void FRChooseRice::scoopRice(RiceSpoon* spoon)
{
    // Both callbacks are set before fill starts the scooping.
    spoon->onTipped = [] { sounds().playSoundWithKey("friedrice_spoon_pour"); };
    spoon->onBowlFull = [this, spoon] { finishScooping(spoon); };
    spoon->fill(riceBowl_->childNamed("rice"),
                {.loadPicture = numbered("res/fry rice/1-2/spoon1_rice%d.png", riceIndex_),
                 .scoopAt = aboveSack(),
                 .pourAt = at(293, 576),
                 .scoopSound = "friedrice_spoon_spoon",
                 .scoopSoundDelay = 0.6});
}

void FRChooseRice::finishScooping(RiceSpoon* spoon)
{
    sounds().playSoundWithKey("voice_friedrice_spoon_pour");
    FDActionHelper::moveOutofSceneAndRemoveSelf(spoon, ActionDirection::left);
    menuLayer->showNextButton();
}

} // namespace lantern
