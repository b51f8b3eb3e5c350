#include "cli/field_separator.h"

#include <string>
#include <string_view>
#include <tuple>

#include "calc/turn_count.h"
#include "cli/batch.h"
#include "cli/records.h"

namespace vintrel {
namespace {

constexpr std::string_view kFieldSeparators = ",;\t";
// Enough records to see a pattern, few enough to stay in the read buffer.
constexpr std::size_t kSampleRecords = 10;

// How well a separator splits the first non-blank records: whether the first
// has fields enough for a design, and if so how many of them have as many
// fields as the first; then how many that is.
using Fit = std::tuple<bool, std::size_t, std::size_t>;

Fit FitOf(LineReader& reader, char separator)
{
    CsvScanner scanner(separator);
    std::size_t first = 0;
    std::size_t agreeing = 0;
    InputLine line;
    reader.Hold();
    for (std::size_t seen = 0; seen < kSampleRecords && reader.Next(line);) {
        ReadRecord(reader, line, scanner);
        if (IsBlankRecord(scanner)) {
            continue;
        }
        first = seen++ == 0 ? scanner.FieldCount() : first;
        agreeing += scanner.FieldCount() == first ? 1 : 0;
    }
    reader.Rewind();
    const bool enough = first >= kInputCount;
    return {enough, enough ? agreeing : 0, first};
}

}  // namespace

void CheckFieldSeparator(char separator, char decimalSeparator)
{
    if (separator == decimalSeparator) {
        throw BatchError(std::string("'") + decimalSeparator +
                         "' is the decimal separator and cannot also separate the fields");
    }
}

char ChooseFieldSeparator(LineReader& reader, char decimalSeparator)
{
    char best = '\0';
    Fit bestFit{};
    for (const char candidate : kFieldSeparators) {
        if (candidate == decimalSeparator) {
            continue;
        }
        const Fit fit = FitOf(reader, candidate);
        if (best == '\0' || fit > bestFit) {
            best = candidate;
            bestFit = fit;
        }
    }
    // A decimal separator that splits the records better than every other
    // is a mistake, of the input or of --locale, that no choice mends.
    if (kFieldSeparators.find(decimalSeparator) != std::string_view::npos) {
        const Fit decimalFit = FitOf(reader, decimalSeparator);
        if (std::get<2>(decimalFit) > 1 && decimalFit > bestFit) {
            CheckFieldSeparator(decimalSeparator, decimalSeparator);
        }
    }
    return best;
}

}  // namespace vintrel
