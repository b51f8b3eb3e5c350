#pragma once

#include <string>
#include <string_view>

namespace vintrel {

// The text an error box shows for a message (UTF-8): a full stop is appended
// when the message's last character comes after "." in character order (a
// letter, a digit, a colon, anything beyond ASCII), so that ".", "!", ")" and
// the like are not doubled.
std::string ErrorBoxText(std::string_view message);

}  // namespace vintrel
