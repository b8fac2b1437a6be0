/*
 * Breaks a text into lines, measures them and prints them in white onto a clear image, taking
 * characters that the main font lacks from a fallback font. Each line is split into runs of one
 * font, and measuring and printing use the same split, so the page is as wide as the widest line's
 * advance. The fonts, and the record of characters already reported, last for one call.
 */
#include "engine/render/Typesetter.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/SdlImage.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <set>

namespace lantern {
namespace {

// In UTF-8, the bytes after a character's first have the form 10xxxxxx.
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// Where the UTF-8 character that starts at this offset ends.
std::size_t characterEnd(std::string_view text, std::size_t start)
{
    // Moves on by at least one byte even in malformed text, so loops over characters end. `start`
    // must lie inside the text.
    std::size_t end = start + 1;
    while (end < text.size() && continuesCharacter(text[end]))
        ++end;
    return end;
}

char32_t codePoint(std::string_view character)
{
    char32_t code = static_cast<unsigned char>(character.front());
    // Strips the length marker from the first byte: 0x1f remains for two bytes, 0x0f for three,
    // 0x07 for four. For C3 A9, 0xc3 gives 3, and 3 << 6 | 0x29 is U+00E9. The character must not
    // be empty.
    if (character.size() > 1)
        code &= 0x7fU >> std::min<std::size_t>(character.size(), 4);
    for (const char byte : character.substr(1))
        code = code << 6 | (byte & 0x3f);
    return code;
}

class Font {
public:
    Font(std::string_view file, int size) : bytes_(files().read(file))
    {
        // Comes before the early return because the destructor calls `TTF_Quit` in any case. The
        // library counts these calls, so two fonts can be alive together.
        TTF_Init();
        if (!bytes_)
            return;
        // The font keeps reading from `bytes_` while it is open, so the bytes must neither move
        // nor change before it is closed. The 1 hands the stream to the library to free.
        font_ = TTF_OpenFontRW(SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size())), 1, size);
        if (!font_)
            logError("The font {} is damaged", file);
    }

    ~Font()
    {
        TTF_CloseFont(font_);
        TTF_Quit();
    }

    // A copy would close the same font twice, and its pointer would still read the first object's
    // bytes.
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Null if it could not be opened.
    TTF_Font* get() const { return font_; }
    bool has(char32_t code) const { return font_ && TTF_GlyphIsProvided32(font_, code) != 0; }

private:
    std::optional<std::string> bytes_;
    TTF_Font* font_ = nullptr;
};

/// A stretch of a line in one font.
struct Run {
    // Borrowed from a `Font` of the `Typesetter`, which must outlive the run.
    TTF_Font* font;
    std::string text;

    int width() const
    {
        int width = 0;
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
        return width;
    }
};

class Typesetter {
public:
    explicit Typesetter(const TextStyle& style) : style_(style), font_(style.fontFile, style.fontSize) {}

    Image set(std::string_view text)
    {
        // Without the main font nothing is set, even if the fallback could be opened.
        if (!font_.get())
            return {};
        text_ = text;
        const std::vector<std::string_view> lines = linesOf(text);
        int width = 0;
        for (const std::string_view line : lines)
            width = std::max(width, widthOf(line));

        const int lineHeight = std::max(TTF_FontLineSkip(font_.get()), TTF_FontHeight(font_.get()));
        Image page(width, lineHeight * static_cast<int>(lines.size()), {255, 255, 255, 0});
        int baseline = TTF_FontAscent(font_.get());
        for (const std::string_view line : lines) {
            print(page, line, style_.centred ? (width - widthOf(line)) / 2 : 0, baseline);
            baseline += lineHeight;
        }
        return page;
    }

private:
    /// Where neither font has the character, the font's empty box stands for it, and it is reported once.
    TTF_Font* fontFor(std::string_view character)
    {
        const char32_t code = codePoint(character);
        if (font_.has(code))
            return font_.get();
        // Opened at the first character the main font lacks, so most texts need not load it; built
        // in place, as a `Font` cannot be copied.
        if (!fallback_)
            fallback_.emplace(style_.fallbackFontFile, style_.fontSize);
        if (fallback_->has(code))
            return fallback_->get();
        // A fallback font that cannot be opened has been reported already.
        if (style_.reportsMissing && fallback_->get() && code > ' ' && missing_.insert(code).second)
            logError("\"{}\" shows {} (U+{:04X}), which neither {} nor {} has", text_, character,
                     static_cast<std::uint32_t>(code), style_.fontFile, style_.fallbackFontFile);
        return font_.get();
    }

    std::vector<Run> runsOf(std::string_view line)
    {
        std::vector<Run> runs;
        while (!line.empty()) {
            const std::string_view character = line.substr(0, characterEnd(line, 0));
            TTF_Font* font = fontFor(character);
            // A new run starts only where the font changes: if only the fallback has the middle
            // character of three, there are three runs.
            if (runs.empty() || runs.back().font != font)
                runs.push_back({font, {}});
            runs.back().text += character;
            line.remove_prefix(character.size());
        }
        return runs;
    }

    int widthOf(std::string_view line)
    {
        int width = 0;
        for (const Run& run : runsOf(line))
            width += run.width();
        return width;
    }

    /// The first line of the text, without the blank or the line feed that ends it. Some of the text always fits.
    std::string_view firstLine(std::string_view text)
    {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        // A `maxWidth` of 0 or less means that only line feeds break lines.
        if (paragraph.empty() || style_.maxWidth <= 0 || widthOf(paragraph) <= style_.maxWidth)
            return paragraph;
        // The first character is taken even if it is too wide, or `linesOf` would never get past
        // it.
        std::size_t end = characterEnd(paragraph, 0);
        while (end < paragraph.size() && widthOf(paragraph.substr(0, characterEnd(paragraph, end))) <= style_.maxWidth)
            end = characterEnd(paragraph, end);
        // The search includes the character at `end`, so a word that just fits before a blank
        // stays whole. If 7 characters of "hello world" fit, the blank at 5 gives "hello". Without
        // a blank, or with one only at the start, the word is cut at `end`.
        const std::size_t blank = paragraph.rfind(' ', end);
        return paragraph.substr(0, blank == std::string_view::npos || blank == 0 ? end : blank);
    }

    std::vector<std::string_view> linesOf(std::string_view text)
    {
        std::vector<std::string_view> lines;
        while (!text.empty()) {
            text.remove_prefix(lines.emplace_back(firstLine(text)).size());
            // Only one is dropped, so "a\n\nb" keeps its empty middle line, while "a\n" gives a
            // single line. An empty first line means that a line feed follows, so each round
            // shortens the text.
            if (text.starts_with(' ') || text.starts_with('\n'))
                text.remove_prefix(1);
        }
        return lines;
    }

    void print(Image& page, std::string_view line, int left, int baseline)
    {
        for (const Run& run : runsOf(line)) {
            const Image ink = imageFromSurface(TTF_RenderUTF8_Blended(run.font, run.text.c_str(), {255, 255, 255, 255}))
                                  .value_or(Image());
            // Puts runs of different fonts on one baseline: with the baseline at 20, a font with
            // an ascent of 16 starts at row 4.
            const int top = baseline - TTF_FontAscent(run.font);
            for (int row = 0; row < ink.height(); ++row) {
                for (int column = 0; column < ink.width(); ++column) {
                    // The boxes of neighbouring runs or lines may overlap; keeping the stronger
                    // alpha stops a clear edge from wiping out ink.
                    if (ink.at(column, row).a > page.at(left + column, top + row).a)
                        page.set(left + column, top + row, ink.at(column, row));
                }
            }
            left += run.width();
        }
    }

    TextStyle style_;
    Font font_;
    std::optional<Font> fallback_;
    // Kept for the error message; the caller's text must live until `set` returns.
    std::string_view text_;
    std::set<char32_t> missing_;
};

} // namespace

Image typesetText(std::string_view text, const TextStyle& style)
{
    return text.empty() ? Image() : Typesetter(style).set(text);
}

} // namespace lantern
