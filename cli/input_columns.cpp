/*
 * Maps each input to the index of the field that holds it. The map starts as the first fields in
 * order, and TakeNames replaces it only as a whole, when a header names every input. Values
 * indexes the record without a check, so Found must have returned kInputCount for that record
 * first.
 */
#include "cli/input_columns.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "form/form_table.h"

namespace vintrel {
namespace {

// Latin and Cyrillic capitals in UTF-8 lowered, so that names compare
// ignoring case; every other byte stays.
std::string Lowered(std::string_view text)
{
    std::string lowered;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c >= 'A' && c <= 'Z') {
            // Letters in this range take two bytes, and lowering can change the first one too: D0
            // 90 (U+0410) becomes D0 B0, but D0 A0 (U+0420) becomes D1 80. Hence the code point is
            // computed and encoded anew, and the second byte skipped.
            lowered += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && next >= 0x80 && next <= 0xAF) {
            // U+0400 to U+042F: the lower case of Ѐ to Я is 0x50 or 0x20 on.
            const unsigned code = 0x400 + (next - 0x80) + (next < 0x90 ? 0x50U : 0x20U);
            lowered += static_cast<char>(0xC0 | (code >> 6));
            lowered += static_cast<char>(0x80 | (code & 0x3F));
            ++i;
        } else {
            lowered += text[i];
        }
    }
    return lowered;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::size_t> InputNamed(std::string_view cell)
{
    const std::string name = Lowered(Trimmed(cell));
    const ParameterTable form = form_table::Table();
    for (const Option& option : kOptions) {
        if (option.kind != Option::Kind::Value) {
            continue;
        }
        const std::string key = form.Cells(ParameterTable::kKeyColumn, RowOfInput(option.input));
        // Both sides are lowered, so a cell " Ae " matches the argument "AE".
        if (name == Lowered(option.argument) || name == Lowered(option.longName) || name == Lowered(key)) {
            return option.input;
        }
    }
    return std::nullopt;
}

}  // namespace

InputColumns::InputColumns()
{
    for (std::size_t input = 0; input < kInputCount; ++input) {
        fields_[input] = input;
    }
}

bool InputColumns::TakeNames(const CsvScanner& header)
{
    constexpr std::size_t kUnnamed = static_cast<std::size_t>(-1);
    std::array<std::size_t, kInputCount> named;
    named.fill(kUnnamed);
    // Runs from the last field to the first so that the leftmost of two equal names is stored last
    // and wins: in "F,AE,BS,U,D,F" the first input gets 5, then 0. The test comes before the
    // decrement, so a header without fields skips the loop.
    for (std::size_t field = header.FieldCount(); field-- > 0;) {
        if (const std::optional<std::size_t> input = InputNamed(header.Field(field))) {
            named[*input] = field;
        }
    }
    // One missing name rejects the header and leaves the columns as they were.
    if (std::find(named.begin(), named.end(), kUnnamed) != named.end()) {
        return false;
    }
    fields_ = named;
    return true;
}

std::size_t InputColumns::Found(const CsvScanner& record) const
{
    // With the columns 0 to 4, a record of three fields gives 3.
    const std::size_t count = record.FieldCount();
    return static_cast<std::size_t>(
        std::count_if(fields_.begin(), fields_.end(), [&](std::size_t field) { return field < count; }));
}

InputTexts InputColumns::Values(const CsvScanner& record) const
{
    InputTexts texts;
    for (std::size_t input = 0; input < kInputCount; ++input) {
        texts[input] = record.Field(fields_[input]);
    }
    return texts;
}

}  // namespace vintrel
