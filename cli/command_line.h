#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "calc/turn_count.h"

namespace vintrel {

// What the command line asks for.
struct CommandLine {
    enum class Action { Single, Batch, Help, Version };

    Action action = Action::Single;
    // Read and write numbers with the decimal separator of the user's regional settings.
    bool regionalSeparator = false;
    // The value texts given, by input; one not given keeps its default.
    std::array<std::optional<std::string>, kInputCount> values;
    // Batch mode's input; empty or "-" is standard input.
    std::string batchFile;
    // Batch mode's field separator as given, or '\0' to choose it from the input.
    char fieldSeparator = '\0';
};

// A command line the program cannot follow; the message says why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Options may come in any order before or between the operands; "--" ends
// them. An argument that starts with "-" followed by a digit, "." or "," is a
// value (a negative number), never an option.
CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace vintrel
