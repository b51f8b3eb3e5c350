#pragma once

#include <QString>

namespace vintrel {

// The application title derived from the executable's path: the file name up
// to its first full stop, every character after the first in lower case. The
// first character is left as it is, never upper-cased.
QString ApplicationTitleFromPath(const QString& executablePath);

}  // namespace vintrel
