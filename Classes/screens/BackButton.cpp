/*
 * Adds a back button to the screen's content layer and places it by its own size near the top left
 * corner.
 */
#include "screens/BackButton.h"

#include "engine/ui/Button.h"

namespace lantern {

void addBackButton(FDBaseScene& screen, Callback<> onPressed)
{
    constexpr int z = 10;
    constexpr double margin = 10;
    auto* back =
        screen.addChildToContentLayer(Button::create("ui/public/public_btn_back.png", std::move(onPressed)), z);
    const Size size = back->contentSize();
    // A button 100 points high on a screen of 1000 gets y 840, which leaves its own height free
    // above it.
    back->setPosition({size.width / 2 + margin, screen.contentSize().height - margin - 1.5 * size.height});
}

} // namespace lantern
