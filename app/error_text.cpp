/*
 * Decides by the last UTF-16 unit alone; an empty message returns unchanged.
 */
#include "app/error_text.h"

namespace vintrel {

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > u'.') {
        return message + u'.';
    }
    return message;
}

}  // namespace vintrel
