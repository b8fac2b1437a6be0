// A modal question with a yes and a no button, over a dark veil that takes every other touch. Its parent owns it. The
// first answer runs its callback, once, and the dialog removes itself.
#pragma once

#include "engine/scene/Layer.h"

namespace lantern {

class Button;
class Label;
class Sprite;

class FDDialogLayer : public Layer {
public:
    static Ref<FDDialogLayer> create();
    bool init() override;

    /// A zero size lays the dialog out in its box picture's size, and a zero position leaves the message in its usual
    /// place. An animated dialog shrinks away before the callback runs. Null when there is no parent.
    static FDDialogLayer* showWithMessageText(std::string_view text, Node* parent, Callback<> yes, Callback<> no,
                                              Size size = {}, Vec2 messagePosition = {}, bool animated = true);
    static FDDialogLayer* showWithMessageImage(std::string_view file, Node* parent, Callback<> yes, Callback<> no,
                                               Size size = {}, Vec2 messagePosition = {}, bool animated = true);

    Callback<> onYes;
    Callback<> onNo;

    Ref<Label> messageLabel;
    Ref<Sprite> messageImage;
    Ref<Button> yesButton;
    Ref<Button> noButton;
    Ref<Sprite> boxSprite;

    void setupMessageUI(std::string_view boxFile, std::string_view yesFile, std::string_view noFile);
    void adjustButtonPosition();
    /// Moves both buttons from where the gaps around them would put them.
    void setButtonOffset(Vec2 offset);
    void setFontColor(Color color);
    /// Has no effect; the size is set with `setFontInfo`.
    void setFontSize(double /*size*/) {}
    /// A line width of 0 leaves the width as it is.
    void setFontInfo(std::string_view fontFile, int size, Color color, double maxLineWidth);
    void show();

private:
    FDDialogLayer* open(Node* parent, Node& message, Callback<> yes, Callback<> no, Size size, Vec2 messagePosition,
                        bool animated);
    void answer(const Callback<>& callback);

    Vec2 buttonOffset_{0, 40};
    Size layoutSize_;
    double maxLineWidth_ = 350;
    bool isAnimated_ = true;
    bool isAnswered_ = false;
};

} // namespace lantern
