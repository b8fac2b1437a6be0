/*
 * Opening and closing share one zoom, and each awaited knob gets its own rotate component. Those
 * components drive one common turning loop: a touch starts it, and letting go or reaching the
 * target stops it.
 */
#include "dishes/common/KnobWindow.h"

#include "food_module/Kitchen.h"
#include "food_module/component/FDComponentRotate.h"

namespace lantern {

Ref<KnobWindow> KnobWindow::create(std::string_view file, std::string_view turningLoop)
{
    return make<KnobWindow>(file, turningLoop);
}

void KnobWindow::open()
{
    // The window must already have a parent here, since its place is taken from the parent's size.
    setPosition(parent()->contentSize().centre());
    setScale(0);
    zoomTo(1, [this] { play("guide", Repeat::forever); });
}

void KnobWindow::awaitTurn(std::string_view knob, Callback<> onSet)
{
    auto* turn = part(knob)->attach(FDComponentRotate::create());
    // The filter accepts every touch; it is used as the moment to start the loop.
    turn->onTouchBeganFilter = [this](const Touch&) {
        turning_.start();
        return true;
    };
    turn->onRotateEnded = [this](const Touch&) { turning_.stop(); };
    turn->onReachTarget = [this, onSet = std::move(onSet)](const Touch&) {
        // The loop ends before the ding. If the finger is lifted afterwards, the second stop does
        // nothing.
        turning_.stop();
        sounds().playSoundWithKey("ding");
        onSet();
    };
}

void KnobWindow::close(Callback<> done)
{
    zoomTo(0, std::move(done));
}

void KnobWindow::zoomTo(double scale, Callback<> done)
{
    run(sequence(eased(ease::exponentialIn, scaleTo(0.5, scale)), call(std::move(done))));
}

} // namespace lantern
