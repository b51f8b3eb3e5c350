/*
 * Keeps a two-column table as "key=value" lines under a title row and cuts the cells out of a line
 * at each read. SetStrings admits only lines with an '=', and SetCells replaces just what follows
 * the first one, so the split point is never lost. Writers store first and then call OnChange, if
 * set, with the row, so a handler reads the new content.
 */
#include "calc/parameter_table.h"

#include <stdexcept>
#include <utility>

namespace vintrel {
namespace {

const ParameterTable::Captions kDefaultTitleCaptions = {"Параметр", "Значение"};

// The constructor copies these without the check in SetStrings, so each line must contain an '='.
const ParameterTable::Lines kDefaultStrings = {
    "Рабочая частота, кГц=100",
    "Сечение магнитопровода (Ae), мм^2=51",
    "Амплитуда индукции магнитного поля (Bs), мТл=300",
    "Напряжение питания, В=12",
    "К. заполнения=0.5",
    "Количество витков=предстоит посчитать",
};

}  // namespace

ParameterTable::ParameterTable() : titleCaptions_(kDefaultTitleCaptions), strings_(kDefaultStrings) {}

void ParameterTable::SetTitleCaptions(Captions titleCaptions)
{
    titleCaptions_ = std::move(titleCaptions);
    if (OnChange) {
        OnChange(kTitleRow);
    }
}

void ParameterTable::SetStrings(Lines strings)
{
    // Every line is checked before any is stored, so a rejected set leaves the table unchanged.
    for (const std::string& line : strings) {
        if (line.find('=') == std::string::npos) {
            throw std::invalid_argument("parameter table line without '=': " + line);
        }
    }
    strings_ = std::move(strings);
    for (int row = kFirstDataRow; row < kRowCount && OnChange; ++row) {
        OnChange(row);
    }
}

// The first '=' splits: in "a=b=c" the value starts at 2 and is "b=c".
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
    std::string& line = strings_[LineIndex(row)];
    line.replace(ValueStart(line), std::string::npos, value);
    if (OnChange) {
        OnChange(row);
    }
}

}  // namespace vintrel
