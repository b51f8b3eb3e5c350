// vintrel-turns: Vintrel's turn count from a terminal, for scripts and sweeps.
//
// The same chain as the window's calculate command, on the same core: five
// value texts (the form's defaults for those not given) go through
// TurnCountText (calc/turn_count), the function behind CalculateTurnCount, and
// the text row 6 would show is printed; a failure prints the error box's text
// (shell/error_text) instead. Batch mode (cli/batch) does that for every line
// of a stream.
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "calc/decimal_separator.h"
#include "cli/batch.h"
#include "cli/command_line.h"
#include "cli/help_text.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/output_buffer.h"
#include "cli/regional_separator.h"
#include "shell/turn_count_outcome.h"

namespace {

using namespace vintrel;

constexpr int kExitComputed = 0;
constexpr int kExitFailed = 1;
constexpr int kExitTrouble = 2;

void Write(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

void Complain(std::string_view message)
{
    Write(stderr, kProgramName);
    Write(stderr, ": ");
    Write(stderr, message);
    Write(stderr, "\n");
}

int RunSingleCommand(const CommandLine& commandLine)
{
    std::array<std::string, kInputCount> values;
    InputTexts texts;
    for (const Option& option : kOptions) {
        if (option.kind == Option::Kind::Value) {
            values[option.input] = commandLine.values[option.input].value_or(DefaultValue(option));
            texts[option.input] = values[option.input];
        }
    }
    const TurnCountOutcome result = CalculateTurnCountOutcome(texts);
    if (!result.computed) {
        Complain(result.error);
        return kExitFailed;
    }
    Write(stdout, result.Text());
    Write(stdout, "\n");
    return kExitComputed;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// "-" is standard input; a failure names the file with the system's reason.
BatchSummary RunBatchOn(const std::string& path, char fieldSeparator)
{
    const bool standardInput = path == "-";
    const std::string name = standardInput ? "standard input" : "'" + path + "'";
    std::unique_ptr<std::FILE, FileCloser> file;
    if (!standardInput) {
        file.reset(std::fopen(path.c_str(), "rb"));
        if (!file) {
            throw BatchError("cannot open " + name + ": " + std::strerror(errno));
        }
    }
    try {
        return RunBatch(standardInput ? stdin : file.get(), stdout, fieldSeparator);
    } catch (const ReadError& error) {
        throw BatchError("cannot read " + name + ": " + error.what());
    }
}

int RunBatchCommand(const CommandLine& commandLine)
{
    const BatchSummary summary = RunBatchOn(commandLine.batchFile, commandLine.fieldSeparator);
    if (summary.failed == 0) {
        return kExitComputed;
    }
    // The failures come after the lines they name, also where both streams
    // share a terminal.
    std::fflush(stdout);
    for (const std::string& failure : summary.namedFailures) {
        Complain(failure);
    }
    const std::uint64_t records = summary.computed + summary.failed;
    Complain(std::to_string(summary.failed) + " of " + std::to_string(records) + (records == 1 ? " line" : " lines") +
             " failed");
    return kExitFailed;
}

int Run(int argc, char** argv)
{
    const CommandLine commandLine = ParseCommandLine(argc, argv);
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        Write(stdout, HelpText());
        return kExitComputed;
    case CommandLine::Action::Version:
        Write(stdout, VersionText());
        return kExitComputed;
    case CommandLine::Action::Single:
    case CommandLine::Action::Batch:
        break;
    }
    if (commandLine.regionalSeparator) {
        DecimalSeparator = RegionalDecimalSeparator();
    }
    return commandLine.action == CommandLine::Action::Batch ? RunBatchCommand(commandLine)
                                                            : RunSingleCommand(commandLine);
}

// Lines are read and written byte for byte, their line ends as they came, on
// every platform: Windows' text mode would turn each "\n" into "\r\n".
void UseBinaryStreams()
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    UseBinaryStreams();
    int exitCode = kExitTrouble;
    try {
        exitCode = Run(argc, argv);
    } catch (const UsageError& error) {
        Complain(error.what());
        Write(stderr, UsageText());
        return kExitTrouble;
    } catch (const WriteError& error) {
        Complain(std::string("write error: ") + error.what());
        return kExitTrouble;
    } catch (const std::exception& error) {
        Complain(error.what());
    }
    // Output that never arrived is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain(std::string("write error: ") + std::strerror(errno));
        return kExitTrouble;
    }
    return exitCode;
}
