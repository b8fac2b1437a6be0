/*
 * Brings a bag and a loaded spoon in together, then lets the spoon drive the episode through its
 * callbacks: the pour begins, its time runs out, it finishes. The bag takes no part in the pour
 * and is only sent away at the end. All three props are held by weak references.
 */
#include "food_module/process/FDProcessAddFlour.h"

#include "engine/animation/ParticleSystem.h"
#include "food_module/Kitchen.h"
#include "food_module/node/FDNodeContentSpoon.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {
namespace {

constexpr int spoonZ = 11;
constexpr int dustZ = 100;
constexpr double pourSeconds = 0.5;
constexpr Vec2 loadSlide{-50, -50};
constexpr Vec2 dustInset{10, 20};

} // namespace

Ref<FDProcessAddFlour> FDProcessAddFlour::create()
{
    return make<FDProcessAddFlour>();
}

FDProcessAddFlour::~FDProcessAddFlour()
{
    // Covers a process that is destroyed in mid-pour, before finishPour() has stopped the loop.
    sounds().stopAllLoopEffect();
}

void FDProcessAddFlour::readKeys(ProcessPlist& plist)
{
    flourFile_ = plist.file("flourFile");
    flourPosition_ = plist.place("flourPosition");
    spoonFile_ = plist.file("spoonFile");
    spoonPosition_ = plist.place("spoonPosition");
    spoonContentFile_ = plist.file("spoonContentFile");
    pourSoundFile_ = plist.text("pourSoundFile");
    // A missing key and an empty value come to the same: particleFile_ stays empty, which later
    // selects the sliding load.
    if (plist.has("particleFile"))
        particleFile_ = plist.fileOrEmpty("particleFile");
}

void FDProcessAddFlour::bringIn()
{
    bag_ = scene().addAndMoveSpriteInScene(flourFile_, flourPosition_, side());
    spoon_ = scene().addChildToContentLayer(FDNodeContentSpoon::create(spoonFile_), spoonZ);
    spoon_->setContent(spoonContentFile_, {});
    spoon_->setPourDuration(pourSeconds);
    // Pouring waits for the spoon alone; the bag slides in without a callback.
    FDActionHelper::moveInToSceneExponentialOut(spoon_, spoonPosition_, side(), [this] { awaitPour(); });
}

void FDProcessAddFlour::awaitPour()
{
    if (particleFile_.empty())
        spoon_->setMoveContentOffset(loadSlide);
    spoon_->readyToPour(toPosition());
    spoon_->onPourBegan = [this] { beginPour(); };
    spoon_->onPourTimeUp = [this] { removeDust(); };
    spoon_->onPourFinished = [this] { finishPour(); };
}

void FDProcessAddFlour::beginPour()
{
    if (!onAddContent) {
        raiseDust();
        sounds().playLoopEffect(pourSoundFile_);
    }
    addContent(pourSeconds);
}

void FDProcessAddFlour::raiseDust()
{
    if (particleFile_.empty())
        return;
    dust_ = scene().addChildToContentLayer(ParticleSystem::create(particleFile_), dustZ);
    dust_->setName("__processAddFlourParticle");
    // The point is measured from the spoon's centre. For a spoon of 200 by 100 it is {10, 20} -
    // {100, 50} = {-90, -30}, which lies 10 points in and 20 up from the lower left corner.
    dust_->setPosition(spoon_->toWorldFromAnchor(dustInset - spoon_->contentSize().centre()));
}

void FDProcessAddFlour::removeDust()
{
    // Empty when no dust was raised, either for want of a particle file or because onAddContent is
    // set.
    if (dust_)
        dust_->removeFromParent();
}

void FDProcessAddFlour::finishPour()
{
    // Reached also when onAddContent kept the loop from starting.
    sounds().stopLoopEffect(pourSoundFile_);
    if (bag_)
        sendAway(bag_);
    leave(spoon_);
}

} // namespace lantern
