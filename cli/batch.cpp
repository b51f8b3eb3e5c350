#include "cli/batch.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/exceptions.h"
#include "calc/str_to_float.h"
#include "cli/csv.h"
#include "cli/line_reader.h"
#include "cli/output_buffer.h"
#include "shell/error_text.h"
#include "shell/turn_count_outcome.h"

namespace vintrel {
namespace {

constexpr std::string_view kFieldSeparators = ",;\t";
constexpr std::string_view kTurnCountColumn = "N";

bool IsBlankLine(std::string_view line) { return std::all_of(line.begin(), line.end(), IsBlank); }

// The separators the first line may use are those the decimal separator
// leaves free; finding only the decimal separator there is a conflict.
char ChooseFieldSeparator(std::string_view firstLine, char decimalSeparator)
{
    std::string candidates(kFieldSeparators);
    std::erase(candidates, decimalSeparator);
    const std::size_t at = QuoteTracker(candidates).FindDelimiter(firstLine);
    if (at != std::string_view::npos) {
        return firstLine[at];
    }
    if (kFieldSeparators.find(decimalSeparator) != std::string_view::npos &&
        QuoteTracker({&decimalSeparator, 1}).FindDelimiter(firstLine) != std::string_view::npos) {
        throw BatchError(std::string("'") + decimalSeparator +
                         "' is the decimal separator and cannot also separate the fields");
    }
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

TurnCountOutcome Failure(std::string_view message) { return {false, {}, ErrorBoxText(message)}; }

class Batch {
public:
    Batch(LineReader& reader, std::FILE* output) : reader_(reader), output_(output) {}

    void Take(InputLine& line)
    {
        if (IsBlankLine(line.text)) {
            WriteRecord(line);
            return;
        }
        const std::uint64_t lineNumber = reader_.LineNumber();
        const bool first = fieldSeparator_ == '\0';
        if (first) {
            fieldSeparator_ = ChooseFieldSeparator(line.text, DecimalSeparator);
        }
        const std::size_t count = SplitRecord(line);
        if (first && !fields_.QuoteOpen() && IsHeader(count)) {
            WriteRecord(line, kTurnCountColumn);
            return;
        }
        const TurnCountOutcome result = Calculate(count);
        Count(result, lineNumber);
        WriteRecord(line, result.Text());
    }

    const BatchSummary& Summary() const { return summary_; }

private:
    // Splits the record that starts with `line`, joining the lines that a
    // quoted field's line breaks run over. Most lines hold no quote, and so
    // end their record.
    std::size_t SplitRecord(InputLine& line)
    {
        if (line.text.find('"') != std::string_view::npos) {
            QuoteTracker tracker({&fieldSeparator_, 1});
            while (tracker.EndsInsideQuotes(line.text) && reader_.Extend(line)) {
            }
        }
        return fields_.Split(line.text, fieldSeparator_);
    }

    // A header's fields beyond the fifth are not looked at.
    bool IsHeader(std::size_t count) const
    {
        const InputTexts& values = fields_.Values();
        return std::none_of(values.begin(),
                            values.begin() + static_cast<std::ptrdiff_t>(std::min(count, values.size())), IsNumber);
    }

    TurnCountOutcome Calculate(std::size_t count) const
    {
        if (fields_.QuoteOpen()) {
            return Failure("A quoted field has no closing quote");
        }
        if (count != kInputCount) {
            return Failure(std::to_string(kInputCount) + " values expected, " + std::to_string(count) + " found");
        }
        return CalculateTurnCountOutcome(fields_.Values());
    }

    void Count(const TurnCountOutcome& result, std::uint64_t lineNumber)
    {
        if (result.computed) {
            ++summary_.computed;
            return;
        }
        ++summary_.failed;
        if (summary_.namedFailures.size() < kNamedFailureLimit) {
            summary_.namedFailures.push_back("line " + std::to_string(lineNumber) + ": " + result.error);
        }
    }

    // The record as read, then the new field if there is one, then the
    // record's line end; a last line without one gets the line end before it.
    void WriteRecord(const InputLine& line, std::optional<std::string_view> field = std::nullopt)
    {
        output_.Append(line.text);
        if (field) {
            // A quote left open at the end of the input is closed, so that
            // the new field stays a field of its own.
            if (fields_.QuoteOpen()) {
                output_.Append("\"");
            }
            output_.Append({&fieldSeparator_, 1});
            if (NeedsQuotes(*field, fieldSeparator_)) {
                output_.Append(Quoted(*field));
            } else {
                output_.Append(*field);
            }
        }
        if (!line.end.empty()) {
            lineEnd_ = line.end == "\r\n" ? "\r\n" : "\n";
        }
        output_.Append(line.end.empty() ? lineEnd_ : line.end);
    }

    LineReader& reader_;
    OutputBuffer output_;
    char fieldSeparator_ = '\0';
    CsvFields fields_;
    std::string_view lineEnd_ = "\n";
    BatchSummary summary_;
};

}  // namespace

BatchSummary RunBatch(std::FILE* input, std::FILE* output)
{
    LineReader reader(input);
    Batch batch(reader, output);
    InputLine line;
    while (reader.Next(line)) {
        batch.Take(line);
    }
    return batch.Summary();
}

}  // namespace vintrel
