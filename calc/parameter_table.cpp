/*
 * Keeps the table's data as whole "key=value" lines and splits them at the first "=" whenever a
 * cell is read or written. Both ways of loading lines check that each has its "=", and the later
 * lookups rely on that without testing again. A change is stored first and announced through
 * OnChange afterwards, so a handler that reads the table sees the new text.
 */
#include "calc/parameter_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vintrel {
namespace {

template <typename Texts, typename Views>
Texts Copied(const Views& views)
{
    Texts texts;
    std::copy(views.begin(), views.end(), texts.begin());
    return texts;
}

}  // namespace

ParameterTable::ParameterTable() { strings_.fill("="); }

ParameterTable::ParameterTable(const CaptionTexts& titleCaptions, const LineTexts& strings)
    : titleCaptions_(Copied<Captions>(titleCaptions)), strings_(Copied<Lines>(strings))
{
    CheckLines(strings_);
}

void ParameterTable::SetTitleCaptions(Captions titleCaptions)
{
    titleCaptions_ = std::move(titleCaptions);
    if (OnChange) {
        OnChange(kTitleRow);
    }
}

void ParameterTable::CheckLines(const Lines& strings)
{
    for (const std::string& line : strings) {
        if (line.find('=') == std::string::npos) {
            throw std::invalid_argument("parameter table line without '=': " + line);
        }
    }
}

void ParameterTable::SetStrings(Lines strings)
{
    // Checked before the move, so a bad line throws with the old lines still in place and no
    // notice sent.
    CheckLines(strings);
    strings_ = std::move(strings);
    for (int row = kFirstDataRow; row < kRowCount && OnChange; ++row) {
        OnChange(row);
    }
}

// In "a=b=c" the first "=" is at 1, so the value starts at 2 and reads "b=c". Without an "=", npos
// + 1 would wrap to 0.
std::size_t ParameterTable::ValueStart(const std::string& line) { return line.find('=') + 1; }

std::size_t ParameterTable::LineIndex(int row)
{
    if (row < kFirstDataRow || row >= kRowCount) {
        throw std::out_of_range("parameter table has no data row " + std::to_string(row));
    }
    return static_cast<std::size_t>(row - kFirstDataRow);
}

std::string ParameterTable::Cells(int column, int row) const
{
    if (column != kKeyColumn && column != kValueColumn) {
        throw std::out_of_range("parameter table has no column " + std::to_string(column));
    }
    if (row == kTitleRow) {
        return titleCaptions_[static_cast<std::size_t>(column)];
    }
    const std::string& line = strings_[LineIndex(row)];
    const std::size_t valueStart = ValueStart(line);
    return column == kKeyColumn ? line.substr(0, valueStart - 1) : line.substr(valueStart);
}

void ParameterTable::SetCells(int column, int row, std::string_view value)
{
    if (column != kValueColumn) {
        throw std::out_of_range("only value cells of the parameter table can be written");
    }
    // LineIndex also turns away the title row, whose captions are not in strings_.
    std::string& line = strings_[LineIndex(row)];
    line.replace(ValueStart(line), std::string::npos, value);
    if (OnChange) {
        OnChange(row);
    }
}

}  // namespace vintrel
