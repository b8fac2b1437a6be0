/*
 * Loads the pop-up's window from a layout file and leads both of its buttons to one function,
 * which runs the matching callback, dismisses the pop-up and, for "ok", goes on to the store.
 */
#include "screens/FDNodeRateUs.h"

#include "engine/animation/Layout.h"
#include "engine/scene/Director.h"
#include "food_module/services/FDLibraryAdapter.h"
#include "food_module/services/fdUtils.h"

namespace lantern {

Ref<FDNodeRateUs> FDNodeRateUs::create()
{
    return make<FDNodeRateUs>();
}

void FDNodeRateUs::show(Callback<> no, Callback<> ok)
{
    const auto popUp = create();
    // Both callbacks are in place before the pop-up is shown, so even the quickest tap finds them.
    popUp->onNo = std::move(no);
    popUp->onOk = std::move(ok);
    fdUtils::popDialog(popUp, director().runningScene());
}

bool FDNodeRateUs::init()
{
    if (!FDNodeBase::init())
        return false;
    auto* window = add(Layout::create("ui/studio/rate_us.csb"), 1);
    fdUtils::addClickEventToButton(window, "ok", [this](Button*) { answer(Answer::ok); });
    fdUtils::addClickEventToButton(window, "no", [this](Button*) { answer(Answer::no); });
    return true;
}

void FDNodeRateUs::answer(Answer answer)
{
    // The flag is set before the callback runs. A second tap during the dismissal, or a callback
    // that leads back here, ends at once.
    if (std::exchange(isAnswered_, true))
        return;
    (answer == Answer::ok ? onOk : onNo)();
    fdUtils::dismissDialog(this, director().runningScene());
    if (answer == Answer::ok)
        library().rateUs();
}

} // namespace lantern
