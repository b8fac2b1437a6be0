/*
 * Typesets the text into one picture, which becomes the node's texture and gives it its size. A
 * new text, alignment or width typesets everything again, whereas the colour is only multiplied in
 * when drawing.
 */
#include "engine/render/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/Typesetter.h"

namespace lantern {

Ref<Label> Label::create(std::string_view text, double fontSize, std::string_view fontFile)
{
    return make<Label>(text, fontSize, fontFile);
}

Label::Label(std::string_view text, double fontSize, std::string_view fontFile)
    : text_(text), fontFile_(fontFile), fontSize_(fontSize)
{
    setAnchor({0.5, 0.5});
    typeset(true);
}

void Label::setText(std::string_view text)
{
    text_ = text;
    typeset(true);
}

void Label::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    // The text is the same, so characters that no font has are not reported again.
    typeset(false);
}

void Label::setMaxWidth(double width)
{
    maxWidth_ = width;
    typeset(false);
}

void Label::typeset(bool isNewText)
{
    // The font size is rounded, the width cut: 23.5 becomes 24, but 99.9 becomes 99.
    Image image = typesetText(text_, {fontFile_, fallbackFont, static_cast<int>(std::lround(fontSize_)),
                                      static_cast<int>(maxWidth_), alignment_ == Alignment::centre, isNewText});
    setContentSize(image.size());
    texture_ = Texture::create(std::move(image));
}

void Label::draw(Renderer& renderer, const DrawState& state)
{
    renderer.drawPicture(*texture_, {state.transform, state.tint * textColor_});
}

} // namespace lantern
