#include "cli/help_text.h"

#include <algorithm>

#include "cli/options.h"

namespace vintrel {
namespace {

// The option's spelling as the help lists it, from its indent on.
std::string Spelling(const Option& option)
{
    std::string text = option.shortName != '\0' ? std::string("  -") + option.shortName + ", " : "      ";
    text += "--";
    text += option.longName;
    if (!option.argument.empty()) {
        text += '=';
        text += option.argument;
    }
    return text;
}

std::string LongOption(Option::Kind kind)
{
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [&](const Option& o) { return o.kind == kind; });
    return "--" + std::string(found->longName);
}

// "F AE BS U D" or "-f F -a AE ...": the value options as operands or by name.
std::string ValueArguments(bool named)
{
    std::string text;
    for (const Option& option : kOptions) {
        if (option.kind != Option::Kind::Value) {
            continue;
        }
        if (!text.empty()) {
            text += ' ';
        }
        if (named) {
            text += std::string("-") + option.shortName + ' ';
        }
        text += option.argument;
    }
    return text;
}

// Each option on its line, the descriptions in one column after the longest
// spelling; a value option's description ends with its default.
std::string OptionList()
{
    std::size_t column = 0;
    for (const Option& option : kOptions) {
        column = std::max(column, Spelling(option).size() + 2);
    }
    std::string text;
    for (const Option& option : kOptions) {
        std::string description(option.description);
        if (option.kind == Option::Kind::Value) {
            description += " (default " + DefaultValue(option) + ")";
        }
        const std::string spelling = Spelling(option);
        text += spelling + std::string(column - spelling.size(), ' ');
        for (const char c : description) {
            text += c;
            if (c == '\n') {
                text += std::string(column, ' ');
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace

std::string UsageText()
{
    const std::string program(kProgramName);
    return "Usage: " + program + " [" + LongOption(Option::Kind::Locale) + "] [" + ValueArguments(false) + " | " +
           ValueArguments(true) + " | " + LongOption(Option::Kind::Batch) + " [FILE]]\n" + "Try '" + program + " " +
           LongOption(Option::Kind::Help) + "' for more information.\n";
}

std::string HelpText()
{
    const std::string command = std::string(kProgramName) + " [" + LongOption(Option::Kind::Locale) + "] ";
    return "Usage: " + command + ValueArguments(false) + "\n" + "  or:  " + command + "[OPTION]...\n" +
           "  or:  " + command + LongOption(Option::Kind::Batch) + " [FILE]\n" +
           "Print the number of primary turns N = (D*U)/((f*Ae)*Bs) of a gate-drive\n"
           "transformer, to 15 significant digits, exactly as Vintrel's window shows it.\n"
           "\n" +
           OptionList() +
           "\n"
           "A value that starts with '-' and a digit is a value, not an option.\n"
           "In batch mode the input is CSV: the five fields are separated by commas,\n"
           "semicolons or tabs, the first of them on the first line deciding, and a\n"
           "field may be quoted with \", a quote inside written \"\". A first line of\n"
           "non-numbers is a header and gains the column N; blank lines pass unchanged.\n"
           "Each line keeps its line end; standard error names the lines that failed.\n"
           "\n"
           "Exit status: 0 when every turn count was computed, 1 when a value is not a\n"
           "number or the arithmetic failed (in batch mode: when any line failed), 2 for\n"
           "a usage mistake or a file that cannot be read.\n";
}

std::string_view VersionText()
{
    // The copyright line comes from LICENSE, through the build.
    return "vintrel-turns (Vintrel) " VINTREL_VERSION "\n" VINTREL_COPYRIGHT "\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace vintrel
