// The button that offers more games. What a tap does is up to whoever sets the click call.
#pragma once

#include "engine/ui/Button.h"

namespace lantern {

class NUVMoreGameButton : public Button {
public:
    /// The compact one is made to stand in a row of menu buttons.
    static Ref<NUVMoreGameButton> create(bool compact);
    using Button::Button;

    void setClickCall(Callback<void(NUVMoreGameButton*)> onClick);
    /// Puts the button in the screen's bottom-right corner, growing in if animated.
    void showButton(Node* screen, bool animated);
};

} // namespace lantern
