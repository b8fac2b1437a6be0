/*
 * Attaches a click component that switches itself off on a click before it runs the callback, so
 * the callback may switch it on again.
 */
#include "dishes/common/Tapping.h"

#include "food_module/component/FDComponentTouchClick.h"
#include "food_module/services/FDTipsManager.h"

namespace lantern {

FDComponentTouchClick* awaitTap(Node* prop, Callback<> onTapped)
{
    auto* tap = prop->attach(FDComponentTouchClick::create());
    tap->onClick = [tap, onTapped = std::move(onTapped)](const Touch&) {
        tap->setEnabled(false);
        tips().removeClickTip();
        onTapped();
    };
    return tap;
}

} // namespace lantern
