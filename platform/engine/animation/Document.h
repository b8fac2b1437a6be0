// A JSON text read at once into one flat array of values, each followed by those inside it: a file of thousands of
// keys is a handful of allocations, and its texts are views into the file's own bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class Document {
public:
    enum class Kind : std::uint8_t { null, flag, number, text, list, dictionary };

    struct Value {
        Kind kind = Kind::null;
        bool flag = false;
        /// The values directly inside a list or dictionary.
        std::uint32_t count = 0;
        /// This value and all that it holds; the next value of the same list or dictionary lies this far on.
        std::uint32_t span = 1;
        double number = 0;
        /// What it stands under in its dictionary.
        std::string_view key;
        std::string_view text;

        /// The first value inside it, when it holds any.
        const Value* first() const { return this + 1; }
        const Value* next() const { return this + span; }
    };

    /// Nothing unless the whole text is one JSON value in UTF-8.
    static std::optional<Document> parse(std::string text);

    const Value& root() const { return values_.front(); }

private:
    Document() = default;

    /// Held apart, so that the views into it outlast moves of the document.
    std::unique_ptr<std::string> text_;
    std::vector<Value> values_;
};

} // namespace lantern
