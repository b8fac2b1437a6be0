/*
 * Slides a bottle in and hands it to awaitPour() of the base class, which calls back for what is
 * particular to milk: startFlow() for the sound and the stream, stopSound() at the end. The base
 * class removes the stream, so no reference to it is kept here.
 */
#include "food_module/process/FDProcessAddMilk.h"

#include "food_module/Kitchen.h"

namespace lantern {
namespace {

constexpr double pourAngle = -60;

} // namespace

Ref<FDProcessAddMilk> FDProcessAddMilk::create()
{
    return make<FDProcessAddMilk>();
}

FDProcessAddMilk::~FDProcessAddMilk()
{
    // Needed when the process goes before stopSound() has been called.
    sounds().stopAllLoopEffect();
}

void FDProcessAddMilk::readKeys(ProcessPlist& plist)
{
    milkFile_ = plist.file("milkFile");
    milkPosition_ = plist.place("milkPosition");
    flowFrames_ = plist.frames("flowFormat");
    flowPositionOffset_ = plist.point("flowPositionOffset");
    pourSoundFile_ = plist.text("pourSoundFile");
}

void FDProcessAddMilk::bringIn()
{
    Sprite* bottle = addContainer(milkFile_);
    FDActionHelper::moveInToSceneExponentialOut(bottle, milkPosition_, side(),
                                                [this, bottle] { awaitPour(bottle, pourAngle); });
}

Node* FDProcessAddMilk::startFlow(Node& /*container*/)
{
    sounds().playLoopEffect(pourSoundFile_);
    const auto& [format, begin, end] = flowFrames_;
    // Placed from the drag target and not from the bottle. With toPosition {300, 400} and an
    // offset of {-80, 50}, the stream's centre is {220, 450}.
    Sprite* flow =
        scene().addSpriteToContentLayer(numbered(format, begin), toPosition() + flowPositionOffset_, containerZ + 1);
    flow->setName("___milkFlow");
    // Has no end of its own; it stops when removeFlow() takes the sprite away.
    flow->run(forever(FDActionHelper::createAnimate(format, begin, end)));
    return flow;
}

void FDProcessAddMilk::stopSound()
{
    sounds().stopLoopEffect(pourSoundFile_);
}

} // namespace lantern
