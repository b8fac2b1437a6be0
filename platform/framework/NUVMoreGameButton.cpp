/*
 * Adds to the plain button a choice of two pictures, a click call that receives the button, and a
 * way to place itself on a screen.
 */
#include "framework/NUVMoreGameButton.h"

#include "engine/action/Actions.h"

namespace lantern {
namespace {

constexpr double margin = 20;
constexpr int buttonZ = 20;

} // namespace

Ref<NUVMoreGameButton> NUVMoreGameButton::create(bool compact)
{
    return make<NUVMoreGameButton>(compact ? "ui/more_games/button_compact.png" : "ui/more_games/button.png");
}

void NUVMoreGameButton::setClickCall(Callback<void(NUVMoreGameButton*)> onClick)
{
    // Takes the place of any earlier onPressed. The button is held by plain pointer, since it owns
    // this callback.
    onPressed = [this, onClick = std::move(onClick)] { onClick(this); };
}

void NUVMoreGameButton::showButton(Node* screen, bool animated)
{
    // The anchor is the centre, so half the size is added to the margin: a button of 100 by 60 on
    // a screen 960 wide goes to (890, 50).
    const Vec2 inset = contentSize().centre() + Vec2{margin, margin};
    setPosition({screen->contentSize().width - inset.x, inset.y});
    screen->addChild(this, buttonZ);
    if (animated) {
        setScale(0);
        run(eased(ease::backOut, scaleTo(0.4, 1)));
    }
}

} // namespace lantern
