#pragma once

#include <string>

#include "calc/extended.h"

namespace vintrel {

// The text of a number in the general format with 15 significant digits and the
// current DecimalSeparator: no grouping, no plus sign, an upper-case "E" in
// scientific notation; "INF", "-INF" and "NAN" for the special values.
std::string FloatToStr(Extended value);

}  // namespace vintrel
