/*
 * The button only picks the scale at which its picture is drawn. Its own scale and size stay as
 * they are, so swelling does not widen the area that takes touches.
 */
#include "engine/ui/Button.h"

namespace lantern {
namespace {

constexpr double heldScale = 1.1;

} // namespace

Ref<Button> Button::create(std::string_view file, Callback<> pressed)
{
    auto button = make<Button>(file);
    button->onPressed = std::move(pressed);
    return button;
}

Button::Button(std::string_view file) : ImageView(file)
{
    setTouchEnabled(true);
}

void Button::draw(Renderer& renderer, const DrawState& state)
{
    drawPicture(renderer, state, isHeld() ? heldScale : 1);
}

} // namespace lantern
