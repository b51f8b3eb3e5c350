#include "cli/batch.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/exceptions.h"
#include "calc/str_to_float.h"
#include "cli/field_separator.h"
#include "cli/input_columns.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/records.h"
#include "shell/error_text.h"
#include "shell/turn_count_outcome.h"

namespace vintrel {
namespace {

constexpr std::string_view kTurnCountColumn = "N";
// How much of a failure's text standard error shows, from its start and
// from its end: the whole of it stays in the output.
constexpr std::size_t kExcerptHead = 120;
constexpr std::size_t kExcerptTail = 60;

bool IsNumber(std::string_view field)
{
    try {
        StrToFloat(field);
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A long text cut in its middle, between UTF-8 characters.
std::string Excerpt(std::string_view text)
{
    if (text.size() <= kExcerptHead + kExcerptTail + 3) {
        return std::string(text);
    }
    std::size_t head = kExcerptHead;
    while (head > 0 && IsContinuationByte(text[head])) {
        --head;
    }
    std::size_t tail = text.size() - kExcerptTail;
    while (tail < text.size() && IsContinuationByte(text[tail])) {
        ++tail;
    }
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(tail));
}

TurnCountOutcome Failure(std::string_view message) { return {false, {}, ErrorBoxText(message)}; }

class Batch {
public:
    Batch(LineReader& reader, std::FILE* output, char fieldSeparator)
        : reader_(reader), output_(output), scanner_(fieldSeparator)
    {}

    void Take(InputLine& line)
    {
        const std::uint64_t lineNumber = reader_.LineNumber();
        ReadRecord(reader_, line, scanner_);
        if (IsBlankRecord(scanner_)) {
            WriteRecord(line);
            return;
        }
        const bool first = !seenRecord_;
        seenRecord_ = true;
        if (first && !scanner_.QuoteOpen() && IsHeader()) {
            WriteRecord(line, kTurnCountColumn);
            return;
        }
        const TurnCountOutcome result = Calculate();
        Count(result, lineNumber);
        WriteRecord(line, result.Text());
    }

    void Write(std::string_view text) { output_.Append(text); }
    // Throws WriteError.
    void Finish() { output_.Flush(); }

    const BatchSummary& Summary() const { return summary_; }

private:
    // A header names the five columns, or has no number among its first five
    // fields.
    bool IsHeader()
    {
        if (columns_.TakeNames(scanner_)) {
            return true;
        }
        for (std::size_t i = 0; i < std::min(scanner_.FieldCount(), kInputCount); ++i) {
            if (IsNumber(scanner_.Field(i))) {
                return false;
            }
        }
        return true;
    }

    TurnCountOutcome Calculate() const
    {
        if (scanner_.QuoteOpen()) {
            return Failure("A quoted field has no closing quote");
        }
        const std::size_t found = columns_.Found(scanner_);
        if (found != kInputCount) {
            return Failure(ValueCountMessage(found));
        }
        return CalculateTurnCountOutcome(columns_.Values(scanner_));
    }

    void Count(const TurnCountOutcome& result, std::uint64_t lineNumber)
    {
        if (result.computed) {
            ++summary_.computed;
            return;
        }
        ++summary_.failed;
        if (summary_.namedFailures.size() < kNamedFailureLimit) {
            summary_.namedFailures.push_back("line " + std::to_string(lineNumber) + ": " + Excerpt(result.error));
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
            if (scanner_.QuoteOpen()) {
                output_.Append("\"");
            }
            const char separator = scanner_.Delimiter();
            output_.Append({&separator, 1});
            if (NeedsQuotes(*field, separator)) {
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
    CsvScanner scanner_;
    InputColumns columns_;
    bool seenRecord_ = false;
    std::string_view lineEnd_ = "\n";
    BatchSummary summary_;
};

}  // namespace

BatchSummary RunBatch(std::FILE* input, std::FILE* output, char fieldSeparator)
{
    LineReader reader(input);
    const bool byteOrderMark = reader.TakeByteOrderMark();
    if (fieldSeparator == '\0') {
        fieldSeparator = ChooseFieldSeparator(reader, DecimalSeparator);
    } else {
        CheckFieldSeparator(fieldSeparator, DecimalSeparator);
    }
    Batch batch(reader, output, fieldSeparator);
    if (byteOrderMark) {
        batch.Write(kByteOrderMark);
    }
    InputLine line;
    while (reader.Next(line)) {
        batch.Take(line);
    }
    batch.Finish();
    return batch.Summary();
}

}  // namespace vintrel
