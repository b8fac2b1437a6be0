/*
 * Builds the box, its message and its two buttons once, then dresses them for one question. Both
 * static entry points fill one kind of message and hand over to open, which stores the callbacks,
 * sets the pictures, lays everything out, and then joins the parent and springs the box up. The
 * layout is worked out from layoutSize_ and the button pictures, so a change to either has to be
 * followed by adjustButtonPosition. A press on either button ends in answer.
 */
#include "food_module/layer/FDDialogLayer.h"

#include "engine/core/Log.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "food_module/services/fdUtils.h"

namespace lantern {
namespace {

constexpr Color veilColor{0, 0, 0, 200};
constexpr Color textColor{114, 69, 4, 255};
constexpr int fontSize = 34;
constexpr int dialogZ = 100;
constexpr int dialogTag = 129;

} // namespace

Ref<FDDialogLayer> FDDialogLayer::create()
{
    return make<FDDialogLayer>();
}

bool FDDialogLayer::init()
{
    if (!Layer::init())
        return false;
    auto* veil = add(ColorLayer::create(veilColor), 1);
    veil->addListener(TouchListener::shield());

    boxSprite = veil->add(Sprite::create(), 2);
    // This has to follow the box, because the label is added to it. There is no earlier label at
    // this point, so nothing is carried over.
    setFontInfo("fonts/comicbd.ttf", fontSize, textColor, maxLineWidth_);
    messageImage = boxSprite->add(Sprite::create());
    yesButton = boxSprite->add(Button::create({}, [this] { answer(onYes); }));
    noButton = boxSprite->add(Button::create({}, [this] { answer(onNo); }));
    return true;
}

FDDialogLayer* FDDialogLayer::showWithMessageText(std::string_view text, Node* parent, Callback<> yes, Callback<> no,
                                                  Size size, Vec2 messagePosition, bool animated)
{
    // The local reference keeps the dialog alive until the parent holds it. Without a parent the
    // dialog goes when this returns.
    const auto dialog = create();
    dialog->messageLabel->setText(text);
    return dialog->open(parent, *dialog->messageLabel, std::move(yes), std::move(no), size, messagePosition, animated);
}

FDDialogLayer* FDDialogLayer::showWithMessageImage(std::string_view file, Node* parent, Callback<> yes, Callback<> no,
                                                   Size size, Vec2 messagePosition, bool animated)
{
    if (file.empty())
        logError("file must not be nil!");
    const auto dialog = create();
    dialog->messageImage->setPicture(file);
    return dialog->open(parent, *dialog->messageImage, std::move(yes), std::move(no), size, messagePosition, animated);
}

FDDialogLayer* FDDialogLayer::open(Node* parent, Node& message, Callback<> yes, Callback<> no, Size size,
                                   Vec2 messagePosition, bool animated)
{
    if (!parent) {
        logError("container must not be nil!");
        return nullptr;
    }
    onYes = std::move(yes);
    onNo = std::move(no);
    isAnimated_ = animated;

    setupMessageUI("ui/popup1/popup1_bg.png", "ui/popup1/popup_btn_yes.png", "ui/popup1/popup_btn_no.png");
    // The box has its picture's size only after setupMessageUI, so the layout done in there is
    // provisional and is repeated below.
    layoutSize_ = size == Size{} ? boxSprite->contentSize() : size;
    adjustButtonPosition();
    // This comes after the layout, which puts both messages back in their usual place.
    if (messagePosition != Vec2{})
        message.setPosition(messagePosition);

    setTag(dialogTag);
    parent->addChild(this, dialogZ);
    show();
    return this;
}

void FDDialogLayer::setupMessageUI(std::string_view boxFile, std::string_view yesFile, std::string_view noFile)
{
    boxSprite->setPicture(boxFile);
    boxSprite->setPosition(contentSize().centre());
    yesButton->setPicture(yesFile);
    noButton->setPicture(noFile);
    adjustButtonPosition();
}

void FDDialogLayer::adjustButtonPosition()
{
    // The gap is a third of the width the two buttons leave over. With a box 500 wide and buttons
    // 130 wide it is 80 and the inset 100: yes spans 100 to 230, no spans 270 to 400, and both
    // stand at height 80 before the offset is added.
    const double gap = (layoutSize_.width - 2 * yesButton->contentSize().width) / 3;
    const double inset = gap + 20;
    yesButton->setAnchor({0, 0.5});
    yesButton->setPosition(Vec2{inset, gap} + buttonOffset_);
    noButton->setAnchor({1, 0.5});
    noButton->setPosition(Vec2{layoutSize_.width - inset, gap} + buttonOffset_);

    const Vec2 messagePosition = layoutSize_.centre() + Vec2{0, 60};
    messageLabel->setPosition(messagePosition);
    messageImage->setPosition(messagePosition);
}

void FDDialogLayer::setButtonOffset(Vec2 offset)
{
    buttonOffset_ = offset;
    adjustButtonPosition();
}

void FDDialogLayer::setFontColor(Color color)
{
    messageLabel->setColor(color);
}

void FDDialogLayer::setFontInfo(std::string_view fontFile, int size, Color color, double maxLineWidth)
{
    if (maxLineWidth != 0)
        maxLineWidth_ = maxLineWidth;
    // The old label is held here until its text and position have been copied, so a font can be
    // changed while a message is showing.
    const auto old = std::exchange(messageLabel, boxSprite->add(Label::create({}, size, fontFile)));
    messageLabel->setAlignment(Label::Alignment::centre);
    messageLabel->setMaxWidth(maxLineWidth_);
    messageLabel->setTextColor(color);
    if (old) {
        messageLabel->setText(old->text());
        messageLabel->setPosition(old->position());
        old->removeFromParent();
    }
}

void FDDialogLayer::show()
{
    fdUtils::springUp(boxSprite);
}

void FDDialogLayer::answer(const Callback<>& callback)
{
    // A second press, on either button, ends here, even while the box is still shrinking.
    if (std::exchange(isAnswered_, true))
        return;
    // The callback is copied, since the parameter refers to a member of the dialog. Removal comes
    // last, because it may destroy the dialog.
    const auto close = [this, callback] {
        callback();
        removeFromParent();
    };
    if (isAnimated_)
        fdUtils::shrinkAway(boxSprite, close);
    else
        close();
}

} // namespace lantern
