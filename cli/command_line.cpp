/*
 * Turns the argument list into a CommandLine in one left-to-right pass, then checks it as a whole.
 * Parse sorts each argument into operand, long option or cluster of short options; options write
 * straight into the result, while operands are gathered until their number and the mode are known.
 * Help or version ends the pass at once and skips the closing checks. Conclude runs last because
 * options may follow operands, and it gives the operands their meaning: one batch file, or the
 * values by position. Bad input leaves as UsageError.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "cli/options.h"

namespace vintrel {
namespace {

// Yields null when no option matches, which both callers turn into a UsageError.
template <typename Matches>
const Option* FindOption(Matches matches)
{
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), matches);
    return found == kOptions.end() ? nullptr : &*found;
}

// "-5", "-.5" and "-,5" pass, the comma serving as a possible decimal separator. A lone "-" fails
// the size test and is accepted as an operand by Parse itself.
bool LooksLikeNegativeValue(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' || argument[1] == ',');
}

class Parser {
public:
    Parser(int argc, const char* const* argv) : arguments_(argv + 1, argv + argc) {}

    CommandLine Parse()
    {
        bool optionsEnded = false;
        for (next_ = 0; next_ < arguments_.size();) {
            // next_ moves on before the argument is handled, so TakeArgument finds the following
            // one there and the loop then skips whatever it took.
            const std::string_view argument = arguments_[next_++];
            // The order matters: the empty test guards argument[0], and optionsEnded comes first
            // so that a second "--" is an operand.
            if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-' ||
                LooksLikeNegativeValue(argument)) {
                operands_.emplace_back(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (argument.starts_with("--")) {
                // A true result returns without looking further: an unknown option after --help
                // goes unreported, while one before it throws.
                if (TakeLongOption(argument.substr(2))) {
                    return commandLine_;
                }
            } else if (TakeShortOptions(argument.substr(1))) {
                return commandLine_;
            }
        }
        Conclude();
        return commandLine_;
    }

private:
    // True when the option settles the command line at once (--help, --version).
    bool TakeLongOption(std::string_view option)
    {
        const std::size_t equals = option.find('=');
        // Without "=", equals is npos and substr gives the whole option.
        const std::string_view name = option.substr(0, equals);
        const bool hasArgument = equals != std::string_view::npos;
        const Option* const found = FindOption([&](const Option& o) { return o.longName == name; });
        if (found == nullptr) {
            throw UsageError("unrecognized option '--" + std::string(option) + "'");
        }
        // "--name=" passes on an empty argument; only a missing "=" takes the next one from the
        // command line.
        if (!found->argument.empty()) {
            TakeWithArgument(*found, hasArgument ? option.substr(equals + 1) : TakeArgument("--" + std::string(name)));
            return false;
        }
        RejectArgument(name, hasArgument);
        return TakeFlag(found->kind);
    }

    // A repeated option overwrites the earlier value, so the last one counts.
    void TakeWithArgument(const Option& option, std::string_view argument)
    {
        if (option.kind == Option::Kind::Value) {
            SetValue(option.input, argument);
        } else {
            SetSeparator(argument);
        }
    }

    bool TakeFlag(Option::Kind kind)
    {
        switch (kind) {
        case Option::Kind::Help:
            commandLine_.action = CommandLine::Action::Help;
            return true;
        case Option::Kind::Version:
            commandLine_.action = CommandLine::Action::Version;
            return true;
        case Option::Kind::Locale:
            commandLine_.regionalSeparator = true;
            return false;
        case Option::Kind::Batch:
            batch_ = true;
            return false;
        case Option::Kind::Value:
        case Option::Kind::Separator:
            break;
        }
        return false;
    }

    static void RejectArgument(std::string_view name, bool hasArgument)
    {
        if (hasArgument) {
            throw UsageError("option '--" + std::string(name) + "' doesn't allow an argument");
        }
    }

    // "-hx" is "-h -x"; an option that takes an argument takes the rest, or
    // the next argument. True when an option settles the command line.
    bool TakeShortOptions(std::string_view options)
    {
        // options[0] exists: Parse has already taken a lone "-" as an operand, and the recursion
        // below runs only when a character is left.
        const Option* const found = FindOption([&](const Option& o) { return o.shortName == options[0]; });
        if (found == nullptr) {
            throw UsageError(std::string("invalid option -- '") + options[0] + "'");
        }
        if (!found->argument.empty()) {
            TakeWithArgument(*found,
                             options.size() > 1 ? options.substr(1) : TakeArgument(std::string("-") + options[0]));
            return false;
        }
        // A settling flag short-circuits, so the letters after it are not even checked.
        return TakeFlag(found->kind) || (options.size() > 1 && TakeShortOptions(options.substr(1)));
    }

    // The argument after an option that needs one, whatever it looks like.
    std::string_view TakeArgument(const std::string& option)
    {
        // Even "--" or another option is consumed here as plain text.
        if (next_ == arguments_.size()) {
            throw UsageError("option '" + option + "' requires an argument");
        }
        return arguments_[next_++];
    }

    // One character that can stand between fields: not a quote, not a line break.
    void SetSeparator(std::string_view text)
    {
        // The size counts bytes, so a character of several UTF-8 bytes is refused, as is an empty
        // text. An argument string cannot contain a NUL, which keeps '\0' free to mean that no
        // separator was given.
        if (text.size() != 1 || text == "\"" || text == "\n" || text == "\r") {
            throw UsageError("the separator must be one character other than '\"' and a line break");
        }
        commandLine_.fieldSeparator = text[0];
    }

    void SetValue(std::size_t input, std::string_view text)
    {
        commandLine_.values[input] = std::string(text);
        // Remembered apart from the values so that Conclude can refuse mixing names with
        // positions, or either with batch mode's own input.
        namedValues_ = true;
    }

    void Conclude()
    {
        // Tested only now because --batch may come after --separator.
        if (commandLine_.fieldSeparator != '\0' && !batch_) {
            throw UsageError("--separator is for --batch");
        }
        if (batch_) {
            if (namedValues_) {
                throw UsageError("--batch reads every value from its input");
            }
            if (operands_.size() > 1) {
                throw UsageError("--batch reads one FILE at most");
            }
            commandLine_.action = CommandLine::Action::Batch;
            commandLine_.batchFile = operands_.empty() ? "-" : operands_.front();
            return;
        }
        // With no operands, the named values stand as they are and the action remains Single.
        if (operands_.empty()) {
            return;
        }
        if (namedValues_) {
            throw UsageError("give the values either by position or by name, not both");
        }
        if (operands_.size() != kInputCount) {
            throw UsageError(ValueCountMessage(operands_.size()));
        }
        // Operands fill the inputs in order, the first going to input 0.
        for (std::size_t input = 0; input < kInputCount; ++input) {
            commandLine_.values[input] = operands_[input];
        }
    }

    std::vector<std::string_view> arguments_;
    std::size_t next_ = 0;
    std::vector<std::string> operands_;
    bool batch_ = false;
    bool namedValues_ = false;
    CommandLine commandLine_;
};

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) { return Parser(argc, argv).Parse(); }

}  // namespace vintrel
