/*
 * Turns a JSON text into a flat array of values in one recursive pass that checks and decodes
 * together. Each value is appended before its contents, and its span is filled in once they have
 * been read. Strings are unescaped inside the text buffer itself, so keys and texts are views into
 * that buffer, which the document owns. A failure returns false through all the levels above it,
 * and parse then drops the half-built document.
 */
#include "engine/animation/Document.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace lantern {
namespace {

using Kind = Document::Kind;
using Value = Document::Value;

/// Deeper than any file needs, and shallow enough for the stack.
constexpr int deepestValue = 512;
constexpr std::uint32_t largestCodePoint = 0x10ffff;
// Code points from 0xd800 to 0xdfff are halves of UTF-16 pairs, not characters by themselves; the
// second halves begin at 0xdc00.
constexpr std::uint32_t firstSurrogate = 0xd800;
constexpr std::uint32_t firstLowSurrogate = 0xdc00;
constexpr std::uint32_t lastSurrogate = 0xdfff;

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexDigit(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Reads a number in the C locale's spelling, whatever the process's locale says of the decimal point. The standard
/// library's own reader of doubles reaches thread-local storage in a way that the leak checker cannot follow, and
/// that made it crash as a program ended.
bool readNumber(const char* begin, const char* end, double& number)
{
    // Made once, on the first call, and reused by the later ones; it is never freed.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // strtod_l reads up to a terminating zero, which the text does not have at this place, so the
    // number is copied out.
    const std::string spelling(begin, end);
    char* stop = nullptr;
    errno = 0;
    number = strtod_l(spelling.c_str(), &stop, cLocale);
    // A number out of range, such as 1e999, sets ERANGE and is refused. A successful call leaves
    // errno as it was, which is why it is cleared first.
    return errno != ERANGE && stop == spelling.c_str() + spelling.size();
}

/// The length of the UTF-8 sequence of more than one byte that starts here, or 0 where there is none.
std::ptrdiff_t sequenceLength(const char* at, const char* end)
{
    const auto lead = static_cast<unsigned char>(*at);
    std::ptrdiff_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    // Leads 0xc0 and 0xc1 could only begin overlong spellings, and those above 0xf4 only code
    // points past the largest, so they keep length 0, as do stray continuation bytes.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1fU;
        least = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0fU;
        least = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07U;
        least = 0x10000;
    }
    // This comes before the loop, so that a sequence cut off by the end of the text is not read
    // past it.
    if (length == 0 || end - at < length)
        return 0;
    for (std::ptrdiff_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(at[index]);
        if ((next & 0xc0U) != 0x80)
            return 0;
        code = code << 6U | (next & 0x3fU);
    }
    const bool isSurrogate = code >= firstSurrogate && code <= lastSurrogate;
    // The bytes e0 80 af decode to 0x2f, below the least of 0x800 for three bytes, so that
    // overlong spelling is refused; ed a0 80 gives 0xd800, a surrogate.
    return code >= least && code <= largestCodePoint && !isSurrogate ? length : 0;
}

// Writes the code point as UTF-8 and returns the place after it, so the caller must have room for
// up to four bytes. 0x20ac becomes e2 82 ac.
char* encode(std::uint32_t code, char* out)
{
    const auto put = [&out](std::uint32_t byte) { *out++ = static_cast<char>(byte); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xc0U | code >> 6U);
        put(0x80U | (code & 0x3fU));
    } else if (code < 0x10000) {
        put(0xe0U | code >> 12U);
        put(0x80U | (code >> 6U & 0x3fU));
        put(0x80U | (code & 0x3fU));
    } else {
        put(0xf0U | code >> 18U);
        put(0x80U | (code >> 12U & 0x3fU));
        put(0x80U | (code >> 6U & 0x3fU));
        put(0x80U | (code & 0x3fU));
    }
    return out;
}

// Reads forward over a buffer that it also writes to: within a string, the writing place never
// passes at_. After a false the values are only partly filled in, and the caller must discard
// them.
class Parser {
public:
    Parser(std::string& text, std::vector<Value>& values)
        : at_(text.data()), end_(text.data() + text.size()), values_(values)
    {
    }

    bool parseAll()
    {
        if (!value({}, 0))
            return false;
        // White space may follow the root, but anything else, as in {} 1, leaves at_ short of the
        // end and fails.
        skipSpace();
        return at_ == end_;
    }

private:
    void skipSpace()
    {
        while (at_ != end_ && isSpace(*at_))
            ++at_;
    }

    bool take(char wanted)
    {
        skipSpace();
        if (at_ == end_ || *at_ != wanted)
            return false;
        ++at_;
        return true;
    }

    // Unlike take, this skips no white space, so the second half of a surrogate pair must follow
    // the first directly.
    bool takeWord(std::string_view word)
    {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool value(std::string_view key, int depth)
    {
        skipSpace();
        // The root has depth 0, so a value at depth 512 is still read and one at 513 is refused.
        if (at_ == end_ || depth > deepestValue)
            return false;
        // An index and not a reference, because reading the contents appends to values_ and may
        // move the whole array.
        const std::size_t index = values_.size();
        values_.emplace_back().key = key;
        bool isWhole = false;
        switch (*at_) {
        case '{':
            isWhole = dictionary(index, depth);
            break;
        case '[':
            isWhole = list(index, depth);
            break;
        case '"':
            values_[index].kind = Kind::text;
            // Reading a text or a number appends no values, so a reference into the array holds
            // for the length of the call.
            isWhole = string(values_[index].text);
            break;
        case 't':
            values_[index].kind = Kind::flag;
            values_[index].flag = true;
            isWhole = takeWord("true");
            break;
        case 'f':
            values_[index].kind = Kind::flag;
            isWhole = takeWord("false");
            break;
        case 'n':
            isWhole = takeWord("null");
            break;
        default:
            isWhole = number(values_[index]);
        }
        // In [1,[2,3]] the root gets a span of 5 and the inner list one of 3, so next() on the
        // inner list steps over its two numbers.
        values_[index].span = static_cast<std::uint32_t>(values_.size() - index);
        return isWhole;
    }

    bool list(std::size_t index, int depth)
    {
        ++at_;
        values_[index].kind = Kind::list;
        if (take(']'))
            return true;
        std::uint32_t count = 0;
        do {
            // A value must follow each comma, so [1,] fails here at the bracket.
            if (!value({}, depth + 1))
                return false;
            ++count;
        } while (take(','));
        values_[index].count = count;
        return take(']');
    }

    bool dictionary(std::size_t index, int depth)
    {
        ++at_;
        values_[index].kind = Kind::dictionary;
        if (take('}'))
            return true;
        std::uint32_t count = 0;
        do {
            skipSpace();
            std::string_view key;
            // The key is already unescaped when value stores the view of it, and later strings are
            // decoded further on in the buffer, so it stays intact. Repeated keys are all kept and
            // counted.
            if (at_ == end_ || *at_ != '"' || !string(key) || !take(':') || !value(key, depth + 1))
                return false;
            ++count;
        } while (take(','));
        values_[index].count = count;
        return take('}');
    }

    /// Reads the text whose opening quote is at hand, undoing its escapes in place: none is shorter than what it
    /// stands for.
    bool string(std::string_view& text)
    {
        char* const begin = ++at_;
        char* out = begin;
        while (at_ != end_) {
            const auto next = static_cast<unsigned char>(*at_);
            if (next == '"') {
                // Where an escape of two bytes stands between two letters, four bytes are read and
                // three written; the view has length 3 and leaves the spare byte out.
                text = {begin, static_cast<std::size_t>(out - begin)};
                ++at_;
                return true;
            }
            // JSON wants control characters escaped, so a raw tab or line break inside a string
            // fails.
            if (next < 0x20)
                return false;
            if (next == '\\') {
                if (!escape(out))
                    return false;
                continue;
            }
            const std::ptrdiff_t length = next < 0x80 ? 1 : sequenceLength(at_, end_);
            if (length == 0)
                return false;
            // Source and target can overlap once an escape has been shortened, which memmove
            // allows and memcpy does not.
            std::memmove(out, at_, length);
            out += length;
            at_ += length;
        }
        return false;
    }

    // Starts with at_ on the backslash and, on success, leaves it after the whole escape, with out
    // past the bytes written.
    bool escape(char*& out)
    {
        ++at_;
        if (at_ == end_)
            return false;
        const char kind = *at_++;
        switch (kind) {
        case '"':
        case '\\':
        case '/':
            *out++ = kind;
            return true;
        case 'b':
            *out++ = '\b';
            return true;
        case 'f':
            *out++ = '\f';
            return true;
        case 'n':
            *out++ = '\n';
            return true;
        case 'r':
            *out++ = '\r';
            return true;
        case 't':
            *out++ = '\t';
            return true;
        case 'u':
            return codePoint(out);
        default:
            return false;
        }
    }

    bool hex(std::uint32_t& code)
    {
        if (end_ - at_ < 4)
            return false;
        code = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const int value = hexDigit(*at_++);
            if (value < 0)
                return false;
            code = code * 16 + static_cast<std::uint32_t>(value);
        }
        return true;
    }

    bool codePoint(char*& out)
    {
        std::uint32_t code = 0;
        if (!hex(code))
            return false;
        // A character above 0xffff comes as two escapes: d83d and de00 give 0x10000 + (0x3d << 10)
        // + 0x200 = 0x1f600. A first half without its second fails, and so does a second half
        // alone.
        if (code >= firstSurrogate && code < firstLowSurrogate) {
            std::uint32_t low = 0;
            if (!takeWord("\\u") || !hex(low) || low < firstLowSurrogate || low > lastSurrogate)
                return false;
            code = 0x10000 + ((code - firstSurrogate) << 10U) + (low - firstLowSurrogate);
        } else if (code >= firstLowSurrogate && code <= lastSurrogate) {
            return false;
        }
        out = encode(code, out);
        return true;
    }

    bool digits()
    {
        const char* begin = at_;
        while (at_ != end_ && isDigit(*at_))
            ++at_;
        return at_ != begin;
    }

    // Walks the JSON grammar before converting, since strtod_l alone would also accept spellings
    // such as inf or hexadecimal.
    bool number(Value& value)
    {
        const char* begin = at_;
        if (*at_ == '-')
            ++at_;
        if (at_ == end_ || !isDigit(*at_))
            return false;
        // Nothing more is taken after a leading 0, so 012 stops before the 1 and fails where a
        // comma, a bracket or the end is due.
        if (*at_ == '0')
            ++at_;
        else
            digits();
        // The comma operator steps over the point before digits looks for at least one digit, so
        // 1. is refused.
        if (at_ != end_ && *at_ == '.' && !(++at_, digits()))
            return false;
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-'))
                ++at_;
            if (!digits())
                return false;
        }
        value.kind = Kind::number;
        return readNumber(begin, at_, value.number);
    }

    char* at_;
    char* end_;
    std::vector<Value>& values_;
};

} // namespace

std::optional<Document> Document::parse(std::string text)
{
    // About the number of values in a file written without white space.
    constexpr std::size_t bytesPerValue = 6;
    Document document;
    document.text_ = std::make_unique<std::string>(std::move(text));
    // A text of 600 bytes reserves room for 101 values; a denser one still works, at the cost of
    // the array growing.
    document.values_.reserve(document.text_->size() / bytesPerValue + 1);
    if (!Parser(*document.text_, document.values_).parseAll())
        return std::nullopt;
    return document;
}

} // namespace lantern
