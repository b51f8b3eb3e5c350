#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vintrel {

// One option of vintrel-turns: what the parser accepts and the help shows.
struct Option {
    enum class Kind { Value, Batch, Locale, Help, Version };

    Kind kind;
    std::string_view longName;
    char shortName;  // '\0' for none
    // The name of a value option's argument, which is also its operand's name.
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

constexpr Option Flag(Option::Kind kind, std::string_view longName, std::string_view description)
{
    return {kind, longName, '\0', {}, description, 0};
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
    Flag(Option::Kind::Batch, "batch",
         "read one design per line from FILE, or standard input\n"
         "when FILE is absent or -, and write each line back\n"
         "with its turn count or its error appended"),
    Flag(Option::Kind::Locale, "locale", kLocaleDescription),
    Flag(Option::Kind::Help, "help", "display this help and exit"),
    Flag(Option::Kind::Version, "version", "output version information and exit"),
});

// A value option's default: its row's value text in the table as the form
// fills it, as the window's is.
std::string DefaultValue(const Option& option);

}  // namespace vintrel
