#include "calc/str_to_float.h"

#include <string>

#include "calc/exceptions.h"

namespace vintrel {

void detail::RejectValueText(std::string_view text)
{
    // Built by concatenation: the text may hold "%" or any byte, shown as it is.
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    throw EConvertError(std::move(message));
}

}  // namespace vintrel
