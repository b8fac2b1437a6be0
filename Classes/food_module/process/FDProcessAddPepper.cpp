/*
 * Builds a grinder from a body with the handle as its child, so that both slide, drag and leave as
 * one. Dropping it on the spot starts the sound, the particles and the content together, and the
 * handle's turning is the clock that ends the grinding: 6 turns of two 0.3 s halves make 3.6 s.
 */
#include "food_module/process/FDProcessAddPepper.h"

#include "engine/animation/ParticleSystem.h"
#include "food_module/Kitchen.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {
namespace {

constexpr std::string_view grindSound = "friedrice_blackpepper_shake";
constexpr int handleTurns = 6;
constexpr double halfTurnSeconds = 0.3;
constexpr double fadeSeconds = 1.2;

} // namespace

Ref<FDProcessAddPepper> FDProcessAddPepper::create()
{
    return make<FDProcessAddPepper>();
}

FDProcessAddPepper::~FDProcessAddPepper()
{
    // The loop would otherwise go on if the process is destroyed before finishGrinding() runs.
    sounds().stopLoopEffectWithKey(grindSound);
}

void FDProcessAddPepper::readKeys(ProcessPlist& plist)
{
    pepperFile_ = plist.file("pepperFile");
    handleFile_ = plist.file("pepperHandleFile");
    handlePosition_ = plist.point("pepperHandlePosition");
    handleAnchor_ = plist.point("pepperHandleAnchor");
    pepperPosition_ = plist.place("pepperPosition");
    particleFile_ = plist.file("particleFile");
}

void FDProcessAddPepper::bringIn()
{
    grinder_ = addContainer(pepperFile_);
    handle_ = grinder_->add(Sprite::create(handleFile_), 1);
    handle_->setAnchor(handleAnchor_);
    handle_->setPosition(handlePosition_);
    slideInForDrag(grinder_, pepperPosition_, [this] { grind(); });
}

void FDProcessAddPepper::grind()
{
    sounds().playLoopEffectWithKey(grindSound);
    // Order -1 draws the grains behind the body, so that they seem to come out from under it.
    auto* pepper = grinder_->add(ParticleSystem::create(particleFile_), -1);
    pepper->setPosition(grinder_->contentSize().at({0.5, 0}));
    // The particles must last as long as the handle turns, so finishGrinding() ends them and not a
    // duration.
    pepper->setDuration(ParticleSystem::endless);

    // Scaling the width to -1 mirrors the handle about its anchor and the second half brings it
    // back, so each turn ends as it began.
    Action turn = sequence(scaleTo(halfTurnSeconds, -1, 1), scaleTo(halfTurnSeconds, 1, 1));
    handle_->run(sequence(repeat(handleTurns, std::move(turn)), call([this, pepper] { finishGrinding(*pepper); })));
    addContent(fadeSeconds);
}

void FDProcessAddPepper::finishGrinding(Node& pepper)
{
    sounds().stopLoopEffectWithKey(grindSound);
    pepper.removeFromParent();
    leave(grinder_);
}

} // namespace lantern
