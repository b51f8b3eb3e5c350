#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vintrel {

// The system's only data: six "key=value" lines under two column captions. It
// is at once the calculation's input form and its output display; a view shows
// this one table and learns of every change through OnChange.
class ParameterTable {
public:
    static constexpr int kColumnCount = 2;
    static constexpr int kRowCount = 7;  // the title row and six data rows
    static constexpr int kKeyColumn = 0;
    static constexpr int kValueColumn = 1;
    static constexpr int kTitleRow = 0;
    static constexpr int kFirstDataRow = 1;
    static constexpr int kTurnCountRow = 6;

    using Lines = std::array<std::string, kRowCount - 1>;
    using Captions = std::array<std::string, kColumnCount>;
    using LineTexts = std::array<std::string_view, kRowCount - 1>;
    using CaptionTexts = std::array<std::string_view, kColumnCount>;

    // Two empty captions and six lines of an empty key and value, until a
    // form description fills them: the table's texts are the form's alone.
    ParameterTable();
    // The captions and lines a form description holds; each line needs an
    // "=" between its key and its value.
    ParameterTable(const CaptionTexts& titleCaptions, const LineTexts& strings);

    const Captions& TitleCaptions() const { return titleCaptions_; }
    const Lines& Strings() const { return strings_; }

    // Replace the captions or all six lines, as a form description loads them.
    // Each line needs an "=" between its key and its value.
    void SetTitleCaptions(Captions titleCaptions);
    void SetStrings(Lines strings);

    // Row 0 gives the column's caption; rows 1 to 6 the key (column 0) or the
    // value text (column 1): the line after its first "=".
    std::string Cells(int column, int row) const;

    // Replaces the value text of data row `row`, keeping its key. Only value
    // cells can be written; keys, captions and the set of rows never change.
    void SetCells(int column, int row, std::string_view value);

    // Called with the row after every change of a line; with row 0 when the
    // captions change.
    std::function<void(int row)> OnChange;

private:
    static void CheckLines(const Lines& strings);
    static std::size_t LineIndex(int row);
    static std::size_t ValueStart(const std::string& line);

    Captions titleCaptions_;
    Lines strings_;
};

}  // namespace vintrel
