/*
 * Opens the yes/no dialog over a scene and checks its layout, its touches and the time of its
 * answer. The helper ask() shows it with callbacks that append 'y' or 'n' to a shared string and
 * lets the opening animation finish, so a test may tap the buttons straight away.
 */
#include "food_module/layer/FDDialogLayer.h"

#include "engine/render/Label.h"
#include "support/ShellTest.h"

namespace lantern {
namespace {

class FDDialogLayerTest : public ShellTest {
protected:
    FDDialogLayer* ask(Size size = {}, Vec2 messagePosition = {}, bool animated = true)
    {
        auto* dialog = FDDialogLayer::showWithMessageText(
            "Sure?", &scene(), [this] { answers += 'y'; }, [this] { answers += 'n'; }, size, messagePosition, animated);
        wait(0.5);
        return dialog;
    }

    std::string answers;
};

TEST_F(FDDialogLayerTest, LaysItselfOutInItsPictureOrInTheGivenSize)
{
    addPicture("ui/popup1/popup1_bg.png", Size{500, 300});
    addPicture("ui/popup1/popup_btn_yes.png", Size{150, 60});
    const FDDialogLayer* usual = ask();
    EXPECT_THAT(usual->yesButton->position(), isNear({86.67, 106.67}));
    EXPECT_THAT(usual->noButton->position(), isNear({413.33, 106.67}));
    // Without a given place the message stands at half the width and 0.7 of the height: 500 by 300
    // gives {250, 210}.
    EXPECT_THAT(usual->messageLabel->position(), isNear({250, 210}));

    const FDDialogLayer* square = ask({400, 400}, {10, 20});
    EXPECT_THAT(square->noButton->position(), isNear({346.67, 73.33}));
    EXPECT_THAT(square->messageLabel->position(), isNear({10, 20}));
}

TEST_F(FDDialogLayerTest, OnlyTheFirstAnswerCounts)
{
    const FDDialogLayer* dialog = ask();
    tapOn(dialog->noButton);
    tapOn(dialog->yesButton);
    // The answer is held back until the dialog has closed; the second tap falls into that time and
    // is dropped.
    EXPECT_EQ(answers, "");
    wait(0.4);
    EXPECT_EQ(answers, "n");
    EXPECT_FALSE(shown<FDDialogLayer>());
}

TEST_F(FDDialogLayerTest, TakesEveryTouchAndWithoutAnimationAnswersAtOnce)
{
    auto* below = scene().add(Button::create("ui/public/tips_ok.png", [this] { answers += '!'; }));
    below->setPosition({60, 60});
    const FDDialogLayer* dialog = ask({}, {}, false);
    tapOn(below);
    // No wait follows, because without animation the answer comes within the tap itself.
    tapOn(dialog->yesButton);
    EXPECT_EQ(answers, "y");
    EXPECT_FALSE(shown<FDDialogLayer>());
}

TEST_F(FDDialogLayerTest, ReportsAMissingParent)
{
    EXPECT_FALSE(FDDialogLayer::showWithMessageText("Sure?", nullptr, {}, {}));
    expectError("container must not be nil!");
}

} // namespace
} // namespace lantern
