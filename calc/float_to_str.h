#pragma once

#include <string>
#include <type_traits>

#include "calc/extended.h"
#include "calc/number_text.h"

namespace vintrel {

// The text of a number in the general format with 15 significant digits and the
// current DecimalSeparator: no grouping, no plus sign, an upper-case "E" in
// scientific notation; "INF", "-INF" and "NAN" for the special values. Over the
// program's Extended unless a caller names the other backend; never deduced
// from the argument, so a double given is widened to it exactly.
template <class Ext = Extended>
std::string FloatToStr(std::type_identity_t<Ext> value);

// The same text, held in place: the turn count writes it without allocating.
template <class Ext = Extended>
NumberText FloatToText(std::type_identity_t<Ext> value);

}  // namespace vintrel

#include "calc/basic_float_to_str.h"
