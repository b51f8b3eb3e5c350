// Any bytes as one CSV record: read whole, and read on line by line as a batch
// reads a record whose quoted field runs over lines, the same fields; in time
// linear in its length; and fields written as the batch writes them read back
// as the same fields.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv.h"
#include "fuzz_support.h"

using namespace vintrel;

namespace {

// Far above what a reading in one pass needs for the longest text below, even
// on a busy machine; far below what reading each line's record again takes.
constexpr auto kTimeLimit = std::chrono::seconds(1);
constexpr std::size_t kLongText = std::size_t{1} << 16;

std::vector<std::string> FieldsOf(const CsvScanner& scanner)
{
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < scanner.FieldCount(); ++i) {
        fields.emplace_back(scanner.Field(i));
    }
    return fields;
}

std::string Shown(const std::vector<std::string>& fields)
{
    std::string shown;
    for (const std::string& field : fields) {
        shown += "[" + field + "]";
    }
    return shown;
}

std::vector<std::string> ReadWhole(std::string_view text, char delimiter)
{
    CsvScanner scanner(delimiter);
    scanner.Start();
    scanner.ReadOn(text);
    return FieldsOf(scanner);
}

// Reads on at each line end, where a reader that went back to the record's
// start each time would take quadratic time. The first few stops are checked
// against the text up to there read whole.
void ReadInParts(CsvScanner& scanner, std::string_view text, std::size_t checkedStops)
{
    const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
    scanner.Start();
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1)) {
        scanner.ReadOn(text.substr(0, end));
        if (std::chrono::steady_clock::now() >= deadline) {
            fuzzing::Require(false, "reading on takes too long", std::to_string(end) + " bytes read",
                             "of " + std::to_string(text.size()));
        }
        if (checkedStops > 0) {
            --checkedStops;
            const std::string parts = Shown(FieldsOf(scanner));
            const std::string whole = Shown(ReadWhole(text.substr(0, end), scanner.Delimiter()));
            fuzzing::Require(parts == whole, "read on, the fields differ", parts, whole);
        }
    }
    scanner.ReadOn(text);
}

void CheckReadInParts(std::string_view text, char delimiter)
{
    CsvScanner scanner(delimiter);
    ReadInParts(scanner, text, 8);
    const std::string parts = Shown(FieldsOf(scanner));
    const std::string whole = Shown(ReadWhole(text, delimiter));
    fuzzing::Require(parts == whole, "read on, the fields differ", parts, whole);
}

// The text over and over, long enough for quadratic time to show.
void CheckLinearTime(std::string_view text, char delimiter)
{
    if (text.empty()) {
        return;
    }
    std::string longText;
    while (longText.size() < kLongText) {
        longText += text;
    }
    CsvScanner scanner(delimiter);
    ReadInParts(scanner, longText, 0);
}

// The input's bytes cut at each NUL into fields, written as the batch writes
// its field, joined by the delimiter.
void CheckWrittenReadsBack(std::string_view text, char delimiter)
{
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == '\0') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            record += delimiter;
        }
        record += NeedsQuotes(fields[i], delimiter) ? Quoted(fields[i]) : fields[i];
    }
    const std::string read = Shown(ReadWhole(record, delimiter));
    fuzzing::Require(read == Shown(fields), "a written record reads back otherwise", read, Shown(fields));
}

}  // namespace

// The first byte picks the delimiter, and whether the slow check runs: for
// one input in 64, so that most runs stay quick.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const char delimiter = ",;\t"[data[0] % 3];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckReadInParts(text, delimiter);
    CheckWrittenReadsBack(text, delimiter);
    if ((data[0] & 0xFCU) == 0xFCU) {
        CheckLinearTime(text, delimiter);
    }
    return 0;
}
