#include "food_module/node/FDNodeMixSpoon.h"

#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentMixer.h"
#include "food_module/component/FDComponentTouchMove.h"

namespace lantern {
namespace {

constexpr auto stirSound = "Liquid mixing.mp3";
constexpr double degreesPerReport = 5;

/// Shared by all spoons, so that a second mix turns on from where the first stopped.
double contentAngle = 0;

} // namespace

Ref<FDNodeMixSpoon> FDNodeMixSpoon::create(std::string_view file)
{
    return make<FDNodeMixSpoon>(file);
}

bool FDNodeMixSpoon::init(std::string_view file)
{
    spoon_ = add(Sprite::create(file), 1);
    mainNode = spoon_;
    return true;
}

FDNodeMixSpoon::~FDNodeMixSpoon()
{
    putDown();
}

void FDNodeMixSpoon::setMixAnimate(std::string_view format, int from, int to)
{
    if (animation_)
        animation_->removeFromParent();
    animation_ = add(Sprite::create(numbered(format, from)), 2);
    animation_->setPosition(-spoon_->contentSize().centre());
    animation_->setVisible(false);
    animation_->run(forever(FDActionHelper::createAnimate(format, from, to)));
}

void FDNodeMixSpoon::startMix(const Rect& area, Sprite* content, std::string format, int begin, int end, bool rotate)
{
    content_ = content;
    format_ = std::move(format);
    firstPicture_ = begin;
    pictureCount_ = end - begin + 1;
    picturesShown_ = 0;
    if (pictureCount_ <= 0)
        return;

    auto* mixer = attach(FDComponentMixer::create());
    mixer->setMixDoneLength(mixLength_);
    mixer->setEffectiveArea(area);
    mixer->onMixPercent = [this, rotate](double percent) { showProgress(percent, rotate); };
    mixer->onMixTouchEnded = onMixReleased;

    auto* drag = attach(FDComponentTouchMove::create());
    drag->onTouchBeganFilter = [this](const Touch&) {
        takeUp();
        return true;
    };
    drag->onMoving = [this, area](const Touch&) { stirIn(area); };
    drag->onMoveEnded = [this](const Touch&) { putDown(); };
    drag->onMoveCancelled = [this] { putDown(); };
}

void FDNodeMixSpoon::takeUp()
{
    if (enableAnimation_ && content_)
        wobble_ = content_->run(forever(FDActionHelper::createRollJelly()));
}

void FDNodeMixSpoon::stirIn(const Rect& area)
{
    sounds().playLoopEffect(stirSound);
    showAnimation(area.contains(spoon_->toWorldFromAnchor(spoonCenter_)));
}

void FDNodeMixSpoon::putDown()
{
    sounds().stopLoopEffect(stirSound);
    if (content_)
        content_->stopAction(wobble_);
    showAnimation(false);
}

void FDNodeMixSpoon::showAnimation(bool shown)
{
    if (animation_)
        animation_->setVisible(shown);
}

void FDNodeMixSpoon::showProgress(double percent, bool rotate)
{
    onMixProgress(percent);
    if (!content_)
        return;
    if (rotate)
        content_->setRotation(contentAngle += degreesPerReport);
    // Each picture has an equal band of the way. A stroke that leaps over a band goes on with the one it lands in.
    const int due = static_cast<int>(std::ceil(percent * pictureCount_ / 100));
    if (due <= picturesShown_)
        return;
    picturesShown_ = due;
    Sprite* incoming = fdUtils::gradientChangeTexture(content_, numbered(format_, firstPicture_ + due - 1), {}, 0.5);
    // The new picture is fully there before the old one has gone, so the bowl never shows through.
    incoming->stopAllActions();
    incoming->run(fadeIn(0.3));
}

} // namespace lantern
