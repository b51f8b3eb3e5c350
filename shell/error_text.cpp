#include "shell/error_text.h"

#include "calc/exceptions.h"

namespace vintrel {

// The last byte decides: in UTF-8 every byte of a character beyond ASCII is
// above 0x7F, so such a character gains the full stop like a letter does.
std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

std::string ErrorBoxText(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Exception*>(&error)) {
        return ErrorBoxText(ours->Message());
    }
    return ErrorBoxText(error.what());
}

std::string CurrentErrorBoxText()
{
    std::string text;
    WithCurrentException([&](const std::exception& error) { text = ErrorBoxText(error); });
    return text;
}

}  // namespace vintrel
