/*
 * Streams designs through the calculation one line at a time: RunBatch pulls views from LineReader
 * and hands each to one Batch, which echoes the line and appends the result through OutputBuffer.
 * The first non-blank line fixes the field separator that the later lines share, and may itself be
 * passed through as a header. Failed calculations are counted and written in the place of results,
 * while a separator conflict throws BatchError and ends the run.
 */
#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/exceptions.h"
#include "calc/str_to_float.h"
#include "cli/command_line.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "shell/error_text.h"
#include "shell/turn_count_outcome.h"

namespace vintrel {
namespace {

constexpr std::string_view kFieldSeparators = ",;\t";
constexpr std::string_view kTurnCountColumn = "N";

bool IsBlank(std::string_view line)
{
    // An empty line counts as blank too, because all_of is true for an empty range.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The separators the first line may use are those the decimal separator
// leaves free; finding only the decimal separator there is a conflict.
char ChooseFieldSeparator(std::string_view firstLine, char decimalSeparator)
{
    std::string candidates(kFieldSeparators);
    std::erase(candidates, decimalSeparator);
    // With ',' as the decimal separator, "1,5;2" gives ';' although the comma comes first.
    const std::size_t at = firstLine.find_first_of(candidates);
    if (at != std::string_view::npos) {
        return firstLine[at];
    }
    if (kFieldSeparators.find(decimalSeparator) != std::string_view::npos &&
        firstLine.find(decimalSeparator) != std::string_view::npos) {
        throw BatchError(std::string("'") + decimalSeparator +
                         "' is the decimal separator and cannot also separate the fields");
    }
    // A line with no separator at all still settles one: ',' normally, or ';' when ',' is the
    // decimal separator.
    return candidates.front();
}

bool IsNumber(std::string_view field)
{
    try {
        StrToFloat(field);
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

class Batch {
public:
    explicit Batch(std::FILE* output) : output_(output) {}

    void Take(std::string_view line)
    {
        if (IsBlank(line)) {
            WriteLine(line);
            return;
        }
        // '\0' means not chosen yet. ChooseFieldSeparator never returns it, so only the first
        // non-blank line can be tested as a header.
        if (fieldSeparator_ == '\0') {
            fieldSeparator_ = ChooseFieldSeparator(line, DecimalSeparator);
            if (IsHeader(line)) {
                WriteLineWithField(line, kTurnCountColumn);
                return;
            }
        }
        const TurnCountOutcome result = Calculate(line);
        if (result.computed) {
            ++counts_.computed;
        } else {
            ++counts_.failed;
        }
        WriteLineWithField(line, result.Text());
    }

    const BatchCounts& Counts() const { return counts_; }

private:
    // Splits the line into `fields_` and gives how many fields it has; those
    // beyond the fifth are counted, not kept. One pass over the characters:
    // the fields are short, so a library search per field costs more.
    std::size_t Split(std::string_view line)
    {
        std::size_t count = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == fieldSeparator_) {
                if (count < fields_.size()) {
                    fields_[count] = line.substr(start, i - start);
                }
                ++count;
                start = i + 1;
            }
        }
        // The last field has no separator behind it, so it is stored here. "1,2," splits into
        // three fields, the last one empty.
        if (count < fields_.size()) {
            fields_[count] = line.substr(start);
        }
        return count + 1;
    }

    bool IsHeader(std::string_view line)
    {
        const std::size_t count = Split(line);
        // A header's fields beyond the fifth are not looked at.
        for (std::size_t i = 0; i < std::min(count, fields_.size()); ++i) {
            if (IsNumber(fields_[i])) {
                return false;
            }
        }
        return true;
    }

    TurnCountOutcome Calculate(std::string_view line)
    {
        const std::size_t count = Split(line);
        // A trailing separator makes a sixth, empty field and fails the line. Passing this check
        // also means that Split has overwritten each entry of fields_, so none is left from an
        // earlier line.
        if (count != kInputValueCount) {
            return {false,
                    {},
                    ErrorBoxText(std::to_string(kInputValueCount) + " values expected, " + std::to_string(count) +
                                 " found")};
        }
        return CalculateTurnCountOutcome(fields_);
    }

    void WriteLine(std::string_view line)
    {
        output_.Append(line);
        output_.Append("\n");
    }

    void WriteLineWithField(std::string_view line, std::string_view field)
    {
        output_.Append(line);
        output_.Append({&fieldSeparator_, 1});
        output_.Append(field);
        output_.Append("\n");
    }

    OutputBuffer output_;
    char fieldSeparator_ = '\0';
    // Views into the line being taken, valid until LineReader::Next runs again; Split refills them
    // before they are read.
    InputTexts fields_;
    BatchCounts counts_;
};

}  // namespace

BatchCounts RunBatch(std::FILE* input, std::FILE* output)
{
    LineReader reader(input);
    Batch batch(output);
    std::string_view line;
    while (reader.Next(line)) {
        batch.Take(line);
    }
    // The counts are copied out before batch is destroyed, which is when its OutputBuffer writes
    // what it still holds.
    return batch.Counts();
}

}  // namespace vintrel
