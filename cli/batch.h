#pragma once

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace vintrel {

// A batch the program cannot run at all (as opposed to a line that fails).
class BatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BatchCounts {
    std::uint64_t computed = 0;
    std::uint64_t failed = 0;
};

// Reads one design per line from `input` and writes each line to `output`
// with its turn count, or the error text in its place, appended as one more
// field. The five fields are separated by ",", ";" or a tab: the first of
// them on the first non-blank line decides, the decimal separator excepted.
// That line is a header, passed through with the column "N" added, when none
// of its fields is a number. Blank lines pass through unchanged. A bad line
// never stops the run.
BatchCounts RunBatch(std::FILE* input, std::FILE* output);

}  // namespace vintrel
