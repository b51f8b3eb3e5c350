#pragma once

#include <string>
#include <string_view>

namespace vintrel {

// The longest title the application keeps.
inline constexpr std::size_t kMaxTitleLength = 255;

// Lower-cases a text by the platform's rules.
using LowerCaseFunction = std::u16string (*)(std::u16string_view text);

// The application title derived from the executable's path (UTF-16): the file
// name after the last of `separators`, up to its first full stop, at most 255
// characters, every character after the first lowered by `lowerCase`. The
// first character is left as it is, never upper-cased.
std::u16string ApplicationTitleFromPath(std::u16string_view executablePath, std::u16string_view separators,
                                        LowerCaseFunction lowerCase);

}  // namespace vintrel
