#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace vintrel {

// A batch the program cannot run at all (as opposed to a line that fails).
class BatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How many failed lines a batch names; the rest are only counted.
inline constexpr std::size_t kNamedFailureLimit = 10;

struct BatchSummary {
    std::uint64_t computed = 0;
    std::uint64_t failed = 0;
    // "line 3: " and the error text, for the first kNamedFailureLimit failures.
    std::vector<std::string> namedFailures;
};

// Reads one design per CSV record from `input` and writes each record to
// `output` with one more field: its turn count, or the error text in its place.
// The five fields are separated by ",", ";" or a tab: the first of them outside
// quotes on the first non-blank line decides, the decimal separator excepted.
// That line is a header, passed through with the column "N" added, when none
// of its fields is a number. Blank lines pass through unchanged. Each record
// is written as it was read, its line end included, and only the new field is
// quoted where it needs to be. A bad line never stops the run; a failure to
// read throws ReadError.
BatchSummary RunBatch(std::FILE* input, std::FILE* output);

}  // namespace vintrel
