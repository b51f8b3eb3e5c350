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
    // "line 3: " and the error text, cut in its middle when long, for the
    // first kNamedFailureLimit failures.
    std::vector<std::string> namedFailures;
};

// Reads one design per CSV record from `input` and writes each record to
// `output` as it was read, its line end included, with one more field: its
// turn count, or the error text in its place, quoted where it needs to be.
// `fieldSeparator` is the one given, or '\0' to choose it from the first
// records (cli/field_separator.h). The first record that is not blank is a
// header, written with the column "N" added, when it names the five columns
// (cli/input_columns.h) or none of its first five fields is a number. Blank
// records pass through unchanged. A byte-order mark is read past and written
// again. A bad record never stops the run; a failure to read throws
// ReadError, one to write WriteError.
BatchSummary RunBatch(std::FILE* input, std::FILE* output, char fieldSeparator);

}  // namespace vintrel
