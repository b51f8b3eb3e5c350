#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vintrel {

// One option of vintrel-turns: what the parser accepts and the help shows.
struct Option {
    enum class Kind { Value, Batch, Separator, Locale, Help, Version };

    Kind kind;
    std::string_view longName;
    char shortName;  // '\0' for none
    // The name of the option's argument, if it takes one; a value option's is
    // also its operand's name and its column's.
    std::string_view argument;
    // The help's description; "\n" breaks it into lines.
    std::string_view description;
    // The input a value option gives (calc/turn_count.h).
    std::size_t input;
};

constexpr Option ValueOption(std::string_view longName, char shortName, std::string_view argument,
                             std::string_view description, std::size_t input)
{
    return {Option::Kind::Value, longName, shortName, argument, description, input};
}

constexpr Option Flag(Option::Kind kind, std::string_view longName, char shortName, std::string_view description,
                      std::string_view argument = {})
{
    return {kind, longName, shortName, argument, description, 0};
}

// Where --locale takes the separator from, in the platform's words.
#ifdef _WIN32
inline constexpr std::string_view kLocaleDescription = "read and write numbers with the decimal separator of\n"
                                                       "the regional settings instead of '.'";
#else
inline constexpr std::string_view kLocaleDescription = "read and write numbers with the decimal separator of\n"
                                                       "LC_NUMERIC instead of '.'";
#endif

// Every option, in the order of the help; the value options in the order of
// their inputs, which is also the order of the operands.
inline constexpr auto kOptions = std::to_array<Option>({
    ValueOption("frequency", 'f', "F", "operating frequency in kHz", 0),
    ValueOption("area", 'a', "AE", "core cross-section Ae in mm^2", 1),
    ValueOption("flux", 'b', "BS", "flux density amplitude Bs in mT", 2),
    ValueOption("voltage", 'u', "U", "supply voltage in V", 3),
    ValueOption("duty", 'd', "D", "duty factor", 4),
    Flag(Option::Kind::Batch, "batch", '\0',
         "read one design per record from CSV FILE, or standard\n"
         "input when FILE is absent or -, and write each record\n"
         "back with its turn count or its error appended"),
    Flag(Option::Kind::Separator, "separator", 's',
         "separate the batch's fields with the character C\n"
         "instead of choosing ',', ';' or a tab from the input",
         "C"),
    Flag(Option::Kind::Locale, "locale", '\0', kLocaleDescription),
    Flag(Option::Kind::Help, "help", 'h', "display this help and exit"),
    Flag(Option::Kind::Version, "version", '\0', "output version information and exit"),
});

// A value option's default: its row's value text in the table as the form
// fills it, as the window's is.
std::string DefaultValue(const Option& option);

// What a design that gives `found` of the five values is told, on the
// command line as in a batch.
std::string ValueCountMessage(std::size_t found);

}  // namespace vintrel
