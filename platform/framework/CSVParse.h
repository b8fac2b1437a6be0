// A table of comma-separated values whose first row names the columns.
//
// Rows end with CR, CR LF or LF, and empty ones are skipped. A field in double quotes may hold commas, row ends and
// doubled quotes. Nothing is trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lantern {

class CSVParse {
public:
    /// A file that is missing logs one error and gives a table without rows.
    static CSVParse create(std::string_view file);
    explicit CSVParse(std::string_view text);

    /// The header counts: it is row 0.
    int getRows() const { return static_cast<int>(rows_.size()); }
    /// Empty if there is no such cell.
    std::string getDatas(int row, std::string_view column) const;

private:
    std::vector<std::vector<std::string>> rows_;
};

} // namespace lantern
