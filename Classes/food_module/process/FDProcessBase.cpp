/*
 * Runs the frame of an episode: it keeps the scene and the callback, reads the plist, and then
 * either calls bringIn() or gives up and reports at once. Subclasses supply readKeys() and
 * bringIn() and build the rest from the helpers here, ending with a report through reportDone().
 * doProcess() must come first, as it sets what scene(), side() and toPosition() return.
 */
#include "food_module/process/FDProcessBase.h"

#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {

bool FDProcessBase::init()
{
    const Vec2 designOffset = library().getDesignOffset();
    designOffsetX = designOffset.x;
    designOffsetY = designOffset.y;
    return true;
}

void FDProcessBase::doProcess(FDBaseScene* scene, std::string_view plistPath, const Callback<>& done)
{
    scene_ = scene;
    done_ = done;
    // The offset is the one that init() stored, so the node must be initialised by now.
    ProcessPlist plist(std::string(plistPath), {designOffsetX, designOffsetY});
    readKeys(plist);
    readCommonKeys(plist);
    // Checked after both readers, so a fault in either set of keys keeps the props out.
    if (plist.isUsable())
        bringIn();
    else
        run(call(done));
}

void FDProcessBase::readCommonKeys(ProcessPlist& plist)
{
    toPosition_ = plist.place("toPosition");
    contentFile_ = plist.file("contentFile");
    contentPosition_ = plist.place("contentPosition");
    side_ = static_cast<ActionDirection>(plist.integer("inDirection"));
    // The cast takes any integer, so the range is tested afterwards: 1 to 4 pass, 0 and 5 are
    // rejected.
    if (side_ < ActionDirection::top || side_ > ActionDirection::right)
        plist.reject("inDirection", "is not a side");
}

FDBaseScene& FDProcessBase::scene() const
{
    return *scene_;
}

Sprite* FDProcessBase::addContainer(const std::string& file)
{
    return scene().addSpriteToContentLayer(file, {}, containerZ);
}

void FDProcessBase::slideInForDrag(Node* container, Vec2 place, Callback<> onPlaced)
{
    FDActionHelper::moveInToScene(
        container, place, side_, [this, container, onPlaced = std::move(onPlaced)] { awaitDrag(container, onPlaced); });
}

void FDProcessBase::awaitDrag(Node* container, Callback<> onPlaced)
{
    container->attach(FDComponentTouchMoveToPosition::create(toPosition_))->onMoveToPositionDone = std::move(onPlaced);
}

void FDProcessBase::sendAway(Node* prop)
{
    FDActionHelper::moveOutofSceneAndRemoveSelf(prop, side_);
}

void FDProcessBase::leave(Node* container)
{
    // Nothing waits for the slide out, so the next container may come in while this one is still
    // leaving.
    sendAway(container);
    reportDone();
}

} // namespace lantern
