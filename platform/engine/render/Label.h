// A text in a TrueType font, anchored at its centre and as large as its lines. Characters that the font lacks come
// from the fallback font; one that both lack is an empty box, and an error names it. A line ends at "\n" and, with a
// maximum width, at the last blank that fits, or else at the last character that does.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace lantern {

class Label : public Node {
public:
    enum class Alignment { left, centre };

    static constexpr std::string_view defaultFont = "fonts/comicbd.ttf";
    static constexpr std::string_view fallbackFont = "fonts/fallback.ttf";

    static Ref<Label> create(std::string_view text, double fontSize, std::string_view fontFile = defaultFont);
    Label(std::string_view text, double fontSize, std::string_view fontFile);

    /// UTF-8.
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// White until it is set.
    void setTextColor(Color color) { textColor_ = color; }
    Color textColor() const { return textColor_; }
    /// Left until it is set.
    void setAlignment(Alignment alignment);
    /// 0 for no limit.
    void setMaxWidth(double width);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// A character that no font has is reported once for each new text.
    void typeset(bool isNewText);

    std::string text_;
    std::string fontFile_;
    double fontSize_;
    double maxWidth_ = 0;
    Alignment alignment_ = Alignment::left;
    Color textColor_;
    Ref<Texture> texture_;
};

} // namespace lantern
