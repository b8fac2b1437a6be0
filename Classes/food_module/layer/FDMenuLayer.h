// The overlay on every screen: the next button, hidden until the step shows it; the home button and the back key,
// which ask before they go home; and the more-games button. Its FDBaseScene owns it.
#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"

namespace lantern {

class Button;
class NUVMoreGameButton;

class FDMenuLayer : public Layer {
public:
    enum class CORNER { topLeft = 0, topRight = 1, bottomLeft = 2, bottomRight = 3 };

    static Ref<FDMenuLayer> create();
    bool init() override;

    Callback<> onPrevious;
    /// Fires when the next button is pressed.
    Callback<> onNext;
    /// Fires before the home screen opens, when the back key asked the question.
    Callback<> onGoHome;

    Ref<Button> homeButton;
    Ref<Button> nextButton;
    Ref<NUVMoreGameButton> moreGameButton;

    /// The more-games button follows, on the inner side of the home button.
    void setMenuButtonCorner(CORNER corner);
    void setNextButtonCorner(CORNER corner);

    /// Grows the button in and lets it pulse. Does nothing while it is shown.
    void showNextButton();
    void hideNextButton();
    bool isNextButtonShown() const;

    void removeMoreGameButton();
    void removeKeypadEventListener();

    /// Asks in words whether to go home.
    void menuAction();
    /// Asks the same with a picture.
    void homeAction();
    void rateUsAction();
    void onKeyRelease(Key key);

private:
    Button* addButton(std::string_view file, Callback<> onPressed);
    Vec2 cornerPosition(CORNER corner, Size button, double heightAtBottom) const;
    void askToGoHome(Callback<> onYes, Callback<> onNo);
    /// Callbacks for the dialog's buttons, which note that it has closed.
    Callback<> answer(Callback<> also);
    Callback<> answerThatGoesHome(Callback<> first);

    Ref<KeyListener> keyboardListener_;
    bool isDialogShowing_ = false;
};

} // namespace lantern
