#pragma once

#include <QString>

namespace vintrel {

// The application title from the executable's path, with Qt's rules for
// lower case and the platform's path separators.
QString ApplicationTitleFromPath(const QString& executablePath);

}  // namespace vintrel
