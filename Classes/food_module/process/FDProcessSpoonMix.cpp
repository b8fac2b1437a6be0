/*
 * Lets the child stir with a spoon and moves the mixture on by one picture each time enough
 * distance has been stirred. Touches switch the sound and the mixture's rotation on and off, while
 * the mix component's reports advance currentFrame_, which only grows. The change to the last
 * picture leads to finish(), which shuts the stirring down.
 */
#include "food_module/process/FDProcessSpoonMix.h"

#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentMix.h"

namespace lantern {
namespace {

constexpr auto stirSound = "common_spoon_stir";
constexpr int spoonZ = 10;
constexpr int mixtureZ = 8;
// Pictures 1 to 4 need three changes, so 18000 in all.
constexpr double distancePerPicture = 6000;

} // namespace

Ref<FDProcessSpoonMix> FDProcessSpoonMix::create()
{
    return make<FDProcessSpoonMix>();
}

FDProcessSpoonMix::~FDProcessSpoonMix()
{
    sounds().stopLoopEffectWithKey(stirSound);
}

void FDProcessSpoonMix::readKeys(ProcessPlist& plist)
{
    spoonFile_ = plist.file("spoonFile");
    spoonPosition_ = plist.place("spoonPosition");
    // When a format is already set, it wins, and the plist gives only the range.
    pictures_ = mixFileFormat_.empty() ? plist.frames("mixFileFormat")
                                       : FrameRange{mixFileFormat_, plist.integer("begin"), plist.integer("end")};
    mixPosition_ = plist.place("mixPosition");
    needRotate_ = plist.flag("needRotate");
    // With begin equal to end, showNextPicture() would return at once and finish() would never be
    // reached.
    if (pictures_.end <= pictures_.begin)
        plist.reject("end", "is not after \"begin\"");
}

void FDProcessSpoonMix::bringIn()
{
    spoon_ = scene().addSpriteToContentLayer(spoonFile_, {}, spoonZ);
    FDActionHelper::moveInToSceneExponentialOut(spoon_, spoonPosition_, ActionDirection::left,
                                                [this] { awaitStirring(); });
}

void FDProcessSpoonMix::awaitStirring()
{
    currentFrame_ = pictures_.begin;
    mixSprite_ = scene().addSpriteToContentLayer(numbered(pictures_.format, currentFrame_), mixPosition_, mixtureZ);
    mixSprite_->setVisible(false);
    // 30 degrees in 0.1 s make a full turn in 1.2 s.
    if (needRotate_)
        mixSprite_->run(forever(rotateBy(0.1, 30)));
    // The rotation is set up here but held back until a finger is down.
    mixSprite_->pauseActions();

    mix_ = spoon_->attach(FDComponentMix::create());
    mix_->setMixType(FDComponentMix::MixType::distance, distancePerPicture);
    mix_->onTouchBeganFilter = [this](const Touch&) {
        setStirring(true);
        return true;
    };
    mix_->onMoveEnded = [this](const Touch&) { setStirring(false); };
    mix_->onMixDone = [this] { showNextPicture(); };
}

void FDProcessSpoonMix::setStirring(bool stirring)
{
    if (stirring) {
        sounds().playLoopEffectWithKey(stirSound);
        // Called at each new touch and not just the first, so a handler must bear repeated calls.
        onAddContent();
        mixSprite_->setVisible(true);
        mixSprite_->resumeActions();
    } else {
        sounds().stopLoopEffectWithKey(stirSound);
        mixSprite_->pauseActions();
    }
}

void FDProcessSpoonMix::showNextPicture()
{
    // The component stays on while the last picture fades in, and a report that comes in that time
    // ends here.
    if (currentFrame_ == pictures_.end)
        return;
    const bool isLast = ++currentFrame_ == pictures_.end;
    // With pictures 1 to 3, the first call changes to 2 and nothing follows; the second changes to
    // 3 and carries finish(), so the episode ends after the last fade.
    const Callback<> changed = isLast ? Callback<>([this] { finish(); }) : nullptr;
    fdUtils::gradientChangeTexture(mixSprite_, numbered(pictures_.format, currentFrame_), changed, 0.5);
}

void FDProcessSpoonMix::finish()
{
    // Once it is off, the component no longer reports the lifted finger that would stop the sound.
    mix_->setEnabled(false);
    sounds().stopLoopEffectWithKey(stirSound);
    // Ends the endless rotation; the mixture itself stays in the scene.
    mixSprite_->stopAllActions();
    // The spoon enters from the left and leaves to the right whatever inDirection says, so leave()
    // is not used here.
    FDActionHelper::moveOutofSceneAndRemoveSelf(spoon_, ActionDirection::right);
    reportDone();
}

} // namespace lantern
