#pragma once

#include <string>
#include <string_view>

namespace vintrel {

inline constexpr std::string_view kProgramName = "vintrel-turns";

// The synopsis shown after a usage mistake.
std::string UsageText();

// What --help and --version print; the help's options and defaults are those
// the parser takes (cli/options.h).
std::string HelpText();
std::string_view VersionText();

}  // namespace vintrel
