/*
 * Builds the usage, help and version texts, taking option names, arguments and descriptions from
 * kOptions. The helpers turn table entries into pieces of text, and UsageText and HelpText join
 * those around the program's name, so an option added to the table appears in the list by itself.
 * The synopses pick their options by kind, and the paragraphs after the list are fixed text, so
 * neither follows the table that way. Defaults come through DefaultValue, which reads the form's
 * table.
 */
#include "cli/help_text.h"

#include <algorithm>

#include "cli/options.h"

namespace vintrel {
namespace {

// The option's spelling as the help lists it, from its indent on.
std::string Spelling(const Option& option)
{
    // Both branches are six characters wide, so the "--" of every option starts in the same
    // column, with or without a short name: "  -h, --help" stands over "      --version".
    std::string text = option.shortName != '\0' ? std::string("  -") + option.shortName + ", " : "      ";
    text += "--";
    text += option.longName;
    if (!option.argument.empty()) {
        text += '=';
        text += option.argument;
    }
    return text;
}

// The search result is used without a check for the end, so `kind` must occur in kOptions. For
// Kind::Value, which several entries share, the first entry would be the answer.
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
            // The short name goes in unchecked, so every value option needs one; a '\0' would end
            // up in the text.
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
        // Two blanks at least part the longest spelling from its description. "  -f,
        // --frequency=F" has 19 characters, so the descriptions start after 21. As no spelling
        // exceeds column - 2, the unsigned subtraction below cannot wrap.
        column = std::max(column, Spelling(option).size() + 2);
    }
    std::string text;
    for (const Option& option : kOptions) {
        std::string description(option.description);
        if (option.kind == Option::Kind::Value) {
            // Appended before the line breaks are handled, so the default follows the last line of
            // a description that has several.
            description += " (default " + DefaultValue(option) + ")";
        }
        const std::string spelling = Spelling(option);
        text += spelling + std::string(column - spelling.size(), ' ');
        // Copied character by character so that each '\n' is followed by blanks up to the column;
        // otherwise continuation lines would start at the left margin.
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

// "--batch [-s C] [FILE]": batch mode as the synopses give it.
std::string BatchArguments()
{
    const auto separator = std::find_if(kOptions.begin(), kOptions.end(),
                                        [](const Option& o) { return o.kind == Option::Kind::Separator; });
    // LongOption returns a std::string, which makes each + that follows a concatenation, also the
    // one with the char shortName.
    return LongOption(Option::Kind::Batch) + " [-" + separator->shortName + " " + std::string(separator->argument) +
           "] [FILE]";
}

}  // namespace

std::string UsageText()
{
    const std::string program(kProgramName);
    // Gives "Usage: vintrel-turns [--locale] [F AE BS U D | -f F -a AE -b BS -u U -d D | --batch
    // [-s C] [FILE]]" and a second line that points to --help.
    return "Usage: " + program + " [" + LongOption(Option::Kind::Locale) + "] [" + ValueArguments(false) + " | " +
           ValueArguments(true) + " | " + BatchArguments() + "]\n" + "Try '" + program + " " +
           LongOption(Option::Kind::Help) + "' for more information.\n";
}

// The paragraphs after the options are those of the manual page and of
// docs/command-line.md, word for word: the test cli_manual_page holds them
// to it.
std::string HelpText()
{
    const std::string command = std::string(kProgramName) + " [" + LongOption(Option::Kind::Locale) + "] ";
    // "Usage: " and "  or:  " are both seven characters wide, which lines the three synopses up.
    return "Usage: " + command + ValueArguments(false) + "\n" + "  or:  " + command + "[OPTION]...\n" +
           "  or:  " + command + BatchArguments() + "\n" +
           "Print the number of primary turns N = (D*U)/((f*Ae)*Bs) of a gate-drive\n"
           "transformer, to 15 significant digits, exactly as Vintrel's window shows it.\n"
           "\n" +
           OptionList() +
           "\n"
           "An argument that starts with '-' and a digit, '.' or ',' is a value, not an\n"
           "option; after '--' every argument is a value.\n"
           "\n"
           "In batch mode the input is CSV, one design per record, as spreadsheets save\n"
           "it. The fields are separated by ',', ';' or a tab: the one that splits the\n"
           "first records into the same number of fields, at least five, or the one\n"
           "--separator gives; it cannot be the decimal separator. A field may be quoted\n"
           "with '\"', and may then hold the separator and line breaks; a quote inside it\n"
           "is written '\"\"'. When the first record names the columns f, Ae, Bs, U and D\n"
           "(or frequency, area, flux, voltage and duty, or the keys of the window's\n"
           "rows), ignoring case and blanks around them, the values are taken from those\n"
           "columns wherever they stand; otherwise they are the first five fields, and a\n"
           "first record without a number among them is a header. The header gains the\n"
           "field N; every other record is written back as it was read, every field\n"
           "kept, with its turn count or its error appended. A record of blanks and\n"
           "separators only passes unchanged. Each record keeps its line end, and a\n"
           "byte-order mark is kept. Standard error names the line of each of the first\n"
           "ten records that failed, and how many failed.\n"
           "\n"
           "Exit status: 0 when every turn count was computed, 1 when a value is not a\n"
           "number or the arithmetic failed (in batch mode: when any record failed), 2\n"
           "for a usage mistake, an input that cannot be read, output that cannot be\n"
           "written, a locale that is not installed, or a field separator that is the\n"
           "decimal separator.\n";
}

// The macros must expand to string literals: the compiler joins them with their neighbours into
// one literal, which lives as long as the program, so the returned view stays valid.
std::string_view VersionText()
{
    // The copyright line comes from LICENSE, through the build.
    return "vintrel-turns (Vintrel) " VINTREL_VERSION "\n" VINTREL_COPYRIGHT "\n"
           "License MIT: <https://opensource.org/licenses/MIT>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace vintrel
