#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace vintrel {

// The text an error box shows for a message (UTF-8): a full stop is appended
// when the message's last character comes after "." in character order (a
// letter, a digit, a colon, anything beyond ASCII), so that ".", "!", ")" and
// the like are not doubled.
std::string ErrorBoxText(std::string_view message);

// The same for an error: the message of ours, or what() of any other.
std::string ErrorBoxText(const std::exception& error);

}  // namespace vintrel
