/*
 * Runs each gesture as a chain: awaitDragTo attaches a drag component, arrival starts scoop or
 * pour, and a sequence of actions fires the callbacks on the way. The drag component is found by
 * its name and removed by endDrag before the scene hears that it may prepare the next gesture. The
 * load is a child of the spoon, so it tips with it.
 */
#include "food_module/node/FDNodeContentSpoon.h"

#include "engine/action/Actions.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/services/FDActionHelper.h"
#include "food_module/services/FDConfigManager.h"
#include "food_module/services/FDTipsManager.h"

#include <limits>

namespace lantern {
namespace {

constexpr double reach = 400;
constexpr double stepSeconds = 0.3;

} // namespace

Ref<FDNodeContentSpoon> FDNodeContentSpoon::create(std::string_view spoonFile)
{
    return make<FDNodeContentSpoon>(spoonFile);
}

bool FDNodeContentSpoon::init(std::string_view spoonFile)
{
    pourDuration_ = tuning().getPourDuration();
    spoonSprite_ = add(Sprite::create(spoonFile), 1);
    mainNode = spoonSprite_;
    return true;
}

Sprite* FDNodeContentSpoon::setContent(std::string_view file, Vec2 position)
{
    // The old load goes even when the name is empty, which is why null is returned then.
    removeContent();
    if (!file.empty()) {
        setContent(Sprite::create(file));
        content_->setPosition(position);
    }
    return content_;
}

void FDNodeContentSpoon::setContent(const Ref<Sprite>& content)
{
    removeContent();
    content_ = add(content, std::numeric_limits<int>::max());
}

void FDNodeContentSpoon::removeContent()
{
    if (content_)
        content_->removeFromParent();
    content_ = nullptr;
}

void FDNodeContentSpoon::setMoveContentOffset(Vec2 offset)
{
    moveContentOffset_ = offset;
    if (offset != Vec2{})
        moveContent_ = true;
}

void FDNodeContentSpoon::readyToScoop(Vec2 target)
{
    awaitDragTo(target, [this] { scoop(); });
}

void FDNodeContentSpoon::readyToPour(Vec2 target)
{
    // The place is noted before the drag can move the spoon; backToOriginalPosition relies on it.
    originalPosition_ = position();
    awaitDragTo(target, [this] { pour(); });
}

void FDNodeContentSpoon::backToOriginalPosition(const Callback<>& done)
{
    const auto slideContentBack = [this] {
        if (moveContent_ && content_)
            content_->setPosition(content_->position() - moveContentOffset_);
    };
    run(sequence(moveTo(stepSeconds, originalPosition_), call(slideContentBack), call(done)));
}

void FDNodeContentSpoon::awaitDragTo(Vec2 target, Callback<> onArrived)
{
    auto* drag = attach(FDComponentTouchMoveToPosition::create(target));
    drag->setMaxDistanceToPosition(reach);
    drag->onMoveToPositionDone = std::move(onArrived);
    drag->onTouchBeganFilter = [this](const Touch&) {
        onDragBegan();
        tips().removeMoveTip();
        return true;
    };
}

void FDNodeContentSpoon::endDrag()
{
    removeComponent(component(FDComponentTouchMoveToPosition::componentName));
}

void FDNodeContentSpoon::scoop()
{
    onScoopBegan();
    run(sequence(FDActionHelper::createScoopAction(), call([this] {
                     // The order matters: if onScoopFinished prepared the next drag first, endDrag
                     // would remove that one by its name.
                     endDrag();
                     onScoopFinished();
                 })));
}

void FDNodeContentSpoon::pour()
{
    // Equal and opposite turns bring the spoon back to its starting angle. The angle and duration
    // are read here, so changing them in onPourBegan affects only later pours.
    run(sequence(rotateBy(stepSeconds, rotateAngel_), call([this] { spillContent(); }),
                 after(pourDuration_, [this] { onPourTimeUp(); }), rotateBy(stepSeconds, -rotateAngel_),
                 call([this] { onPourFinished(); })));
}

void FDNodeContentSpoon::spillContent()
{
    // The drag ends before onPourBegan, so the spoon is free for a new gesture from then on.
    endDrag();
    if (content_ && moveContent_)
        content_->run(together(fadeOut(stepSeconds), moveBy(stepSeconds, moveContentOffset_)));
    else if (content_)
        content_->run(fadeOut(stepSeconds));
    onPourBegan();
}

} // namespace lantern
