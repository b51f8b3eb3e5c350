#pragma once

#include <string>

#include "calc/extended.h"

namespace vintrel {

class NumberText;

// The text of a number in the general format with 15 significant digits and the
// current DecimalSeparator: no grouping, no plus sign, an upper-case "E" in
// scientific notation; "INF", "-INF" and "NAN" for the special values.
std::string FloatToStr(Extended value);

// The same text, held in place.
NumberText FloatToText(Extended value);

// FloatToStr and FloatToText over a given extended backend.
template <class Ext>
NumberText BasicFloatToText(Ext value);
template <class Ext>
std::string BasicFloatToStr(Ext value);

}  // namespace vintrel

#include "calc/basic_float_to_str.h"
