#pragma once

#include <string_view>

namespace vintrel {

inline constexpr std::string_view kProgramName = "vintrel-turns";

// The one-line synopsis shown after a usage mistake.
std::string_view UsageText();

// What --help and --version print.
std::string_view HelpText();
std::string_view VersionText();

}  // namespace vintrel
