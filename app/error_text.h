#pragma once

#include <QString>

namespace vintrel {

// The text an error box shows for a message: a full stop is appended when the
// message's last character comes after "." in character order (a letter, a
// digit, a colon, anything beyond ASCII), so that ".", "!", ")" and the like
// are not doubled.
QString ErrorBoxText(const QString& message);

}  // namespace vintrel
