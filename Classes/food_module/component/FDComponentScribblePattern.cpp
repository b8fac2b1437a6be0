/*
 * Turns touches into strokes on the mask's painter. A touch first has to find a colour in the
 * mask, at its start or, with a tool, on a later move; from then on each move paints a segment.
 * `beginTouch` fixes the offset between finger and painting point for the whole touch, and
 * `endTouch` clears the flags so that the next touch takes its own colour. The mask is loaded in
 * `init`, before attaching puts it on the owner.
 */
#include "food_module/component/FDComponentScribblePattern.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"

namespace lantern {
namespace {

constexpr auto className = "FDComponentScribblePattern";
constexpr int toolZ = 20;
/// The tool does not follow a finger that is nearer than this to the edge of the screen.
constexpr double edgeMargin = 60;

bool isClearOfTheEdge(Vec2 point)
{
    const Size screen = director().visibleSize();
    // On a screen of 960 by 640 the tool follows while x lies between 60 and 900 and y between 60
    // and 580.
    return Rect::around(screen.centre(), {screen.width - 2 * edgeMargin, screen.height - 2 * edgeMargin})
        .contains(point);
}

} // namespace

Ref<FDComponentScribblePattern> FDComponentScribblePattern::create(std::string_view maskFile)
{
    return make<FDComponentScribblePattern>(maskFile);
}

bool FDComponentScribblePattern::init(std::string_view maskFile)
{
    mask_.load(maskFile);
    // Being enabled is asked only here, as a touch begins; a stroke under way is not cut short by
    // switching the component off.
    touchListener_->onBegan = [this](const Touch& touch) { return isEnabled() && beginTouch(touch); };
    touchListener_->onMoved = [this](const Touch& touch) { followTouch(touch); };
    touchListener_->onEnded = [this](const Touch& touch) { endTouch(touch, onScribbleEnded); };
    touchListener_->onCancelled = [this](const Touch& touch) { endTouch(touch, onScribbleCancelled); };
    return true;
}

FDComponentScribblePattern::~FDComponentScribblePattern()
{
    // The tool hangs on a parent of its own, not on this component, so it has to be taken out by
    // hand. The weak reference is empty if it has gone already.
    if (scribbleTool_)
        scribbleTool_->removeFromParent();
}

void FDComponentScribblePattern::onAttach()
{
    addTouchEventListener();
    mask_.addTo(*owner());
}

void FDComponentScribblePattern::addTouchEventListener()
{
    if (owner())
        owner()->addListener(touchListener_);
}

void FDComponentScribblePattern::setPattern(const Ref<Sprite>& target)
{
    if (expect(target != nullptr, className, "pattern不能为空"))
        getScribbleNode()->useTarget(target);
}

Sprite& FDComponentScribblePattern::getSprite() const
{
    return getScribbleNode()->getCanvas()->sprite();
}

void FDComponentScribblePattern::setScribbleTool(std::string_view file, Vec2 position, Node* parent)
{
    // Position and parent are ignored from the second call on, so the tool stays where the player
    // left it.
    if (scribbleTool_) {
        scribbleTool_->setPicture(file);
        return;
    }
    scribbleTool_ = parent->add(Sprite::create(file), toolZ);
    scribbleTool_->setPosition(position);
}

void FDComponentScribblePattern::setScribbleTool(Sprite* tool, Vec2 anchor)
{
    if (!expect(tool != nullptr, className, "tool不能为空"))
        return;
    scribbleTool_ = tool;
    tool->setAnchor(anchor);
}

void FDComponentScribblePattern::showScribbleTool(Vec2 position)
{
    if (scribbleTool_)
        scribbleTool_->run(moveTo(1, position));
}

Vec2 FDComponentScribblePattern::probe(const Touch& touch) const
{
    return scribbleTool_ ? scribbleTool_->toWorld({}) : touch.location;
}

bool FDComponentScribblePattern::beginTouch(const Touch& touch)
{
    toolTouchOffset_ = scribbleTool_ ? scribbleTool_->toLocalFromAnchor(touch.location) : Vec2{};
    if (scribbleTool_ && !Rect{{}, scribbleTool_->contentSize()}.contains(toolTouchOffset_))
        return false;
    // Without a colour, a touch on the tool is still claimed, so that the player can drag the tool
    // to the pattern and start painting there. Without a tool the touch is given up, and a stroke
    // has to start on the pattern.
    if (!mask_.takeColorAt(probe(touch)))
        return scribbleTool_ != nullptr;
    isPatternColorSet_ = isScribbling_ = true;
    // Subtracting the offset leads from the finger back to the tool's anchor: a finger at (300,
    // 200) with an offset of (20, 30) paints at (280, 170). Without a tool the offset is zero and
    // the finger paints.
    getScribbleNode()->paint(touch.location - toolTouchOffset_);
    onScribbleBegan(touch);
    return true;
}

void FDComponentScribblePattern::followTouch(const Touch& touch)
{
    // Asked again at each move until a colour is found, then no more, which keeps the stroke to
    // one colour area.
    if (!isPatternColorSet_)
        isPatternColorSet_ = isScribbling_ = mask_.takeColorAt(probe(touch));
    if (scribbleTool_ && isClearOfTheEdge(touch.location))
        scribbleTool_->setPosition(scribbleTool_->position() + touch.delta());
    if (!isScribbling_)
        return;
    // Both ends are shifted by the same offset, so successive segments join without gaps.
    getScribbleNode()->paint(touch.location - toolTouchOffset_, touch.previousLocation - toolTouchOffset_);
    onScribbleMoved(touch);
}

void FDComponentScribblePattern::endTouch(const Touch& touch, const Callback<void(const Touch&)>& report)
{
    isPatternColorSet_ = isScribbling_ = false;
    report(touch);
}

} // namespace lantern
