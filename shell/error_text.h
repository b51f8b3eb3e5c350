#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "calc/exceptions.h"

namespace vintrel {

// The text an error box shows for a message (UTF-8): a full stop is appended
// when the message's last character comes after "." in character order (a
// letter, a digit, a colon, anything beyond ASCII), so that ".", "!", ")" and
// the like are not doubled.
std::string ErrorBoxText(std::string_view message);

// The same for an error: the message of ours, or what() of any other.
std::string ErrorBoxText(const std::exception& error);

// Passes the exception being handled to `show`: a std::exception as it is,
// anything else as an error of ours with an empty message. Call it inside a
// catch block.
template <typename Show>
void WithCurrentException(Show&& show)
{
    try {
        throw;
    } catch (const std::exception& error) {
        show(error);
    } catch (...) {
        show(Exception(""));
    }
}

// The error box's text for the exception being handled, as WithCurrentException
// passes it. Call it inside a catch block.
std::string CurrentErrorBoxText();

}  // namespace vintrel
