// Turns a text into a picture of it, for labels.
#pragma once

#include "engine/render/Image.h"

namespace lantern {

struct TextStyle {
    std::string_view fontFile;
    /// Opened only for characters that the font lacks.
    std::string_view fallbackFontFile;
    int fontSize = 0;
    /// 0 for no limit.
    int maxWidth = 0;
    bool centred = false;
    /// Logs an error for each character that neither font has.
    bool reportsMissing = true;
};

/// White on clear, as wide as the longest line. It is empty for an empty text, and, with an error, without the font.
Image typesetText(std::string_view text, const TextStyle& style);

} // namespace lantern
