/*
 * Checks the JSON reader at two levels: the flat row of values that Document::parse makes, and the
 * Field that looks values up by key and words the faults. In the row a value is followed by
 * everything it holds, so first() and next() walk it without a tree of pointers. Text that is not
 * one whole value yields no document at all, whereas a value of the wrong kind is only noticed
 * when a Field is asked for it.
 */
#include "engine/animation/Document.h"

#include "engine/animation/Field.h"

#include <gmock/gmock.h>

namespace lantern {
namespace {

using Kind = Document::Kind;

TEST(DocumentTest, ValuesFollowWhatHoldsThemInOrder)
{
    const std::optional<Document> document = Document::parse(
        " {\"parts\" : [ {\"name\": \"a\\\"b\\\\c\\/\\n\\u00e9\\ud83c\\udf5c\"}, [], -0.5, 12, 1E3, 0 ],\n"
        "\t\"on\": true, \"off\": false, \"none\": null, \"caf\xc3\xa9\": \"\xe6\xb0\xb4\"}\r\n");
    ASSERT_TRUE(document);
    const Document::Value& root = document->root();
    EXPECT_EQ(root.kind, Kind::dictionary);
    // Counts the direct members only; the six values in the list and what they hold are not
    // included.
    EXPECT_EQ(root.count, 5U);

    const Document::Value* parts = root.first();
    EXPECT_EQ(parts->key, "parts");
    ASSERT_EQ(parts->kind, Kind::list);
    ASSERT_EQ(parts->count, 6U);
    const Document::Value* part = parts->first();
    EXPECT_EQ(part->first()->key, "name");
    EXPECT_EQ(part->first()->text, "a\"b\\c/\n\xc3\xa9\xf0\x9f\x8d\x9c");
    const Document::Value* empty = part->next();
    EXPECT_EQ(empty->kind, Kind::list);
    EXPECT_EQ(empty->count, 0U);
    std::vector<double> numbers;
    // The list has no end mark of its own: the next() of its last value is the value after the
    // list, here the member "on".
    for (const Document::Value* number = empty->next(); number != parts->next(); number = number->next()) {
        EXPECT_EQ(number->kind, Kind::number);
        numbers.push_back(number->number);
    }
    EXPECT_THAT(numbers, testing::ElementsAre(-0.5, 12, 1000, 0));

    const Document::Value* on = parts->next();
    EXPECT_TRUE(on->kind == Kind::flag && on->flag);
    const Document::Value* off = on->next();
    EXPECT_TRUE(off->kind == Kind::flag && !off->flag);
    const Document::Value* none = off->next();
    EXPECT_EQ(none->kind, Kind::null);
    EXPECT_EQ(none->next()->key, "caf\xc3\xa9");
    EXPECT_EQ(none->next()->text, "\xe6\xb0\xb4");
    // The span covers a value and all it holds, so for the root it leads one past the last value.
    // That address may be compared but not read.
    EXPECT_EQ(none->next()->next(), &root + root.span);
}

TEST(DocumentTest, AnythingButOneWholeValueInUtf8IsNotADocument)
{
    // Broken structure; numbers, words and escapes that JSON does not have; bytes that are not UTF-8 (a stray, an
    // overlong, a cut and a surrogate sequence); nesting too deep for the stack.
    const std::vector<std::string> damaged{"",
                                           " ",
                                           "{",
                                           "[1,]",
                                           "[1 2]",
                                           R"({"a": 1,})",
                                           R"({"a" 1})",
                                           R"({a: 1})",
                                           "[1] 2",
                                           "01",
                                           "1.",
                                           ".5",
                                           "+1",
                                           "-",
                                           "1e",
                                           "1e400",
                                           "NaN",
                                           "tru",
                                           "nul",
                                           R"("open)",
                                           "\"a\x01\"",
                                           R"("\x")",
                                           R"("\u12")",
                                           R"("\udc00")",
                                           R"("\ud800")",
                                           R"("\ud800\u0041")",
                                           "\"\xff\"",
                                           "\"\xc0\xaf\"",
                                           "\"\xe6\xb0\"",
                                           "\"\xed\xa0\x80\"",
                                           std::string(1000, '[') + std::string(1000, ']')};
    // 1e400 is well formed but exceeds a double, and the thousand brackets all match, so only
    // their depth can rule them out.
    for (const std::string& text : damaged)
        EXPECT_FALSE(Document::parse(text)) << text;
}

TEST(DocumentTest, AKeyGivenTwiceHoldsItsLastValueAndMembersComeInOrderOfTheirKeys)
{
    // The first "b" must vanish altogether: its value 1 is not found, and members() names the key
    // once.
    const std::optional<Document> document = Document::parse(R"({"b": 1, "a": [[2]], "b": 3})");
    std::string fault;
    const Field root(document, fault);
    EXPECT_EQ(root["b"].number(), 3);
    std::vector<std::string> names;
    for (const Field& member : root.members())
        names.push_back(member.name());
    EXPECT_THAT(names, testing::ElementsAre("a", "b"));
    EXPECT_TRUE(fault.empty());

    // The innermost value is the number 2. Asking it for a text does not throw but writes to
    // fault, which must therefore outlive the Field. The path reads from the inside out, and
    // values in lists, having no key, are called "a value".
    root["a"][0][0].text();
    EXPECT_EQ(fault, "a value in a value in a is not a text");
}

} // namespace
} // namespace lantern
