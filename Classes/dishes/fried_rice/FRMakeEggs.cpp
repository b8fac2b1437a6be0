/*
 * Takes three eggs from box to bowl to mixture. Every egg goes through its own chain of drag,
 * hover, tap and crack, and the chains may overlap; they meet again in finishEgg, which counts the
 * cracked eggs and lets the whisk in after the last. waitingEggs_ exists for that overlap, so that
 * the hint can pass to an egg still unbroken. The yolks and the mixture are contents of the one
 * bowl.
 */
#include "dishes/fried_rice/FRMakeEggs.h"

#include "dishes/common/Tapping.h"
#include "dishes/fried_rice/FRFryRice.h"
#include "dishes/fried_rice/FRFryRiceEgg.h"
#include "dishes/fried_rice/Rice.h"
#include "engine/animation/Layout.h"
#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentMix.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"

#include <array>

namespace lantern {
namespace {

struct Egg {
    /// Of the egg in its box, and of its yolk in the bowl.
    const char* name;
    Vec2 yolkPlace;
};

constexpr std::array<Egg, 3> eggs{{{"egg1", {0, 0}}, {"egg2", {60, 0}}, {"egg3", {-60, 0}}}};
constexpr double travelPerBeat = 6000;
constexpr int bowlZ = 5;
constexpr int eggZ = 7;
constexpr int waitingEggZ = 8;
constexpr int whiskZ = 10;

// Leaves 40 free at the bottom of the bowl and 20 at the top, taking its position as the centre. A
// bowl of 200 by 160 at (320, 344) gives a corner at (220, 304) and a size of 200 by 100.
Rect beatingArea(const Node& bowl)
{
    const Size size = bowl.contentSize();
    return {bowl.position() - size.centre() + Vec2{0, 40}, {size.width, size.height - 60}};
}

void pointAt(Sprite* egg)
{
    tips().showClickTip(egg, egg->contentSize().centre());
}

void splitShell(Sprite* egg)
{
    sounds().playSoundWithKey("friedrice_eggs_break");
    egg->setPicture("res/fry rice/17-20/egg1.png");
}

} // namespace

Ref<FRMakeEggs> FRMakeEggs::create()
{
    return make<FRMakeEggs>();
}

bool FRMakeEggs::init()
{
    if (!FDBaseScene::init())
        return false;
    setBackground("res/bg_cut/bg4.png");
    onPreviousScene = opener<FRFryRice>();
    onNextScene = opener<FRFryRiceEgg>();

    showBowl();
    showEggBox();
    return true;
}

void FRMakeEggs::showBowl()
{
    eggBowl_ = addChildToContentLayer(createPorcelainBowl(), bowlZ);
    for (const Egg& egg : eggs)
        eggBowl_->addContent("res/fry rice/17-20/egg0.png", egg.name, 1, egg.yolkPlace)->setOpacity(0);
    FDActionHelper::moveInToScene(eggBowl_, at(243, 344), ActionDirection::left);
}

void FRMakeEggs::showEggBox()
{
    sounds().playSoundWithKey("friedrice_eggs_in");
    eggBox_ = addChildToContentLayer(Layout::create("egg_container.csb"));
    FDActionHelper::moveInToScene(eggBox_, at(505, 465), ActionDirection::right, [this] { unpackEggs(); });
}

void FRMakeEggs::unpackEggs()
{
    const Vec2 overBowl = at(243, 611);
    for (const Egg& each : eggs) {
        auto* egg = eggBox_->part<Sprite>(each.name);
        // The egg leaves the box for the content layer, where eggZ puts it in front of the bowl,
        // and only then gets its drag.
        fdUtils::changeNodeParent(egg, contentLayer, eggZ);
        if (std::exchange(showEggTip_, false))
            tips().showMoveTip(this, egg->worldPosition(), overBowl);
        auto* drag = egg->attach(FDComponentTouchMoveToPosition::create(overBowl));
        drag->onMoveToPositionDone = [this, egg] { holdOverBowl(egg); };
    }
}

void FRMakeEggs::holdOverBowl(Sprite* egg)
{
    egg->run(sequence(scaleTo(0.3, 1), call([this, egg] { awaitCrack(egg); })));
}

void FRMakeEggs::awaitCrack(Sprite* egg)
{
    // Without its drag the egg stays over the bowl, and a touch can only be a tap.
    egg->removeComponent(egg->component(FDComponentTouchMoveToPosition::componentName));
    // In front of any others, so that its hint shows and the tap is its own.
    egg->setZ(waitingEggZ);
    waitingEggs_.emplace_back(egg);
    pointAt(egg);
    awaitTap(egg, [this, egg] { crack(egg); });
}

void FRMakeEggs::crack(Sprite* egg)
{
    // Off the list at the tap, so finishEgg can't point at an egg that is already breaking.
    std::erase(waitingEggs_, Ref(egg));
    fdUtils::changeAnchorPoint(egg, {0.5, 1});
    // Measured from the tap, the shell splits at 0.2, the yolk shows at 0.7 and the egg is counted
    // at 1.2 seconds. Removal comes last, as the steps before it use the egg.
    egg->run(sequence(after(0.2, [egg] { splitShell(egg); }), after(0.5, [this, egg] { emptyShell(egg); }),
                      after(0.5, [this] { finishEgg(); }), removeSelf()));
}

void FRMakeEggs::emptyShell(Sprite* egg)
{
    egg->setPicture("res/fry rice/17-20/egg2.png");
    eggBowl_->childNamed(egg->name())->run(fadeIn(0.1));
}

void FRMakeEggs::finishEgg()
{
    if (!waitingEggs_.empty())
        pointAt(waitingEggs_.back());
    if (++crackedEggs_ == std::ssize(eggs))
        clearEggBox();
}

void FRMakeEggs::clearEggBox()
{
    sounds().playSoundWithKey("voice_friedrice_eggs_break");
    eggBowl_->run(moveTo(tuning().getMoveDuration(), {contentSize().width / 2, eggBowl_->position().y}));
    FDActionHelper::moveOutofSceneAndRemoveSelf(eggBox_, ActionDirection::right, [this] { showSpoon(); });
}

void FRMakeEggs::showSpoon()
{
    whisk_ = addSpriteToContentLayer("res/fry rice/17-20/blender1.png", {}, whiskZ);
    FDActionHelper::moveInToScene(whisk_, at(320, 507), ActionDirection::right, [this] { awaitBeating(); });
}

void FRMakeEggs::awaitBeating()
{
    mixture_ = eggBowl_->addContent("res/fry rice/17-20/mix1.png", "eggContent", 1, {0, 12});
    mixture_->setOpacity(0);

    fdUtils::changeAnchorPoint(whisk_, {0.1, 0.1});
    beating_ = whisk_->attach(FDComponentMix::create());
    // Fixed here from the bowl's current place, which is why the whisk comes in after clearEggBox
    // has sent the bowl to the middle.
    beating_->setMoveArea(beatingArea(*eggBowl_));
    beating_->setMixType(FDComponentMix::MixType::distance, travelPerBeat);
    beating_->onMixDone = [this] { finishBeat(); };
}

void FRMakeEggs::finishBeat()
{
    switch (++beatStage_) {
    case 1:
        mixture_->run(fadeIn(0.3));
        break;
    case 2:
        sounds().playSoundWithKey("voice_friedrice_eggs_stir");
        fdUtils::gradientChangeTexture(mixture_, "res/fry rice/17-20/mix3.png", {}, 0.5);
        break;
    // The third beat. finishBeating turns the component off, so no fourth follows; mix5 is also
    // the picture in the bowl that FRFryRiceEgg brings in.
    default:
        fdUtils::gradientChangeTexture(mixture_, "res/fry rice/17-20/mix5.png", {}, 0.5);
        finishBeating();
    }
}

void FRMakeEggs::finishBeating()
{
    beating_->setEnabled(false);
    menuLayer->showNextButton();
    FDActionHelper::moveOutofSceneAndRemoveSelf(whisk_, ActionDirection::right);
}

} // namespace lantern
