/*
 * The constructor splits the whole text into rows once, and getDatas then looks cells up by header
 * name. The helpers share one view of the text and cut off its front what they have read, so each
 * starts where the last one stopped.
 */
#include "framework/CSVParse.h"

#include "engine/files/Files.h"

#include <algorithm>

namespace lantern {
namespace {

/// Spreadsheets put this at the head of the files they save.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Removes the prefix if the text begins with it.
bool skip(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

// The stops are single characters, and the one found stays in the text for the caller. Without
// any, the rest is taken.
std::string_view takeUntil(std::string_view& text, std::string_view stops)
{
    const auto taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string takeField(std::string_view& text)
{
    std::string field;
    if (skip(text, "\"")) {
        field = takeUntil(text, "\"");
        // A doubled quote stands for one quote and the field goes on: "a ""b"" c" gives a "b" c. A
        // quote that is never closed takes the rest of the text.
        while (skip(text, "\"\""))
            field.append("\"").append(takeUntil(text, "\""));
        skip(text, "\"");
    }
    // Takes a plain field whole. After a closing quote it adds what follows up to the comma, so
    // "a"b gives ab.
    return field.append(takeUntil(text, ",\r\n"));
}

std::vector<std::string> takeRow(std::string_view& text)
{
    std::vector<std::string> row{takeField(text)};
    while (skip(text, ","))
        row.push_back(takeField(text));
    return row;
}

} // namespace

CSVParse CSVParse::create(std::string_view file)
{
    return CSVParse(files().read(file).value_or(""));
}

CSVParse::CSVParse(std::string_view text)
{
    skip(text, byteOrderMark);
    while (!text.empty()) {
        // A CR LF pair is eaten in two passes and adds no row. takeRow stops at a row end or the
        // end of the text, so the loop moves on each time.
        if (!skip(text, "\r") && !skip(text, "\n"))
            rows_.push_back(takeRow(text));
    }
}

std::string CSVParse::getDatas(int row, std::string_view column) const
{
    if (row < 0 || row >= getRows())
        return {};
    const auto& header = rows_.front();
    const auto index = static_cast<std::size_t>(std::ranges::find(header, column) - header.begin());
    // An unknown column gives the header's size as index, which fails the test, as does a row
    // shorter than the header. Of two columns with the same name the first counts.
    return index < std::min(header.size(), rows_[row].size()) ? rows_[row][index] : std::string();
}

} // namespace lantern
