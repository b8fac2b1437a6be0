/*
 * Plays the whole shake as one action sequence, which starts when the shaker is dropped on the
 * spot. Calls inside that sequence start the salt, the sound and the content once the shaker is
 * turned over, and stop the sound and send the shaker away once it is upright again.
 */
#include "food_module/process/FDProcessAddSalt.h"

#include "engine/animation/ParticleSystem.h"
#include "food_module/Kitchen.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {
namespace {

constexpr std::string_view shakeSound = "common_add_salt";
constexpr double turnAngle = -120;
constexpr double turnSeconds = 0.5;
constexpr double strokeSeconds = 0.35;
constexpr Vec2 dip{0, -50};
constexpr Vec2 stroke{0, 15};
constexpr Vec2 holesInset{20, 20};
constexpr double fadeSeconds = 1;

} // namespace

Ref<FDProcessAddSalt> FDProcessAddSalt::create()
{
    return make<FDProcessAddSalt>();
}

FDProcessAddSalt::~FDProcessAddSalt()
{
    sounds().stopLoopEffectWithKey(shakeSound);
}

void FDProcessAddSalt::readKeys(ProcessPlist& plist)
{
    saltFile_ = plist.file("saltFile");
    saltPosition_ = plist.place("saltPosition");
    particleFile_ = plist.file("particleFile");
}

void FDProcessAddSalt::bringIn()
{
    shaker_ = addContainer(saltFile_);
    slideInForDrag(shaker_, saltPosition_, [this] { shake(); });
}

void FDProcessAddSalt::shake()
{
    // The sinking takes 0.35 s and the turn 0.5 s, so the salt waits for the longer of the two.
    Action turnOver = together(rotateBy(turnSeconds, turnAngle), eased(ease::sineIn, moveBy(strokeSeconds, dip)));
    Action upAndDown = sequence(eased(ease::sineOut, moveBy(strokeSeconds, stroke)),
                                eased(ease::sineIn, moveBy(strokeSeconds, -stroke)));
    // Each stroke up is undone by the stroke down, so the shaker leaves from 50 points below the
    // spot. The sound runs through two strokes of 0.7 s and the 0.5 s turn back, 1.9 s in all.
    shaker_->run(sequence(std::move(turnOver), call([this] { sprinkle(); }), repeat(2, std::move(upAndDown)),
                          rotateBy(turnSeconds, -turnAngle), call([this] { finishShaking(); })));
}

void FDProcessAddSalt::sprinkle()
{
    sounds().playLoopEffectWithKey(shakeSound);
    auto* salt = scene().addChildToContentLayer(ParticleSystem::create(particleFile_), contentZ);
    // Taken while the shaker is turned over, so the point follows its holes. For a shaker of 100
    // by 200 it is {50, 100} - {20, 20} = {30, 80} from the centre. The salt belongs to the
    // content layer and does not move with the strokes.
    salt->setPosition(shaker_->toWorldFromAnchor(shaker_->contentSize().centre() - holesInset));
    addContent(fadeSeconds);
}

void FDProcessAddSalt::finishShaking()
{
    sounds().stopLoopEffectWithKey(shakeSound);
    leave(shaker_);
}

} // namespace lantern
