/*
 * Runs as a chain in which each step arms the next: slide in, drag, tap, and then one action
 * sequence that tips the bottle, pours, rights it and sends it off. The tap component is attached
 * from the callback of the drag component's removal, so the bottle stays put while it waits for
 * the tap.
 */
#include "food_module/process/FDProcessAddOil.h"

#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/component/FDComponentTouchMoveToPosition.h"
#include "food_module/process/ProcessPlist.h"

namespace lantern {
namespace {

constexpr double pourAngle = -70;
constexpr double turnSeconds = 0.3;
constexpr Vec2 spoutInset{20, 0};

} // namespace

Ref<FDProcessAddOil> FDProcessAddOil::create()
{
    return make<FDProcessAddOil>();
}

FDProcessAddOil::~FDProcessAddOil()
{
    sounds().stopAllLoopEffect();
}

void FDProcessAddOil::readKeys(ProcessPlist& plist)
{
    oilFile_ = plist.file("oilFile");
    oilPosition_ = plist.place("oilPosition");
    flowFile_ = plist.fileOrEmpty("flowFile");
    // Must follow flowFile, which decides how strictly this key is read: as a file when drops will
    // be shown, as plain text when a stream replaces them.
    dropFile_ = flowFile_.empty() ? plist.file("dropFile") : plist.text("dropFile");
    pourSoundFile_ = plist.text("pourSoundFIle");
}

void FDProcessAddOil::bringIn()
{
    bottle_ = addContainer(oilFile_);
    slideInForDrag(bottle_, oilPosition_, [this] { settle(); });
}

void FDProcessAddOil::settle()
{
    tips().showClickTip(&scene(), bottle_->position());
    fdUtils::removeComponent(bottle_, bottle_->component(FDComponentTouchMoveToPosition::componentName),
                             [this] { awaitTap(); });
}

void FDProcessAddOil::awaitTap()
{
    auto* tap = bottle_->attach(FDComponentTouchClick::create());
    tap->onClick = [this, tap](const Touch&) {
        // A second tap would run another sequence on top of the first and tip the bottle a further
        // 70 degrees.
        tap->setEnabled(false);
        pour();
    };
}

void FDProcessAddOil::pour()
{
    tips().removeClickTip();
    sounds().playLoopEffect(pourSoundFile_);
    // With a pour duration of 2 s, the stream starts at 0.3 s, stops at 2.3 s, and the bottle is
    // upright and leaves at 2.6 s. The sound begins earlier, with the tipping.
    bottle_->run(sequence(rotateBy(turnSeconds, pourAngle), call([this] { startFlow(); }),
                          after(tuning().getPourDuration(), [this] { stopFlow(); }), rotateBy(turnSeconds, -pourAngle),
                          call([this] { leave(bottle_); })));
}

void FDProcessAddOil::startFlow()
{
    const Size size = bottle_->contentSize();
    if (flowFile_.empty()) {
        scene().addChildToContentLayer(fdUtils::createDrop(dropFile_, bottle_, size.at({0, 0.5})), contentZ);
    } else {
        // Converted only now, after the turn, so that the point lies on the tipped bottle. For a
        // bottle of 100 by 240 the corner is {-50, 120} from the centre, and the inset moves it to
        // {-30, 120}.
        const Vec2 spout = bottle_->toWorldFromAnchor(size.at({-0.5, 0.5}) + spoutInset);
        flow_ = scene().addSpriteToContentLayer(flowFile_, spout, contentZ);
        flow_->setAnchor({1, 1});
        flow_->setName("__processOilFlow");
    }
    addContent(tuning().getPourDuration());
}

void FDProcessAddOil::stopFlow()
{
    sounds().stopLoopEffect(pourSoundFile_);
    // Set only for a stream; drops are not kept in flow_.
    if (flow_)
        flow_->removeFromParent();
}

} // namespace lantern
